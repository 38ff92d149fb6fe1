#pragma once

#include "classic/game2/core/undead/Zombie.h"

namespace ks::classic::game2 {

/// How hard a day of the undead mode is. The functions named `draw` are random.
struct UndeadDay {
    /// From 1.
    unsigned day = 1;
    /// The day on which it would be hardest.
    unsigned maxDays = 25;

    unsigned zombies() const { return 7 * day; }
    int zombieHealth() const;
    /// Frames between two batches.
    unsigned drawGap() const;
    unsigned drawBatchSize() const;
    Zombie::Pace drawPace() const;

private:
    double progress() const { return static_cast<double>(day) / maxDays; }
};

} // namespace ks::classic::game2
