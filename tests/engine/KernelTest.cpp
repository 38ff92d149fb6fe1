/*
 * Checks how the kernel turns elapsed time into fixed steps, how it pauses, sleeps and recovers
 * from errors, and how its tasks and event channels behave when callbacks change them. The fixture
 * drives a simulated clock, advancing the runtime and then updating the kernel, so each expected
 * count can be worked out from the milliseconds passed. StepLog records the step lengths that
 * reach an entity. Kernel(30) gives steps of 33 ms.
 */
#include "engine/Kernel.h"
#include "engine/ErrorText.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/TaskManager.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::engine {
namespace {

struct StepLog : Entity {
    // Does not call the base; only the step length matters here.
    void update(Millis step) override { steps.push_back(step); }
    std::vector<Millis> steps;
};

struct KernelTest : testing::Test {
    // The clock moves before each update, so the update sees exactly this much time as its frame.
    void updateAfter(Millis time, int times = 1) {
        while (times-- > 0) {
            runtime.advance(time);
            kernel->update();
        }
    }

    Runtime runtime;
    std::shared_ptr<Kernel> kernel = make<Kernel>(30);
};

TEST_F(KernelTest, FrameTimePaysForWholeStepsUpToACap) {
    const auto log = make<StepLog>();
    kernel->entityManager->initialize(log);
    // The first update makes one step although the clock has not moved.
    kernel->update();
    EXPECT_EQ(log->steps, std::vector<Millis>{33});
    updateAfter(250);
    // 250 ms are cut to 100, which pay for three steps of 33 and leave 1 over; with the first step
    // that makes 4 loops.
    EXPECT_EQ(kernel->deltaTime(), 100);
    EXPECT_EQ(kernel->loop(), 4u);
    // 1 + 31 = 32 is one short of a step. The 1 ms added further down completes it.
    updateAfter(31);
    EXPECT_EQ(kernel->loop(), 4u);

    kernel->setSpeed(2);
    updateAfter(1);
    EXPECT_EQ(kernel->loop(), 5u);
    // The speed stretches the step passed to entities, 2 * 33, while its price in frame time stays
    // 33.
    EXPECT_EQ(log->steps.back(), 66);
}

TEST_F(KernelTest, AnUpdateKeepsTheStepDeltaThatItBeganWith) {
    const auto log = make<StepLog>();
    kernel->entityManager->initialize(log);
    kernel->update();
    // The speed changes during the update, yet its three steps (99 / 33) keep 33; 66 arrives with
    // the next one.
    kernel->addListener(KernelEvent::PRE_UPDATE, unowned([&] { kernel->setSpeed(2); }));
    updateAfter(99);
    EXPECT_EQ(log->steps, (std::vector<Millis>{33, 33, 33, 33}));
    updateAfter(33);
    EXPECT_EQ(log->steps.back(), 66);
}

TEST_F(KernelTest, PausedItOnlyRendersAndAsleepItDoesNothing) {
    std::string heard;
    for (const auto name : {KernelEvent::PRE_UPDATE, KernelEvent::POST_UPDATE, KernelEvent::PRE_RENDER,
                            KernelEvent::POST_RENDER, KernelEvent::PAUSE, KernelEvent::SLEEP})
        kernel->addListener(name, unowned([&](EventData& event) { heard += event.type.substr(2); }));
    kernel->update();
    EXPECT_EQ(std::exchange(heard, {}), "PreUpdatePostUpdatePreRenderPostRender");

    const auto task = kernel->taskManager->schedule(1);
    kernel->pause();
    // The second call must not announce another pause.
    kernel->pause();
    updateAfter(50);
    kernel->sleep();
    updateAfter(50);
    EXPECT_EQ(heard, "PausePreRenderPostRenderSleep");
    // The paused update counts as a frame but not as a loop; the one asleep counts as neither.
    EXPECT_EQ(kernel->frame(), 2u);
    EXPECT_EQ(kernel->loop(), 1u);
    EXPECT_EQ(task->timeLeft(), 1000);

    kernel->wake();
    kernel->resume();
    updateAfter(40);
    EXPECT_EQ(kernel->loop(), 2u);
    // Tasks are charged the frame time, 1000 - 40, not the step of 33, and time spent paused or
    // asleep is not made up.
    EXPECT_EQ(task->timeLeft(), 960);
}

TEST_F(KernelTest, AnErrorInsideAnUpdateLeavesItUsable) {
    const EventHandler meddle = unowned([&] {
        // An update called within an update returns without doing anything, so only the
        // destruction below fails.
        kernel->update();
        kernel->destroy();
    });
    kernel->addListener(KernelEvent::POST_UPDATE, meddle);
    EXPECT_EQ(test::errorOf([&] { kernel->update(); }), "Kernel cannot be destroyed in the middle of an update.");
    kernel->removeListener(KernelEvent::POST_UPDATE, meddle);
    updateAfter(33);
    // The failed update counts as the first frame, and the nested one adds none.
    EXPECT_EQ(kernel->frame(), 2u);

    const EventHandler failing = unowned([] { throw Error("The drawbridge jammed."); });
    int heard = 0;
    kernel->addListener("e", failing);
    EXPECT_THROW(kernel->fireOutputEvent("e"), Error);
    kernel->removeListener("e", failing);
    kernel->addListener("e", unowned([&] { ++heard; }));
    kernel->fireOutputEvent("e");
    EXPECT_EQ(heard, 1) << "a firing that failed must not leave the channel firing";

    kernel->destroy();
    updateAfter(33);
    // After destruction the managers are gone, and a further update must do nothing.
    EXPECT_FALSE(kernel->entityManager);
}

TEST_F(KernelTest, TasksFireOnceAnUpdateAndDropTheOvershoot) {
    const struct {
        Seconds period;
        int repeat;
        Millis frame;
        std::vector<int> firings;
    } cases[] = {{0.5, 1, 33, {16}}, {0.05, 3, 100, {1, 2, 3}}, {0.25, 0, 40, {7, 14}}, {-2, -1, 100, {10}}};
    TaskManager& tasks = *kernel->taskManager;
    for (const auto& [period, repeat, frame, firings] : cases) {
        int update = 0;
        std::vector<int> fired;
        tasks.schedule(period, repeat, unowned([&] { fired.push_back(update); }));
        while (++update <= 20)
            tasks.update(frame);
        EXPECT_EQ(fired, firings) << period;
        // Only the endless task is still scheduled after 20 updates; the comparison yields 1 or 0.
        EXPECT_EQ(tasks.total(), repeat == Task::FOR_EVER);
        tasks.stopAll();
    }
}

TEST_F(KernelTest, ATaskMayStopItselfAndScheduleOthersWithoutAnyBeingSkipped) {
    TaskManager& tasks = *kernel->taskManager;
    std::string order;
    tasks.schedule(0, 0, unowned([&](Task& self) {
                       // Takes itself out of the list being walked; "b" must not be skipped by
                       // that, and "c", added meanwhile, still runs in the same update.
                       tasks.stop(shared(&self));
                       tasks.schedule(0, 1, unowned([&] { order += "c"; }));
                   }));
    tasks.schedule(0, 1, unowned([&] { order += "b"; }));
    tasks.update(0);
    EXPECT_EQ(order, "bc");
    EXPECT_EQ(tasks.total(), 0);
}

TEST_F(KernelTest, AChannelsListenersStandStillWhileItFires) {
    std::string order;
    const EventHandler second = unowned([&](EventData& event) { order += *event.params.getString("text"); });
    const EventHandler late = unowned([&] { order += "late"; });
    int depth = 0;
    EXPECT_FALSE(kernel->fireOutputEvent("e"));
    kernel->addListener("e", unowned([&](EventData& event) {
                            EXPECT_EQ(event.activator, kernel.get());
                            // Each listener gets its own copy of the parameters, so second still
                            // reads the original text.
                            event.params.putString("text", "changed");
                            if (depth++ > 0)
                                return;
                            kernel->removeListener("e", second);
                            EXPECT_TRUE(kernel->addListener("e", late));
                            EXPECT_FALSE(kernel->addListener("e", late));
                            // The channel is still firing, so this inner round uses the same
                            // listeners: second is heard despite its removal, and late is not.
                            // Both changes show in the last firing.
                            kernel->fireOutputEvent("e", nullptr, {{"text", "inner "}});
                        }));
    kernel->addListener("e", second);
    kernel->fireOutputEvent("e", nullptr, {{"text", "outer "}});
    kernel->fireOutputEvent("e");
    EXPECT_EQ(order, "inner outer late");
}

TEST_F(KernelTest, AListenerMayDestroyThePublisher) {
    auto publisher = make<Dispatcher>();
    // The publisher goes away while its own fireOutputEvent is running. The listener behind must
    // no longer be called, and the firing still returns true.
    publisher->addListener("e", unowned([&] { destroyAndReset(publisher); }));
    publisher->addListener("e", unowned([] { ADD_FAILURE(); }));
    EXPECT_TRUE(publisher->fireOutputEvent("e"));
}

} // namespace
} // namespace ks::engine
