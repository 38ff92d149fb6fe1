/*
 * Answers what a piece code means in one edition and makes the pictures for it. The constructor
 * sorts the piece tables into palette lists and one map by code, and the questions about kind,
 * class, debris and texture all go through that map. Body parts are kept apart in a fixed table,
 * which counts only with the expansion; their pictures also depend on the person they came from.
 */
#include "classic/game2/enums/BlockMaterial.h"

#include "classic/game2/enums/CharacterMaterial.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr BodyPart BODY_PARTS[] = {
    {pieces::CHAR_PART_HEAD, 34, 35, {12, 20}, {-5, -7}},
    {pieces::CHAR_PART_LOWER_ARM, 10, 20, {5, 3}, {-3, -2}},
    {pieces::CHAR_PART_LOWER_LEG, 17, 23, {11, 4}, {-2, -3}, true},
    {pieces::CHAR_PART_TORSO, 38, 65, {18, 27}, {0, 0}},
    {pieces::CHAR_PART_UPPER_ARM, 12, 23, {5, 7}, {-3, -4}},
    {pieces::CHAR_PART_UPPER_LEG, 15, 24, {8, 3}, {-4, -1}, true},
};

} // namespace

// Expansion pieces are passed over without the expansion, so find() does not know them either. The
// map points into the piece tables instead of copying them, and emplace() keeps the first listing
// should a code turn up twice.
BlockMaterial::BlockMaterial(bool withExpansion) : hasBodyParts(withExpansion) {
    const auto list = [&](std::span<const Piece> table, Kind kind, auto& codes, auto& names) {
        for (const Piece& piece : table) {
            if (piece.expansionOnly && !withExpansion)
                continue;
            codes.push_back(piece.code);
            names.push_back(piece.name);
            listings.emplace(piece.code, Listing{&piece, kind});
        }
    };
    list(PieceTable::blocks, Kind::Block, blockMaterials, blockNames);
    list(PieceTable::props, Kind::Prop, propMaterials, propNames);
    list(PieceTable::foundations, Kind::Foundation, foundationMaterials, foundationNames);
    // Entered in the map alone, so that find() knows it while the palette lists do not offer it.
    listings.emplace(PieceTable::headstone.code, Listing{&PieceTable::headstone, Kind::Prop});
}

const Piece* BlockMaterial::find(std::string_view code) const {
    const auto listing = listings.find(code);
    return listing == listings.end() ? nullptr : listing->second.piece;
}

// Gives none for every code in an edition without body parts, even one that is in the table.
const BodyPart* BlockMaterial::findBodyPart(std::string_view code) const {
    const auto part = std::ranges::find(BODY_PARTS, code, &BodyPart::code);
    return hasBodyParts && part != std::end(BODY_PARTS) ? part : nullptr;
}

bool BlockMaterial::isOfKind(std::string_view code, Kind kind) const {
    const auto listing = listings.find(code);
    return listing != listings.end() && listing->second.kind == kind;
}

bool BlockMaterial::isBlockMaterial(std::string_view code) const {
    return isOfKind(code, Kind::Block);
}

bool BlockMaterial::isPropMaterial(std::string_view code) const {
    return isOfKind(code, Kind::Prop);
}

bool BlockMaterial::isFoundationMaterial(std::string_view code) const {
    return isOfKind(code, Kind::Foundation);
}

PieceClass BlockMaterial::classOf(std::string_view code) const {
    const Piece* piece = find(code);
    return piece ? piece->pieceClass : PieceClass::None;
}

std::string BlockMaterial::getParticleName(std::string_view code) const {
    const Piece* piece = find(code);
    return piece && !piece->debrisOf.empty() ? "p" + std::string(piece->debrisOf) : "";
}

std::shared_ptr<BitmapData> BlockMaterial::getTexture(Library& library, std::string_view code) const {
    // The piece is looked up first, so a library symbol that is no piece of this edition yields no
    // picture.
    return find(code) && library.hasSymbol(code) ? library.bitmapData(code) : nullptr;
}

// Legs are refused for people in robes: a queen has a head but no lower leg, while a king has
// both.
bool BlockMaterial::hasCharacterPart(std::string_view part, std::string_view person) const {
    const BodyPart* bodyPart = findBodyPart(part);
    return bodyPart && CharacterMaterial::isCharacterMaterial(person) &&
           !(bodyPart->isLeg && CharacterMaterial::wearsRobe(person));
}

std::shared_ptr<BitmapData> BlockMaterial::getCharacterPartTexture(Library& library, std::string_view part,
                                                                   std::string_view person) const {
    if (!hasCharacterPart(part, person) || !library.hasSymbol(part))
        return nullptr;
    const auto clip = library.createClip(part);
    CharacterMaterial::dressPart(*clip, person);
    // hasCharacterPart() has already found this part, so the pointer cannot be null here.
    const BodyPart& bodyPart = *findBodyPart(part);
    auto picture = std::make_shared<BitmapData>(bodyPart.width, bodyPart.height, true, 0);
    // Shifts the clip so that its origin falls on the listed spot, for the head 12 across and 20
    // down in a picture of 34 by 35. Without the shift, whatever lies left of or above the origin
    // would be cut off.
    picture->draw(*clip, {.matrix = Matrix::translation(bodyPart.origin.x, bodyPart.origin.y)});
    return picture;
}

} // namespace ks::classic::game2
