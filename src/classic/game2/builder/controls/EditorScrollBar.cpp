/*
 * Scrolls a list by sliding it behind a fixed mask. The bar's value counts steps of ten units, and
 * `placeList` turns it into a distance above the list's resting place.
 */
#include "classic/game2/builder/controls/EditorScrollBar.h"

#include "classic/game2/builder/controls/Controls.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr double UNITS_PER_STEP = 10, END_MARGIN = 5;

} // namespace

std::shared_ptr<EditorScrollBar> EditorScrollBar::install(const std::shared_ptr<MovieClip>& list,
                                                          EventDispatcher& wheelArea, double position) {
    const auto holder = list->parent()->child<MovieClip>("scrollBar_mc");
    // Read before the bar is added to the holder, whose size would then include it.
    const double height = holder->height();

    const auto window = make<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(list->x(), holder->y(), holder->x() - list->x(), height);
    window->graphics().endFill();
    list->setMask(list->parent()->addChild(window));

    auto bar = holder->addChild(make<EditorScrollBar>(list));
    bar->setSize(THICKNESS, height);
    bar->setColorTransform(WIDGET_TINT);
    bar->setPageSize(height / UNITS_PER_STEP);
    bar->addEventListener(Event::CHANGE, {bar, &EditorScrollBar::placeList});
    // The range is measured before `position` is set, so that the value meets the list's real
    // length.
    bar->measure();
    bar->setValue(position);
    bar->placeList();

    // The wheel area can outlast the sight of the list, so the wheel is ignored while the layout
    // around the bar is hidden.
    const auto onWheel = [bar = bar.get()](MouseEvent& event) {
        if (bar->parent()->parent()->visible())
            bar->onWheel(event);
    };
    wheelArea.addEventListener(MouseEvent::MOUSE_WHEEL, {bar, onWheel});
    return bar;
}

void EditorScrollBar::measure() {
    // A list 300 high beside a bar of 200 gives 105 units, or 10.5 steps, which leaves the margin
    // free below the last row. A list of 150 gives zero and can't scroll.
    setRange(0, std::max(list.lock()->height() - height() + END_MARGIN, 0.0) / UNITS_PER_STEP);
    placeList();
}

void EditorScrollBar::placeList() {
    list.lock()->setY(restY - value() * UNITS_PER_STEP);
}

} // namespace ks::classic::game2
