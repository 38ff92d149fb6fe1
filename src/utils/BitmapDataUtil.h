#pragma once

#include <cstdint>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::utils {

/// Drawing into bitmaps pixel by pixel.
struct BitmapDataUtil {
    /// Sets the pixels up to, but not including, the end point. Without `withAlpha` they keep their alpha.
    static void drawLine(BitmapData& bitmap, double x1, double y1, double x2, double y2, std::uint32_t colour,
                         bool withAlpha = false);
};

} // namespace ks::utils
