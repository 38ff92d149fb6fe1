#pragma once

#include "classic/game2/enums/PieceCodes.h"
#include "classic/game2/enums/PieceTable.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ks::inline platform {
class BitmapData;
class Library;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// One of the six pieces into which a zombie falls apart.
struct BodyPart {
    std::string_view code;
    /// The size of the picture, and where the origin of the part's clip lies in it.
    int width, height;
    Point origin;
    /// Where the part's outline lies on its body.
    Point outlineOffset;
    /// People in robes have no picture of it.
    bool isLeg = false;
};

/// The building pieces that an edition knows, which `Edition::blockMaterial()` hands out.
class BlockMaterial {
public:
    explicit BlockMaterial(bool withExpansion);

    /// The codes in palette order, with their names.
    std::vector<std::string_view> blockMaterials, blockNames;
    std::vector<std::string_view> propMaterials, propNames;
    std::vector<std::string_view> foundationMaterials, foundationNames;

    /// A block, a prop, a foundation or the headstone; otherwise none.
    const Piece* find(std::string_view code) const;
    const BodyPart* findBodyPart(std::string_view code) const;

    bool isBlockMaterial(std::string_view code) const;
    /// The headstone is one, although it is in no list.
    bool isPropMaterial(std::string_view code) const;
    bool isFoundationMaterial(std::string_view code) const;
    bool isCharacterPart(std::string_view code) const { return hasBodyParts && code.starts_with('c'); }

    PieceClass classOf(std::string_view code) const;
    bool isWoodBlock(std::string_view code) const { return classOf(code) == PieceClass::Wood; }
    bool isStoneBlock(std::string_view code) const { return classOf(code) == PieceClass::Stone; }
    bool isIronBlock(std::string_view code) const { return classOf(code) == PieceClass::Iron; }

    /// The name of the piece's two debris pictures, less their final 0 or 1; empty when it leaves none.
    std::string getParticleName(std::string_view code) const;

    /// A new picture that the caller may change, or none.
    std::shared_ptr<BitmapData> getTexture(Library& library, std::string_view code) const;
    bool hasCharacterPart(std::string_view part, std::string_view person) const;
    std::shared_ptr<BitmapData> getCharacterPartTexture(Library& library, std::string_view part,
                                                        std::string_view person) const;

private:
    enum class Kind { Block, Prop, Foundation };
    struct Listing {
        const Piece* piece;
        Kind kind;
    };

    bool isOfKind(std::string_view code, Kind kind) const;

    bool hasBodyParts;
    std::unordered_map<std::string_view, Listing> listings;
};

} // namespace ks::classic::game2
