#include "ui/clips/NineSlice.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <array>

namespace ks::ui {
namespace {

/// Where the three bands along one axis begin, and where the last one ends.
std::array<double, 4> cuts(double start, double length, double near, double far) {
    const double squeeze = std::min(1.0, length / (near + far));
    return {start, start + near * squeeze, start + length - far * squeeze, start + length};
}

/// A band that is squeezed much would be drawn from a blurred copy, so only its middle is taken.
Rectangle croppedFor(const Rectangle& source, const Rectangle& target) {
    constexpr double MOST_SQUEEZE = 1.5;
    return source.inflated(std::min(0.0, target.width * MOST_SQUEEZE - source.width) / 2,
                           std::min(0.0, target.height * MOST_SQUEEZE - source.height) / 2);
}

} // namespace

void NineSlice::paint(Painter& painter) const {
    const auto fromX = cuts(0, _texture.width(), _margins.left, _margins.right);
    const auto fromY = cuts(0, _texture.height(), _margins.top, _margins.bottom);
    const auto toX = cuts(_box.x, _box.width, _margins.left, _margins.right);
    const auto toY = cuts(_box.y, _box.height, _margins.top, _margins.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto to = Rectangle::between({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]});
            const auto from =
                croppedFor(Rectangle::between({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}), to);
            if (from.isEmpty() || to.isEmpty())
                continue;
            const Matrix placing =
                Matrix::scaling(to.width / from.width, to.height / from.height).translate(to.x, to.y);
            painter.drawTexture(_texture.part(from), placing, {.color = 0xFFFFFF}, true);
        }
    }
}

} // namespace ks::ui
