/*
 * Drives a Runtime by hand, by clock time with advance or by whole frames with advanceFrames, and
 * checks frames, timers, errors, delayed destruction and services. The free functions now, service
 * and randomUnit take no runtime, so a test creates one before it calls them.
 */
#include "platform/core/Runtime.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(Runtime, FramesFollowTheFrameRateHoweverTheClockIsMoved) {
    for (const int rate : {30, 45, 48, 60, 120}) {
        Runtime runtime;
        runtime.setFrameRate(rate);
        // 600 refreshes of 1/60 s make ten seconds, hence 10 * rate frames. At 45 frames a second
        // a refresh is worth 0.75 of a frame, so the remainder must carry over from one call to
        // the next.
        for (int refresh = 0; refresh < 600; ++refresh)
            runtime.advance(1000.0 / 60);
        EXPECT_EQ(runtime.frameCount(), 10 * rate);
    }
}

TEST(Runtime, TimersFireAtTheirOwnTimesUntilClearedOrOrphaned) {
    Runtime runtime;
    const Millis start = now();
    std::vector<Millis> times;
    const auto note = [&] { times.push_back(now() - start); };
    auto owner = make<Object>();
    runtime.setInterval(10, {owner, note});
    runtime.setTimeout(25, unowned(note));
    runtime.clearTimer(runtime.setTimeout(5, unowned(note)));

    runtime.advance(30);
    // The interval is tied to its owner and ends with it, so the next 100 ms add nothing. The one
    // advance of 30 still gave 10, 20, 25 and 30, because now() shows a timer's own due time while
    // it fires.
    owner.reset();
    runtime.advance(100);

    EXPECT_EQ(times, (std::vector<Millis>{10, 20, 25, 30}));
}

TEST(Runtime, AStallDropsFramesRatherThanQueueingThem) {
    Runtime runtime;
    runtime.skip(5000);
    // Five seconds hold many frames, yet only one runs after the skip; the backlog is dropped.
    runtime.advance(1);
    EXPECT_EQ(runtime.frameCount(), 1);
}

TEST(Runtime, AnUncaughtErrorIsReportedAndTheFrameGoesOn) {
    Runtime runtime;
    std::string log;
    runtime.addFrameListener(unowned([] { throw Error("boom"); }));
    runtime.addFrameListener(unowned([&] { log += " next"; }));
    // With nobody listening to uncaughtError the exception leaves advanceFrames and cuts the frame
    // short, so the second listener has not run and the log is still empty.
    EXPECT_THROW(runtime.advanceFrames(), Error);

    runtime.uncaughtError.add(unowned([&](const std::exception& error) { log += error.what(); }));
    runtime.advanceFrames();

    EXPECT_EQ(log, "boom next");
}

TEST(Runtime, ADestroyedObjectLastsUntilTheFrameEnds) {
    Runtime runtime;
    auto object = make<Object>();
    const std::weak_ptr<Object> watcher = object;

    // The caller's pointer is cleared at once, but the object stays alive to the end of the frame,
    // so code still running on it does not lose it midway.
    destroyAndReset(object);
    EXPECT_FALSE(watcher.expired());
    runtime.advanceFrames();
    EXPECT_TRUE(watcher.expired());
}

TEST(Runtime, EachRunHasFreshServicesAndTheChanceOfItsSeed) {
    struct Tally {
        int runs = 0;
    };
    std::vector<double> draws;
    for (const uint64_t seed : {7, 7, 8}) {
        // The runtime dies at the end of each pass, so Tally starts from zero every time and the
        // count is 1 again.
        const Runtime runtime({.seed = seed});
        EXPECT_EQ(++service<Tally>().runs, 1);
        draws.push_back(randomUnit());
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_NE(draws[0], draws[2]);
}

} // namespace
} // namespace ks
