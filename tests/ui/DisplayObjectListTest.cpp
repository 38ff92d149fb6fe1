#include "openers/FindOnStage.h"
#include "platform/widgets/ScrollBar.h"
#include "ui/DisplayObjectList.h"
#include "ui/UiFixture.h"

namespace ks::ui {
namespace {

/// A 100 by 100 list at the stage's origin; its scroll bar's track runs from y = 12 to y = 88 along x = 94.
struct CatalogueScrolling : test::UiFixture {
    static constexpr double TRACK_X = 94;

    std::shared_ptr<DisplayObjectList> listOf(const std::vector<Point>& sizes, DisplayObjectList::Alignment alignment) {
        auto list = make<DisplayObjectList>(&stage);
        list->alignment = alignment;
        for (const Point size : sizes) {
            auto item = make<Sprite>();
            item->graphics().beginFill(0x808080);
            item->graphics().drawRect(0, 0, size.x, size.y);
            list->addDisplayObject(item);
        }
        drive::waitFrames();
        return list;
    }

    static double scrolled(const DisplayObjectList& list) { return drive::findBelow<ScrollBar>(list)->value(); }
};

} // namespace

TEST_F(CatalogueScrolling, TheTrackPagesByACellOfAGridOrTheLowestRowOfAShelf) {
    // A grid of two columns and six rows of 45; the thumb covers 100 / 270 of the 76 long track, 28 from its top.
    const auto grid = listOf(std::vector<Point>(12, Point{40, 40}), DisplayObjectList::Alignment::GRID);
    drive::click(Point{TRACK_X, 12 + 20});
    EXPECT_EQ(scrolled(*grid), 0) << "a press on the thumb holds it";
    drive::click(Point{TRACK_X, 80});
    EXPECT_EQ(scrolled(*grid), 40);
    drive::click(Point{TRACK_X, 80});
    EXPECT_EQ(scrolled(*grid), 80);
    EXPECT_EQ(grid->items()[0]->parent(), nullptr);
    grid->removeAll();
    grid->removeFromParent();

    // Rows 30.75, 12.5 and 30 high, each 5 apart: a page is the whole part of the lowest.
    const auto shelf =
        listOf({{60, 30.75}, {60, 12.5}, {60, 30}, {60, 30}, {60, 30}}, DisplayObjectList::Alignment::SHELF);
    drive::click(Point{TRACK_X, 80});
    EXPECT_EQ(scrolled(*shelf), 12);
}

TEST_F(CatalogueScrolling, TheWheelMovesByItsOwnDelta) {
    const auto list = listOf(std::vector<Point>(12, Point{40, 40}), DisplayObjectList::Alignment::GRID);
    for (const Point over : {Point{20, 20}, Point{TRACK_X, 50}}) {
        drive::move(over);
        drive::wheel(-3);
        EXPECT_EQ(scrolled(*list), 3) << over.x;
        drive::wheel(-7);
        EXPECT_EQ(scrolled(*list), 10) << over.x;
        drive::wheel(20);
        EXPECT_EQ(scrolled(*list), 0) << over.x;
    }
}

} // namespace ks::ui
