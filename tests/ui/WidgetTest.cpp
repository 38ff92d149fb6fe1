/*
 * Drives single widgets on an otherwise empty stage through simulated frames, clicks, wheel turns
 * and keys, and checks where their parts end up and what they announce. Typically a test changes a
 * widget, lets a frame pass so that it lays itself out, and then measures what is on the stage.
 * Selections are counted by the fixture's shared counter, which two tests compare at their end. A
 * logged error also fails a test, through the fixture's destructor.
 */
#include "common/campaign/Rank.h"
#include "openers/FindOnStage.h"
#include "platform/core/Error.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/ScrollBar.h"
#include "ui/DisplayObjectList.h"
#include "ui/NumberBubble.h"
#include "ui/RankIcon.h"
#include "ui/SimpleComboBox.h"
#include "ui/ToolTip.h"
#include "ui/UiFixture.h"
#include "ui/clips/CaptionPlate.h"
#include "ui/clips/InterfaceHider.h"

namespace ks::ui {
namespace {

struct WidgetTest : test::UiFixture {
    static std::shared_ptr<Sprite> block(double width, double height) {
        auto sprite = make<Sprite>();
        sprite->graphics().beginFill(0x808080);
        sprite->graphics().drawRect(0, 0, width, height);
        return sprite;
    }

    // The listener goes on after the items, so only what happens to the finished list is counted.
    std::shared_ptr<DisplayObjectList> listOf(const std::vector<Point>& sizes) {
        auto list = make<DisplayObjectList>(&stage);
        for (const Point size : sizes)
            list->addDisplayObject(block(size.x, size.y));
        list->addEventListener(Event::SELECT, count);
        return list;
    }
};

/// A 100 by 100 list at the stage's origin; its scroll bar's track runs from y = 12 to y = 88 along x = 94.
struct CatalogueScrolling : WidgetTest {
    static constexpr double TRACK_X = 94;

    // Sets the alignment before the frame that lays the list out, so that presses on the track
    // meet a settled scroll bar.
    std::shared_ptr<DisplayObjectList> listOf(const std::vector<Point>& sizes, DisplayObjectList::Alignment alignment) {
        auto list = WidgetTest::listOf(sizes);
        list->alignment = alignment;
        drive::waitFrames();
        return list;
    }

    static double scrolled(const DisplayObjectList& list) { return drive::findBelow<ScrollBar>(list)->value(); }
};

// The text is looked up in capitals though it was given as "Pause"; its bounds and five pixels on
// each side must make up the whole tip.
TEST_F(WidgetTest, AToolTipPadsItsTextInCapitals) {
    const auto tip = make<ToolTip>(&stage, 0, 0, "Pause");
    tip->draw();
    EXPECT_EQ(boundsOf("=PAUSE").inflated(5, 5), (Rectangle{0, 0, tip->width(), tip->height()}));
}

TEST_F(WidgetTest, ABadgeIsRoundUpToEightAndForInfinity) {
    const auto badge = make<NumberBubble>(&stage);
    for (const int value : {0, 8, 9, 120, -1, NumberBubble::INFINITE_COUNT}) {
        badge->setValue(value);
        drive::waitFrames();
        const bool infinite = value == NumberBubble::INFINITE_COUNT;
        // The change comes between 8 and 9, though both are one digit: from 9 on the badge is as
        // wide as its text plus 5.
        const bool round = value == 0 || value == 8 || infinite;
        EXPECT_EQ(badge->width(), round ? 18.5 : boundsOf("=" + std::to_string(value)).width + 5) << value;
        EXPECT_EQ(drive::find("back_mc")->width(), badge->width());
        EXPECT_EQ(drive::find("infinity_mc") != nullptr, infinite);
        if (!infinite) {
            const DisplayObject& label = *drive::find("=" + std::to_string(value))->parent();
            EXPECT_EQ(label.position(), (Point{badge->width() / 2 - label.width() / 2 - 1, -2})) << value;
        }
    }
}

TEST_F(WidgetTest, EveryRankHasAPortraitThatIsMadeOnce) {
    const auto icon = make<RankIcon>(&stage);
    for (int level = 0; level <= common::Rank::MAX_LEVEL; ++level) {
        icon->setLevel(level);
        icon->draw();
        const auto portrait = icon->thumbnail();
        EXPECT_EQ(portrait->symbol(), common::Rank::getRankGraphic(level));
        EXPECT_EQ(portrait->getBounds(nullptr).centre(), (Point{45, 40.5}));
        // A second draw at the same level must keep the very same object, so pointers are
        // compared.
        icon->draw();
        EXPECT_EQ(icon->thumbnail(), portrait);
    }
}

TEST_F(WidgetTest, ARankWhosePortraitCannotBeMadeKeepsTheOneBefore) {
    const auto icon = make<RankIcon>(&stage, 2);
    icon->draw();
    const auto before = icon->thumbnail();
    // Rebinds the symbol of rank 3 to a maker that throws. The next draw has to survive that, keep
    // the old portrait attached and log no error, since the fixture would fail on one.
    Library::main().bind(common::Rank::getRankGraphic(3),
                         []() -> std::shared_ptr<MovieClip> { throw ArgumentError("The portrait is missing."); });
    icon->setLevel(3);
    icon->draw();
    EXPECT_EQ(icon->thumbnail(), before);
    EXPECT_EQ(before->parent()->name(), "icon_mc");
}

TEST_F(WidgetTest, AGridShrinksAndCentresItsItemsAndAttachesOnlyThoseInView) {
    // Cells are 40 square and 5 apart, two to a row, so five items make three rows: 3 x 45 = 135.
    // The 80 by 20 item is halved to 40 by 10 and centred at y = (40 - 10) / 2 = 15; the 20 by 20
    // one keeps its size and lies at x = 45 + 10 = 55.
    const auto list = listOf({{80, 20}, {20, 20}, {40, 40}, {40, 40}, {10, 10}});
    drive::waitFrames();
    EXPECT_EQ(list->contentHeight(), 135);
    EXPECT_EQ(list->items()[0]->getBounds(nullptr), (Rectangle{0, 15, 40, 10}));
    EXPECT_EQ(list->items()[1]->getBounds(nullptr), (Rectangle{55, 10, 20, 20}));
    EXPECT_FALSE(list->items()[4]->parent());

    drive::move({20, 20});
    // The wheel asks for 99, but the list stops at 135 - 100 = 35. The last item, at 90 + 15 =
    // 105, then shows at 70, while the first, which ended at 25, is above the view and detached.
    drive::wheel(-99);
    EXPECT_FALSE(list->items()[0]->parent());
    EXPECT_EQ(list->items()[4]->getBounds(nullptr).y, 70);

    // Leaves room for one column, so there are five rows of 45.
    list->setSize(30, 100);
    drive::waitFrames();
    EXPECT_EQ(list->contentHeight(), 225);
}

TEST_F(WidgetTest, AShelfFillsRowsAsTallAsTheirTallestItem) {
    // The first row is as tall as its 25 high item, so the next starts at 25 + 5 = 30. The third
    // item would end exactly at 100, yet it wraps: items do not get the full width. One wider than
    // the list still gets a row, at 30 + 10 + 5 = 45.
    const auto list = listOf({{30, 10}, {30, 25}, {30, 10}, {200, 10}});
    list->alignment = DisplayObjectList::Alignment::SHELF;
    drive::waitFrames();
    const Point expected[] = {{0, 0}, {35, 0}, {0, 30}, {0, 45}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list->items()[i]->position(), expected[i]) << i;
}

TEST_F(CatalogueScrolling, TheTrackPagesByACellOfAGridOrTheLowestRowOfAShelf) {
    // A grid of two columns and six rows of 45; the thumb covers 100 / 270 of the 76 long track, 28 from its top.
    const auto grid = listOf(std::vector<Point>(12, Point{40, 40}), DisplayObjectList::Alignment::GRID);
    drive::click(Point{TRACK_X, 12 + 20});
    EXPECT_EQ(scrolled(*grid), 0) << "a press on the thumb holds it";
    // Below the thumb, which ends near y = 40. The page is the cell of 40, without the gap of 5.
    drive::click(Point{TRACK_X, 80});
    EXPECT_EQ(scrolled(*grid), 40);
    drive::click(Point{TRACK_X, 80});
    EXPECT_EQ(scrolled(*grid), 80);
    EXPECT_EQ(grid->items()[0]->parent(), nullptr);
    // Both lists lie at the origin, so the grid has to go before the shelf is pressed.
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
        // From 10, a turn of 20 the other way stops at the top and not at -10.
        drive::wheel(20);
        EXPECT_EQ(scrolled(*list), 0) << over.x;
    }
}

TEST_F(WidgetTest, AListAnnouncesEverySelectionAndDeselection) {
    const auto list = listOf({{40, 40}, {40, 40}});
    drive::waitFrames();
    drive::click(list->items()[0]);
    EXPECT_EQ(list->selectedIndex(), 0);
    // An index past the end selects the last item, as the filter on item 1 shows.
    list->setSelectedIndex(99);
    EXPECT_TRUE(list->items()[0]->filters().empty() && !list->items()[1]->filters().empty());
    list->allowDeselect = false;
    // With deselecting off, a click on the selected item keeps it but is still announced. The
    // first click, the index 99, this click and the deselection below make the 4 calls.
    drive::click(list->items()[1]);
    EXPECT_EQ(list->selectedIndex(), 1);
    list->allowDeselect = true;
    list->setSelectedIndex(1);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(calls, 4);
}

TEST_F(WidgetTest, AComboBoxClosesOnAPickAClickElsewhereOrLeavingTheStage) {
    const auto box = make<SimpleComboBox>(&stage, 100, 200);
    box->addEventListener(Event::SELECT, count);
    box->addItem("Daily");
    box->addItem("Weekly");
    EXPECT_EQ(box->text(), "Daily");
    drive::waitFrames();
    drive::click(box);
    drive::click("=Weekly");
    EXPECT_TRUE(box->text() == "Weekly" && !box->isOpen());

    box->openPosition = SimpleComboBox::OpenPosition::TOP;
    drive::click(box);
    // Opened upwards, the list ends where the box begins, so the press at y = 195 lands on it and
    // leaves it open.
    EXPECT_EQ(box->list().y() + box->list().height(), 200);
    drive::click({150, 195});
    EXPECT_TRUE(box->isOpen());
    drive::click({500, 500});
    EXPECT_FALSE(box->isOpen());
    drive::click(box);
    // Removed while open, the box has to take its list off the stage too.
    box->removeFromParent();
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTest, AComboBoxSetsALongEntrySmallerToKeepItClearOfTheArrow) {
    const auto box = make<SimpleComboBox>(&stage, 100, 200);
    box->setWidth(70);
    box->addItem("This Week");
    box->addItem("Day");
    const auto textRight = [](const char* text) {
        drive::waitFrames();
        const Rectangle bounds = drive::find(text)->getBounds(nullptr);
        return bounds.x + bounds.width;
    };
    // This comes to 159, so the text set smaller must end past 144 and no later than 159.
    const double arrow = 100 + 70 - 3 - 8;
    EXPECT_LE(textRight("=This Week"), arrow);
    EXPECT_GT(textRight("=This Week"), arrow - 15) << "only as much smaller as it has to be";

    box->setSelectedIndex(1);
    drive::waitFrames();
    const double shortRight = textRight("=Day");
    box->setWidth(200);
    EXPECT_EQ(textRight("=Day"), shortRight) << "a short entry keeps its size";
}

TEST_F(WidgetTest, ALibraryButtonIsItselfTheTargetOfItsClicks) {
    for (const char* symbol :
         {"BackBtn", "CloseBtn", "CreditsBtn", "SettingsBtn", "HudPauseBtn", "HudWalkthroughBtn", "HudObjectivesBtn",
          "HudRetryBtn", "SaveLoginBtn", "WinContinueBtn", "WinPlayAgainBtn", "WinRetryBtn"}) {
        const auto button = stage.addChild(Library::main().createClip(symbol));
        // Gives a clip that kept playing the time to show it by its frame number.
        drive::waitFrames(3);
        EXPECT_EQ(stage.pick({15, 15}), button.get()) << symbol;
        EXPECT_EQ(button->currentFrame(), button->symbol() == "CloseBtn" ? 2 : 1);
        button->destroy();
    }
    EXPECT_FALSE(Library::main().createClip("DadivurAvodozBtn")->visible());
}

TEST_F(WidgetTest, TheTutorialWordingFollowsTheDevice) {
    for (const auto& [device, frame] :
         {std::pair(DeviceProfile::desktop(), 1), {DeviceProfile::androidPhone(), 2}, {{"iPad OS", "iOS"}, 1}}) {
        runtime.device = device;
        const auto text = Library::main().createClip("tutorialText1_196");
        drive::waitFrames(3);
        EXPECT_EQ(text->currentFrame(), frame) << device.os;
    }
}

TEST_F(WidgetTest, TheHiderCollapsesItsParentAndRestoresItsFirstScale) {
    const auto panel = stage.addChild(make<Sprite>());
    panel->setScaleY(2);
    panel->addChild(Library::main().createClip(InterfaceHider::SYMBOL));
    for (const auto& [key, scale] : {std::pair("I", 2), {"U", 0}, {"U", 0}, {"I", 2}}) {
        drive::key(key);
        EXPECT_EQ(panel->scaleY(), scale);
    }
    EXPECT_TRUE(InterfaceHider::UIHIDE());
}

TEST_F(WidgetTest, ACaptionsPlateKeepsUnderItAndGoesWithIt) {
    const auto holder = stage.addChild(make<Sprite>());
    const auto other = holder->addChild(make<Sprite>());
    const auto caption = make<Label>(holder.get(), 40, 30, "score: 0");
    constexpr Point margin{4, -3};
    const auto plate = underlay(caption, margin);
    // Lets a frame pass first, since the plate catches up with its caption then; a hidden plate
    // gives no rectangle.
    const auto covers = [&] {
        drive::waitFrames();
        return plate->visible() ? std::optional(Rectangle{plate->x(), plate->y(), plate->width(), plate->height()})
                                : std::nullopt;
    };
    EXPECT_EQ(covers(), caption->getBounds(holder.get()).inflated(margin.x, margin.y));
    EXPECT_EQ(holder->getChildIndex(plate), holder->getChildIndex(caption) - 1);
    // Inserted at the caption's index, the new sprite lands between the two, and the plate has to
    // move up past it.
    holder->addChildAt(make<Sprite>(), holder->getChildIndex(caption));
    drive::waitFrames();
    EXPECT_EQ(holder->getChildIndex(plate), holder->getChildIndex(caption) - 1) << "nothing comes between them";

    caption->setText("score: 12,345");
    caption->move(5, 400);
    // Puts the caption below its own plate, which then has to go under it, so the plate ends at 0
    // and the caption at 1.
    holder->setChildIndex(caption, 0);
    EXPECT_EQ(covers(), caption->getBounds(holder.get()).inflated(margin.x, margin.y));
    EXPECT_EQ(holder->getChildIndex(plate), 0) << "it follows its caption down the stack";
    EXPECT_EQ(holder->getChildIndex(caption), 1);
    caption->setAlpha(0.7);
    drive::waitFrames();
    EXPECT_EQ(plate->alpha(), 0.7);

    caption->setText("");
    EXPECT_EQ(covers(), std::nullopt);
    // The text is back, so that being invisible is the sole reason left for the plate to hide.
    caption->setText("score: 1");
    caption->setVisible(false);
    EXPECT_EQ(covers(), std::nullopt);

    caption->removeFromParent();
    drive::waitFrames();
    EXPECT_EQ(plate->parent(), nullptr);
    EXPECT_TRUE(plate->isDestroyed());
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->getChildAt(0), other);
}

} // namespace
} // namespace ks::ui
