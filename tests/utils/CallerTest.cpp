/*
 * Checks when scheduled calls run, how they are matched for removal, and what pausing and clearing
 * do to them. Time moves when a test advances the runtime, by 20 ms a frame at 50 frames a second.
 * The counter's total tells which calls ran, as bump adds 1 and add adds 10.
 */
#include "utils/Caller.h"

#include <gtest/gtest.h>

namespace ks::test {
using utils::Caller;
using utils::CallScheduler;

namespace {

struct Counter : Object {
    int count = 0;
    void bump() { ++count; }
    void add(int amount) { count += amount; }
};

class Calls : public testing::Test {
protected:
    Calls() { runtime.setFrameRate(50); }

    Runtime runtime;
    std::shared_ptr<Counter> counter = make<Counter>();
    Callback<> bump{counter, &Counter::bump};
};

} // namespace

TEST_F(Calls, FireOnTheFirstFrameAfterTheirDelayAsOftenAsAsked) {
    runtime.advanceFrames();
    Caller::addCall(50, bump, 2);
    // Due at 50 ms, the first call waits for the frame at 60; the second comes at 120, and then
    // the count stays at 2.
    for (const int expected : {0, 0, 1, 1, 1, 2, 2, 2, 2}) {
        runtime.advanceFrames();
        EXPECT_EQ(counter->count, expected);
    }
    EXPECT_FALSE(Caller::isCalling(bump));
}

TEST_F(Calls, RemovalMatchesTheSameMethodOfTheSameObject) {
    const auto other = make<Counter>();
    Caller::addCall(0, bump);
    Caller::addCall(0, bump, CallScheduler::FOR_EVER);
    Caller::addCall(0, {other, &Counter::bump});
    Caller::addCall(0, {other, &Counter::add}, std::tuple(10));
    Caller::addCall(0, {counter, &Counter::add}, std::tuple(10));
    // Takes out both entries for this method, whatever their repeats. The other counter keeps its
    // own calls and gets 1 + 10 = 11.
    Caller::removeCall({counter, &Counter::bump});
    Caller::removeCall(Callback<int>{counter, &Counter::add});
    runtime.advanceFrames(3);
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(other->count, 11);
}

TEST_F(Calls, EndWithTheirOwner) {
    Caller::addCall(1000, bump, CallScheduler::FOR_EVER);
    counter->destroy();
    runtime.advanceFrames();
    EXPECT_FALSE(Caller::isCalling(bump));
}

TEST_F(Calls, APauseStopsFramesButNotTheClock) {
    Caller::addFrameCall(3, {counter, &Counter::bump});
    Caller::addCall(100, {counter, &Counter::add}, std::tuple(10));
    Caller::pauseAllCalls();
    // Long enough for the timed call to fall due, but none of these frames count towards the three
    // of the frame call.
    runtime.advance(1000);
    Caller::resumeAllCalls();
    runtime.advanceFrames(2);
    EXPECT_EQ(counter->count, 10);
    runtime.advanceFrames();
    EXPECT_EQ(counter->count, 11);
}

TEST_F(Calls, AFunctionMayClearTheTableAndScheduleAgain) {
    Caller::addCall(0, unowned([&] {
                        Caller::removeAllCalls();
                        Caller::addCall(0, {counter, &Counter::add}, std::tuple(10));
                    }));
    // Already in the table when the function clears it, so it must not run: the total is 10 and
    // not 11.
    Caller::addCall(0, bump);
    runtime.advanceFrames(3);
    EXPECT_EQ(counter->count, 10);
}

TEST_F(Calls, ClassicOptionsTickEveryMillisecondRemoveFirstAndKeepAPause) {
    const auto classic = make<CallScheduler>(CallScheduler::Options{true, true, false});
    for (CallScheduler* scheduler : {classic.get(), &Caller::scheduler()}) {
        const bool isClassic = scheduler == classic.get();
        std::optional<bool> callingInside;
        Callback<> probe;
        // Asks about itself while it runs: the classic scheduler has dropped it by then, the other
        // has not.
        probe = unowned([&] { callingInside = scheduler->isCalling(probe); });
        runtime.advanceFrames();
        scheduler->addCall(3, probe);
        runtime.advance(3);
        EXPECT_EQ(callingInside.has_value(), isClassic);
        runtime.advanceFrames();
        EXPECT_EQ(callingInside, !isClassic);

        scheduler->pauseAllCalls();
        // Clearing also ends the pause, except under the classic options, where bump stays
        // waiting.
        scheduler->removeAllCalls();
        scheduler->addCall(0, bump);
        runtime.advanceFrames();
        EXPECT_EQ(scheduler->isCalling(bump), isClassic);
    }
}

} // namespace ks::test
