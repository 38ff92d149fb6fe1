/*
 * Runs callbacks once their delay has passed. Both adding functions build a Call for add, which
 * stamps its start and turns ticking on; tick then compares that stamp with the call's own clock,
 * frames or milliseconds, and hands due calls to fire. removeCall only sets a flag, and tick
 * erases flagged calls at its end, which turns ticking off when none are left.
 */
#include "utils/CallScheduler.h"

#include "platform/core/ScopeExit.h"

#include <algorithm>
#include <cmath>

namespace ks::utils {
namespace {

constexpr Millis TIMER_PERIOD = 1;

} // namespace

void CallScheduler::addCall(Millis delay, const Callback<>& function, unsigned loops) {
    add({.func = function, .run = function, .maxTime = delay, .maxLoops = loops});
}

void CallScheduler::addFrameCall(unsigned frames, const Callback<>& function, unsigned loops) {
    add({.func = function,
         .run = function,
         .maxTime = static_cast<double>(frames),
         .maxLoops = loops,
         .useFrames = true});
}

void CallScheduler::add(Call call) {
    call.maxTime = std::trunc(call.maxTime);
    call.last = reading(call);
    calls.push_back(std::make_shared<Call>(std::move(call)));
    setTicking(true);
}

bool CallScheduler::isCalling(const AnyCallback& function) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const auto& call) { return !call->removed && call->func == function; });
}

void CallScheduler::removeCall(const AnyCallback& function) {
    for (const auto& call : calls)
        call->removed |= call->func == function;
}

void CallScheduler::removeAllCalls() {
    // The flag matters as well as the emptied list: a tick in progress still holds these calls in
    // its copy and would fire them.
    for (const auto& call : std::exchange(calls, {}))
        call->removed = true;
    setTicking(false);
    if (options.removeAllResumes)
        paused = false;
}

void CallScheduler::tick() {
    if (paused)
        return;
    ++frameCount;
    // Works on a copy because a function run here may add or remove calls. New ones wait for the
    // next tick, and the shared pointers keep a Call alive while it runs.
    for (const auto& call : std::vector(calls)) {
        call->removed |= call->func && !call->func.isLive();
        if (!call->removed && reading(*call) - call->last >= call->maxTime)
            fire(*call);
    }
    std::erase_if(calls, [](const auto& call) { return call->removed; });
    setTicking(!calls.empty());
}

void CallScheduler::fire(Call& call) {
    // Counts from this tick and not from the due time: a 10 ms call that fires at 25 is next due
    // at 35.
    call.last = reading(call);
    const bool finished = call.maxLoops != FOR_EVER && ++call.loops >= call.maxLoops;
    call.removed = finished && options.removesBeforeCalling;
    // Or-ed in, so that a removal made by the function itself stands.
    const ScopeExit afterwards([&] { call.removed |= finished; });
    call.run();
}

void CallScheduler::setTicking(bool wanted) {
    if (std::exchange(ticking, wanted) == wanted)
        return;
    Runtime& runtime = Runtime::current();
    const Callback<> listener{this, &CallScheduler::tick};
    if (options.ticksOnTimer && wanted)
        timer = runtime.setInterval(TIMER_PERIOD, listener);
    else if (options.ticksOnTimer)
        runtime.clearTimer(timer);
    else if (wanted)
        runtime.addFrameListener(listener);
    else
        runtime.removeFrameListener(listener);
}

} // namespace ks::utils
