#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {
class Space;
}

namespace ks::classic::game2 {

/// A timed field that pulls every moving body inside a growing circle towards its centre, and at its end throws them
/// out again. The level owns it, and updates it once a frame.
class ForceEffect {
public:
    struct Settings {
        physics::Vector2D point;
        /// A negative force pushes first and pulls at the end.
        double force;
        /// In frames, as is the delay.
        unsigned life;
        double radius;
        double radiusInc = 0;
        unsigned delay = 0;
    };

    explicit ForceEffect(const Settings& settings) : field(settings) {}

    void update(physics::Space& space);
    bool isDone() const { return updates >= field.life; }
    void finish(physics::Space& space) const;

private:
    void attract(physics::Space& space, double force) const;

    Settings field;
    unsigned updates = 0;
};

} // namespace ks::classic::game2
