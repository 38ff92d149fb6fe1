/*
 * Pins down the order in which the state machines run their callbacks. Each callback adds a word
 * to one shared trace, and the tests compare the trace as a whole, so a missing, extra or
 * misplaced call fails. Most tests use FSM, where a plain change ends the old state at once and
 * leaves the new one pending until update. The last two put the same traced states through
 * ImmediateFSM and RecordFSM.
 */
#include "platform/core/Runtime.h"
#include "utils/states/FSM.h"
#include "utils/states/ImmediateFSM.h"
#include "utils/states/RecordFSM.h"

#include <gtest/gtest.h>

namespace ks::test {
using namespace utils;

namespace {

class States : public testing::Test {
protected:
    // Each entry gets a space after it, so the expected traces end in one as well.
    template <class... Args>
    Callback<Args...> note(std::string entry) {
        return unowned([this, entry] { trace += entry + " "; });
    }

    // Writes "+A" for a start, "A" for an update and "-A" for an end. The "+A" of the first start
    // is thrown away, so that a test begins in a running A with an empty trace.
    template <class Machine>
    void addTraced(Machine& machine) {
        for (const std::string key : {"A", "B", "C"})
            machine.addState(key, {.onStart = note("+" + key), .onUpdate = note(key), .onComplete = note("-" + key)});
        machine.startState("A");
        trace.clear();
    }

    // Empties the trace as it hands it out, so each check covers only what happened since the last
    // one.
    std::string take() { return std::exchange(trace, {}); }

    Runtime runtime;
    FSM fsm;
    std::string trace;
};

} // namespace

TEST_F(States, AChangeEndsAtOnceAndStartsAtTheNextUpdate) {
    addTraced(fsm);
    FSM::setRefreshHook(note("refresh"));
    fsm.onStartState = note("starting");
    fsm.onChangeState = note("changed");

    EXPECT_EQ(fsm.changeState("B"), "");
    EXPECT_EQ(take(), "-A ");
    EXPECT_EQ(fsm.nextState(), "B");
    fsm.update();
    EXPECT_EQ(take(), "starting +B changed ");
    fsm.update();
    // B is already the current state, so this adds nothing to the trace: the "B " below comes from
    // the update before it.
    fsm.changeState("B");
    // The clock has stood still since the change, so 499 and 1 show that the refresh comes exactly
    // 500 after it.
    runtime.advance(499);
    EXPECT_EQ(take(), "B ");
    runtime.advance(1);
    EXPECT_EQ(take(), "refresh ");

    // The forced restart runs the end and the start inside the call. Even after 2000 more, no
    // refresh follows it.
    EXPECT_EQ(fsm.restartCurState({}, {}, true), "B");
    runtime.advance(2000);
    EXPECT_EQ(take(), "-B starting +B changed ");
}

// A ends once, at the first change. C then takes B's place before any update, so B never starts.
// The unregistered key ends C and leaves the machine without a current state, but C is still
// remembered as the previous one.
TEST_F(States, OnlyTheLastPendingChangeStartsAndUnknownKeysIdle) {
    addTraced(fsm);
    fsm.changeState("B");
    fsm.changeState("C");
    fsm.update();
    fsm.changeState("unregistered");
    fsm.update();
    fsm.update();
    EXPECT_EQ(take(), "-A +C -C ");
    EXPECT_EQ(fsm.curState() + fsm.nextState(), "");
    EXPECT_EQ(fsm.prevState(), "C");
}

// Without force, the first update starts "broken" and the second starts B. With force, "broken"
// starts inside changeState, so the first update already starts B.
TEST_F(States, AChangeAskedForWhileStartingStaysPending) {
    addTraced(fsm);
    fsm.addState("broken", {.onStart = unowned([&] { fsm.changeState("B"); })});
    for (const bool force : {false, true}) {
        fsm.changeState("broken", {}, {}, force);
        fsm.update();
        fsm.update();
        EXPECT_EQ(fsm.curState(), "B");
    }
}

TEST_F(States, OverridesReplaceStoredParametersForOneCall) {
    std::vector<int> heard;
    fsm.addState("A",
                 {.onStart = unowned([&](const StateParams& params) { heard.push_back(stateParam(params, 0, -1)); }),
                  .onStartParams = {7}});
    // Three cases: {8} replaces the stored 7; an empty StateParams is still an override, so
    // stateParam falls back to -1; and no override at all brings back the stored 7.
    fsm.changeState("A", {}, StateParams{8}, true);
    fsm.restartCurState({}, StateParams{}, true);
    fsm.restartCurState({}, {}, true);
    EXPECT_EQ(heard, (std::vector{8, -1, 7}));
}

// The start callback destroys the owner, and with it the machine, while that machine is still
// inside changeState. The refresh of this change must arrive all the same.
TEST_F(States, ACallbackMayDestroyTheOwnerAndTheRefreshOutlivesIt) {
    struct Owner : Object {
        FSM machine;
        void tearDown() override { machine.destroy(); }
    };
    FSM::setRefreshHook(note("refresh"));
    auto owner = make<Owner>();
    owner->machine.addState("A", {.onStart = {owner, [&] { destroyAndReset(owner); }}});
    owner->machine.changeState("A", {}, {}, true);
    runtime.advance(500);
    EXPECT_EQ(take(), "refresh ");
}

// Removing A writes "-A", but destroying the machine while B runs writes no "-B".
TEST_F(States, RemovingEndsTheCurrentStateButDestroyingDoesNot) {
    addTraced(fsm);
    fsm.removeState("A");
    EXPECT_EQ(fsm.getStates(), (std::vector<std::string>{"B", "C"}));
    fsm.startState("B");
    fsm.destroy();
    EXPECT_EQ(take(), "-A +B ");
}

// The start of "detour" asks for B, and both changes finish before the outer call returns, which
// is why it answers "B". The restart then adds "-B +B" and the update adds "B".
TEST_F(States, GameTwoChangesInsideTheCall) {
    ImmediateFSM machine;
    addTraced(machine);
    machine.addState("detour", {.onStart = unowned([&] {
                                    EXPECT_EQ(machine.nextState(), "detour");
                                    machine.changeState("B");
                                })});
    EXPECT_EQ(machine.changeState("detour"), "B");
    EXPECT_EQ(machine.nextState(), "");
    machine.restartCurState();
    machine.update();
    EXPECT_EQ(take(), "-A +B -B +B B ");
}

// A duplicate key gives null and reports an error. Starting B ends A first. After killState,
// neither the update nor the change to an unknown key writes anything for B, though B is still the
// previous state until endState clears it.
TEST_F(States, GameOneHandsOutRecordsAndReportsDuplicates) {
    RecordFSM machine(unowned([&](std::string_view error) { trace += error; }));
    addTraced(machine);
    EXPECT_EQ(machine.addState("A"), nullptr);
    EXPECT_EQ(take(), "State id must be unique");
    EXPECT_EQ(machine.startState("B")->id, "B");
    machine.killState("B");
    machine.update();
    EXPECT_EQ(machine.changeState("unregistered"), nullptr);
    EXPECT_EQ(take(), "-A +B ");
    EXPECT_EQ(machine.prevState(), "B");
    machine.endState();
    EXPECT_EQ(machine.prevState(), "");
}

} // namespace ks::test
