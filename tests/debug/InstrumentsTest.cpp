/*
 * Covers the instruments around the logger: the tracker of watched values, the performance
 * overlay, and the older DebugOutput with its on-screen tracer and external channel. The runtime's
 * clock is advanced by hand, so frame rates and plotted columns come out the same on every run.
 * Tests of the older output first switch on a sink and then look at what reached it.
 */
#include "ConsoleFixture.h"
#include "debug/DebugSystemUtil.h"
#include "debug/DebugTracker.h"
#include "debug/classic/LocalChannel.h"
#include "debug/classic/NamedOutput.h"
#include "debug/classic/OnScreenTracer.h"
#include "platform/core/Error.h"

namespace ks::test {
using debug::Debug;

namespace {

using Instruments = ConsoleFixture;

struct Siege : debug::Watchable {
    // The fraction shows how the tracker writes numbers: 2.9 appears as "2" in its row.
    double shots = 2.9;

    std::optional<Value> property(std::string_view name) const override {
        const Value properties = Value::record({{"shots", shots}, {"foe", "Duke"}});
        // An unknown name gives no value, which is what makes tracking "gold" throw an
        // ArgumentError.
        return properties.has(name) ? std::optional(properties[name]) : std::nullopt;
    }
    std::string toString() const override { return "Siege"; }
};

} // namespace

TEST_F(Instruments, TheTrackerOnlyCountsWithoutDeveloperMode) {
    runtime.setFrameRate(50);
    Debug::init(stage, false);
    // Without developer mode the shortcut must not unfold the tracker, though frames are still
    // counted.
    press('D', {true, true});
    runtime.advance(2500);
    EXPECT_EQ(Debug::tracker().fps(), 50);
    EXPECT_FALSE(Debug::tracker().maximized());
    EXPECT_EQ(stage.findChild("debugTracker"), nullptr);
}

TEST_F(Instruments, TheTrackerUnfoldsToRowsAndCharts) {
    runtime.setFrameRate(50);
    Debug::init(stage, true);
    const auto siege = std::make_shared<Siege>();
    Debug::tracker().track(siege, "shots", {.suffix = " left", .chart = true});
    Debug::tracker().track(siege, "foe", {.chart = true});
    EXPECT_THROW(Debug::tracker().track(siege, "gold"), ArgumentError);
    EXPECT_EQ(boundsOf("debugTracker"), Rectangle(0, 0, 10, 10));

    // The folded tracker is a box of 10 by 10 in the corner, so this hits its middle and unfolds
    // it.
    click({5, 5});
    runtime.advance(2500);
    const auto panel = stage.child<Sprite>("debugTracker");
    EXPECT_EQ(stage.children().back(), panel);
    EXPECT_EQ(panel->child<TextField>("fps")->text(), "FPS 50");
    EXPECT_EQ(panel->child<TextField>("shots")->text(), "shots 2 left");
    // Four rows and three charts. Both watched values get a row, but "foe" is text and gets no
    // chart although one was asked for.
    ASSERT_EQ(panel->numChildren(), 4 + 3);
    const auto& chart = *dynamic_cast<Bitmap&>(*panel->children().back()).bitmapData();
    EXPECT_EQ(chart.width(), std::ceil(panel->width()));
    EXPECT_EQ(chart.getPixel32(chart.width() - 2, 0), 0xFFFFFFFF);
    // The last column is still background; the newest mark stands one column to its left.
    EXPECT_EQ(chart.getPixel32(chart.width() - 1, 0), 0xCC000000);

    // The tracker's own two rows and their charts survive both calls, so 2 + 2 children remain.
    Debug::tracker().stopTracking(Debug::tracker(), "fps");
    Debug::tracker().stopAllTracking();
    runtime.advanceFrames();
    EXPECT_EQ(panel->numChildren(), 2 + 2);
    press('D', {true, true});
    EXPECT_EQ(boundsOf("debugTracker"), Rectangle(0, 0, 10, 10));
}

TEST_F(Instruments, TheOverlayStaysOnTopPlotsAndFoldsOnAClick) {
    runtime.setFrameRate(50);
    Debug::init(stage, true);
    const auto game = stage.addChild(make<Sprite>());
    // The offset shows that clicks are found in the overlay's own coordinates: stage point (105,
    // 5) is (5, 5) inside it.
    game->setPosition(100, 0);
    const auto overlay = make<debug::DebugSystemUtil>(game.get());
    // Added after the overlay, yet the overlay must still be the last child and so be drawn on
    // top.
    game->addChild(make<Sprite>());
    EXPECT_EQ(game->children().back(), overlay);

    runtime.advance(2500);
    EXPECT_TRUE(overlay->child<TextField>("values_txt")->text().starts_with("FPS 50\nMEM "));
    const auto& graph = *overlay->child<Bitmap>("graph")->bitmapData();
    EXPECT_EQ(graph.getPixel(1, 0), 0x00FF00);
    EXPECT_EQ(graph.getPixel(2, 0), 0x00FF00);
    EXPECT_EQ(graph.getPixel(0, 0), 0);

    click({150, 60});
    // The second click lands where the open panel was. If the folded overlay still took it, the
    // panel would open again.
    click({150, 60});
    EXPECT_FALSE(overlay->maximized());
    click({105, 5});
    EXPECT_TRUE(overlay->maximized());
}

TEST_F(Instruments, GameOnesLinesReachATracerOnlyOnceAskedTo) {
    const auto log = make<debug::DebugOutput>();
    // There is no tracer yet, and one made afterwards does not inherit this request. It has to be
    // repeated once the tracer exists.
    log->showOnScreen();
    const auto tracer = make<debug::OnScreenTracer>(*log, debug::OnScreenTracer::Options{});
    log->error("unheard");
    EXPECT_EQ(tracer->text(), "");

    log->showOnScreen();
    // Starts from an empty text, so that the checks below see only the lines logged from here on.
    tracer->clearOutput();
    debug::NamedOutput castle(*log, "Castle");
    // The filter stays in the log after this temporary is gone. It drops Castle's line but lets
    // the log's own next line through.
    debug::NamedOutput(*log, "Trebuchet").setIsFilter(true);
    castle.out("singled out");
    // Must stay directly above the outEx call, whose line number it predicts.
    const int line = __LINE__ + 1;
    log->outEx("state", nullptr);
    log->setFilter("Elsewhere");
    log->error("filtered");
    EXPECT_TRUE(tracer->text().ends_with(fmt::format("/TestBody : {} ] -> STATE:\n\tnull  \n", line)))
        << tracer->text();
    EXPECT_EQ(tracer->text().find("singled out"), std::string::npos);
}

TEST_F(Instruments, GameOneLosesALineThatCannotBeWrittenAndCarriesOn) {
    struct Unspeakable {
        std::string toString() const { throw Error("No words for it."); }
    };
    const auto log = make<debug::DebugOutput>();
    const auto tracer = make<debug::OnScreenTracer>(*log, debug::OnScreenTracer::Options{});
    log->showOnScreen();
    tracer->clearOutput();
    // The value throws while being turned into text. The whole line is dropped, prefix included,
    // and the next one is written as usual.
    EXPECT_NO_THROW(log->error(Unspeakable{}));
    EXPECT_EQ(tracer->text(), "");
    log->out("next");
    EXPECT_TRUE(tracer->text().ends_with("next  \n"));
}

TEST_F(Instruments, AChannelThatNobodyListensToIsDropped) {
    struct Deaf : debug::LocalChannel {
        int calls = 0;
        // Counts the call and returns false, since the count is never below zero.
        bool send(std::string_view, std::string_view, std::string_view) override { return ++calls < 0; }
    };
    const auto channel = std::make_shared<Deaf>();
    runtime.provide<debug::LocalChannel>(channel);
    const auto log = make<debug::DebugOutput>();
    log->showInExternalViewer();
    log->out("one");
    log->out("two");
    // One refused send is enough: the second line no longer reaches the channel.
    EXPECT_EQ(channel->calls, 1);
}

} // namespace ks::test
