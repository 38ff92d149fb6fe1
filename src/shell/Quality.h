#pragma once

#include "platform/display/Stage.h"

#include <memory>
#include <string_view>

namespace ks::inline platform {
class Store;
}

namespace ks::shell {

struct QualityLevel {
    std::string_view name;
    /// How the stage draws right after a click chose this level, and from the control bar's next refresh on.
    StageQuality whenChosen;
    StageQuality whenRefreshed;
    double gameFrameRate;
};

/// The graphics quality that the control bar cycles through, kept in the shell's store.
class Quality {
public:
    /// The length of the cycle.
    static constexpr int CYCLE_LENGTH = 3;

    /// Stores the device's default when the store has no valid level.
    explicit Quality(std::shared_ptr<Store> store);

    const QualityLevel& level() const;
    /// Moves to the next level. Only a level that the player `chosen` is written to the disk, and a refused write is
    /// told to them (see `writeShellStore`); any other step changes the store in memory alone.
    void step(bool chosen);

private:
    const QualityLevel* stored() const;

    std::shared_ptr<Store> store;
};

/// Outside a level and a classic game.
constexpr double SHELL_FRAME_RATE = 48;

} // namespace ks::shell
