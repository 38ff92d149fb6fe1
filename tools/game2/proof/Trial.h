#pragma once

#include "proof/Gunner.h"

#include <memory>
#include <string>

namespace ks::classic::game2 {
class GameContext;
}

namespace ks::classic::game2::proof {

/// One attempt on a castle, without pictures, begun as the campaign begins it. Needs a `Runtime`.
class Trial {
public:
    explicit Trial(const CampaignCastle& castle);
    ~Trial();

    /// Leaves the castle alone for a good while, and tells what fell or who was hurt; empty if it stands.
    std::string faultsAtRest();
    /// Whether these throws, made from the start, win the castle within its throws for gold.
    bool earnsGold(const Play& play);
    /// What is left to do: a hundred for each living person, and their health.
    int resistance() const;

    const std::shared_ptr<GameContext> context;
    const std::shared_ptr<Game> game;
    Gunner gunner;
};

} // namespace ks::classic::game2::proof
