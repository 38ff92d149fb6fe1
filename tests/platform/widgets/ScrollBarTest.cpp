#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/widgets/ScrollBar.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

/// A press on the track beside the thumb moves a page, however near it is to an arrow.
TEST(ScrollTrack, AClickOnTheTrackPagesRightUpToTheArrows) {
    const Runtime runtime;
    const auto bar = make<ScrollBar>(&Stage::current());
    bar->setRange(0, 40);
    constexpr double ARROW = ScrollBar::THICKNESS;
    const struct {
        double y;
        double from;
        double to;
    } clicks[] = {
        {ARROW + 1, 40, 30},      {ARROW + 8, 40, 30}, {ARROW + 15, 40, 30},
        {100 - ARROW - 1, 0, 10}, {ARROW - 1, 40, 39}, {100 - ARROW + 1, 0, 1},
    };
    for (const auto& [y, from, to] : clicks) {
        bar->setValue(from);
        Runtime::current().advanceFrames();
        StageInput::current().mouseDown({6, y});
        StageInput::current().mouseUp({6, y});
        EXPECT_EQ(bar->value(), to) << "a click at " << y << " from " << from;
    }
}

} // namespace
} // namespace ks::test
