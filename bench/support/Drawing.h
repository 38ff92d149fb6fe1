#pragma once

#include <functional>

/// Drawing the current runtime's stage while leaving the GL driver's time out of a figure: see also `ownCpuMillis`.
namespace ks::bench {

/// From the first, its GL calls are timed apart.
void drawStage();

/// By the wall clock.
double millisOf(const std::function<void()>& action);

/// The milliseconds that a player waits for `load`, which ends by drawing, less those that the driver takes to
/// receive the textures.
double waitingMillis(const std::function<void()>& load);

} // namespace ks::bench
