#pragma once

#include <string>
#include <vector>

namespace ks::classic::game2::proof {

struct CampaignCastle;

/// Times are in frames.
struct Throw {
    std::string projectile;
    /// From the start of the swing to the release.
    int swing = 0;
    /// From the release to the opening of a parachute or the press of the detonator; 0 for neither.
    int trigger = 0;
    /// Before the swing. Frames take their physics steps in a pattern of four, so this alters the flight a little.
    int wait = 0;
};

using Play = std::vector<Throw>;

/// "projectile,swing,trigger,wait" for each throw, with blanks between.
std::string toText(const Play& play);

/// The throws that earn a castle's gold, which are test data; empty if there are none. From the project's root.
Play recordedPlay(const CampaignCastle& castle);
void record(const CampaignCastle& castle, const Play& play);

} // namespace ks::classic::game2::proof
