#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class Library;
}

namespace ks::classic::game2 {

struct CampaignLayout;

/// For each province and each of its castles, the fewest shots that crushed it; 0 for not yet.
using DizeroThrows = std::vector<std::vector<unsigned>>;

/// An edition's campaign: its castles by province, and what a player's results amount to. The module's root owns it.
/// Nothing fails: a number out of range, or a list that has not been read, gives an empty text, 0 or false.
///
/// The castles come from a text of the edition's pack:
///
///     <data><dizero><name/><player/><province/><code/></dizero> ... </data>
class Levels : public Object {
public:
    /// The names of the texts, which are those of their files less ".xml".
    static constexpr std::string_view BUILT_IN_CASTLES = "castles";
    static constexpr std::string_view PLAYER_MADE_CASTLES = "final_castles";

    explicit Levels(const CampaignLayout& layout) : layout(layout) {}

    /// Reads the edition's list: built-in castles at once, player-made ones before the next frame.
    void init(Library& library);
    /// Reads a list that `init` left for the next frame, if it has not been read yet.
    void readNow();
    /// Replaces the castles, and any list still to be read, by those of a list, unless its text is not well-formed.
    void initDone(std::string_view xml);
    /// Whether a list has been read.
    bool isReady() const { return !provinces.empty(); }

    /// In plain form. None when the stored code is compressed and cannot be unpacked.
    std::optional<std::string> getLevelCode(unsigned province, unsigned dizero) const;
    std::string getLevelName(unsigned province, unsigned dizero) const;
    std::string getPlayerName(unsigned province, unsigned dizero) const;
    /// Always empty: the authors' links are not kept.
    std::string getPlayerLink(unsigned, unsigned) const { return {}; }
    unsigned castlesPerProvince(unsigned province) const;

    unsigned provincesPerRegion(unsigned region) const;
    static std::string getRegionName(unsigned region);
    /// The last region for a province past the last.
    unsigned getRegionFromProvince(unsigned province) const;

    /// -1 for a castle that has no gold.
    int getGoldShots(unsigned province, unsigned dizero) const;
    bool hasGold(unsigned province, unsigned dizero, unsigned shots) const;
    /// A region without castles passes both of these.
    bool hasAllGoldsInRegion(unsigned region, const DizeroThrows& dizeroThrows) const;
    bool hasCrushedRegion(unsigned region, const DizeroThrows& dizeroThrows) const;

private:
    struct Castle {
        std::string name, player, code;
    };

    const Castle* find(unsigned province, unsigned dizero) const;
    bool regionPasses(unsigned region, const DizeroThrows& dizeroThrows, bool needsGold) const;

    const CampaignLayout& layout;
    std::vector<std::vector<Castle>> provinces;
    /// The text of a list that is still to be read.
    std::optional<std::string> unread;
};

} // namespace ks::classic::game2
