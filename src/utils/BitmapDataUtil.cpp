/*
 * Draws a line by stepping one pixel at a time along its longer axis.
 */
#include "utils/BitmapDataUtil.h"

#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace ks::utils {

void BitmapDataUtil::drawLine(BitmapData& bitmap, double x1, double y1, double x2, double y2, std::uint32_t colour,
                              bool withAlpha) {
    const double dx = toInt32(x2 - x1);
    const double dy = toInt32(y2 - y1);
    // From (0, 0) to (4, 2) there are 4 steps, with y advancing by 0.5. Equal end points give 0
    // steps, so the loop and its division never run.
    const double steps = std::max(std::abs(dx), std::abs(dy));
    for (double i = 0; i < steps; ++i) {
        const int x = toInt32(x1 + i * (dx / steps));
        const int y = toInt32(y1 + i * (dy / steps));
        if (withAlpha)
            bitmap.setPixel32(x, y, colour);
        else
            bitmap.setPixel(x, y, colour);
    }
}

} // namespace ks::utils
