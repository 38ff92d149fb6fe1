#pragma once

#include "platform/display/Stage.h"

namespace ks::editors {

constexpr double BAR_HEIGHT = 35;
constexpr double SIDE_WIDTH = 150;
/// Between controls, and around them.
constexpr double SPACING = 5;

/// What the HUD's bars leave of the stage.
constexpr Rectangle VIEW_AREA{0, BAR_HEIGHT, Stage::WIDTH - SIDE_WIDTH, Stage::HEIGHT - 2 * BAR_HEIGHT};

} // namespace ks::editors
