#pragma once

#include "proof/Play.h"

#include <map>

namespace ks::classic::game2::proof {

struct Finding {
    Play play;
    /// See `Trial::resistance`: 0 when the play wins.
    int resistance;
};

/// Looks for throws that earn a castle's gold, and stops at the first that do. Otherwise gives the nearest miss.
/// `effort` is how many of the four waits before a swing are tried, and how many first throws are followed up.
Finding search(const CampaignCastle& castle, int effort);

/// How easy a castle is: for each projectile tried, how many of the swings win with the first throw.
std::map<std::string, int> survey(const CampaignCastle& castle);

} // namespace ks::classic::game2::proof
