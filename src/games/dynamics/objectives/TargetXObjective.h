#pragma once

#include "games/dynamics/objectives/Objective.h"

namespace ks::engine {
class Entity;
}

namespace ks::games {

/// The base of the objectives that are about certain blocks.
class TargetXObjective : public Objective {
public:
    /// The class must be exactly the one named. With neither name set, nothing matches.
    bool matches(const engine::Entity& entity) const;

    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    std::string classname;
    std::string targetname;
};

} // namespace ks::games
