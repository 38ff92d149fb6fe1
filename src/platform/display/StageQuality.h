#pragma once

namespace ks::inline platform {

/// How finely the display list draws vector art: with hard edges at low, with their smoothing growing up to high.
/// Best draws as high.
enum class StageQuality { Low, Medium, High, Best };

} // namespace ks::inline platform
