#pragma once

namespace ks::inline platform {

/// Runs the current runtime in real time until its host quits. Frames follow the stage's frame rate; pictures
/// are presented no faster than the monitor shows them, and the process sleeps in between.
void runFrameLoop();

} // namespace ks::inline platform
