#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ks::classic::game2 {

struct Edition;

/// One placed piece or person of a castle code, such as "bws,450,590,0.5,1,0".
struct CastleEntry {
    std::string code;
    /// The centre.
    double x = 0, y = 0;
    /// How many times a block's texture repeats across and down.
    double scaleX = 1, scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// Marked as immovable, which only a foundation can be.
    bool fixed = false;

    /// None for an entry that the edition does not know, or whose numbers are missing or absurd.
    static std::optional<CastleEntry> parse(std::string_view text, const Edition& edition);
    /// With every number cut to one decimal.
    std::string toString() const;
};

} // namespace ks::classic::game2
