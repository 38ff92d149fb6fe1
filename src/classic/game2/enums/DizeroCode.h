#pragma once

#include "classic/game2/enums/SharedList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ks::classic::game2 {

/// One castle as it is saved, shared and handed between screens. Its text form is a JSON object.
/// It holds what the text held: `CastleEntry` and `Landscape` make sense of that, and leave out what is unusable.
struct DizeroCode {
    static constexpr int NO_GOLD = -1;
    /// The most entries that a code pasted into the builder may hold: five times the largest castle of the campaign.
    /// Each pair of overlapping pieces costs the physics a contact, so a few thousand piled up take seconds a frame.
    static constexpr std::size_t MOST_IMPORTED_PIECES = 500;
    /// The longest text that the builder's import field takes: room for the most entries, each written as long as an
    /// entry can be, with the ground and the layers. A field takes seconds to lay out megabytes.
    static constexpr std::size_t LONGEST_IMPORTED_CODE = 64'000;

    std::string dizeroName;
    std::string playerName;
    /// One `CastleEntry` text for each piece and person.
    SharedList<std::string> dizeroData;
    /// Evenly spaced heights of the ground above its base line.
    SharedList<double> terrainData;
    /// The codes of terrain, middle layer, back layer, weather and time of day.
    SharedList<std::string> backgroundData;
    /// The codes of the projectiles that the player may use.
    SharedList<std::string> projectiles;
    /// The most throws that still earn gold.
    int throws = NO_GOLD;

    /// Takes the members that the text has. On failure, the members that were read before the bad one stay taken.
    bool fromString(std::string_view text);
    std::string toString() const;
    /// Like any copy, the clone shares its lists with this record.
    DizeroCode clone() const { return *this; }

    static bool isCodeCompressed(std::string_view text) { return !text.starts_with('{'); }
    bool fromCompressedString(std::string_view text);
    std::optional<std::string> toCompressedString() const;

    unsigned totalCharacters() const;
};

} // namespace ks::classic::game2
