/*
 * Draws the camera's bounds scaled to the width of the side panel, with the visible part tinted on
 * top, and starts afresh at each update.
 */
#include "editors/modules/CameraBoundsModule.h"

#include "editors/Layout.h"
#include "editors/scene/SceneEditor.h"
#include "platform/display/Graphics.h"
#include "platform/widgets/Style.h"

namespace ks::editors {

namespace {
constexpr Rgb VIEW_COLOR = 0xFFFF00;
constexpr double VIEW_OPACITY = 0.1;
} // namespace

void CameraBoundsModule::addChildren() {
    setWidth(SIDE_WIDTH);
}

void CameraBoundsModule::draw() {
    Graphics& map = graphics();
    map.clear();
    // Without bounds, or with empty ones, the map stays blank; this also keeps a zero width out of
    // the division below.
    const auto& bounds = editor->camera().bounds();
    if (!bounds || bounds->toRectangle().isEmpty())
        return;

    const double scale = (width() - 2 * SPACING) / bounds->width;
    // With bounds from x = -100, 400 wide, and a scale of 0.5, a point at x = 100 lands at (100 +
    // 100) * 0.5 = 100, plus SPACING.
    const Matrix toMap = Matrix::translation(-bounds->x, -bounds->y).scale(scale, scale).translate(SPACING, 0);
    const Rectangle whole = toMap.transformBounds(bounds->toRectangle());
    setHeight(whole.height);

    map.beginFill(Style::current().background);
    map.drawRect(whole);
    map.endFill();
    map.lineStyle(1, VIEW_COLOR);
    map.beginFill(VIEW_COLOR, VIEW_OPACITY);
    // The intersection keeps the tint inside the map when the view reaches past the bounds.
    map.drawRect(toMap.transformBounds(editor->camera().viewPort().toRectangle()).intersection(whole));
    map.endFill();
}

} // namespace ks::editors
