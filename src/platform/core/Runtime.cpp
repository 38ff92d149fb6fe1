/*
 * Drives a simulated clock and the work that hangs on it. `advance()` and `advanceFrames()` call
 * `runNext()` repeatedly; it picks the earliest timer or frame, moves `time` to it and runs its
 * callbacks under `guarded()`. Objects handed to `keepUntilFrameEnds()` collect in `kept` and are
 * let go after a frame. Services are recorded twice: `services` owns them in order of arrival,
 * `slots` finds them by type. The constructor makes the runtime current for its thread and the
 * destructor restores the previous one, so nested runtimes must end in reverse order.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>

namespace ks::inline platform {
namespace {

/// Several clients take a reading of 0 to mean that the clock has not been read yet.
constexpr Millis START_TIME = 10'000;
constexpr double DEFAULT_FRAME_RATE = 48;
// Must stay above 0 because periods are computed as 1000 / rate; 0.01 gives one frame every 100
// seconds.
constexpr double MIN_FRAME_RATE = 0.01;
constexpr double MAX_FRAME_RATE = 1000;
/// A timer that restarts itself without delay must still let the clock move.
constexpr Millis MIN_TIMER_DELAY = 1;
/// Absorbs the rounding in sums of frame periods, so that 48 frames at 48 a second fit in one second.
constexpr Millis TIME_TOLERANCE = 1e-4;

thread_local Runtime* currentRuntime = nullptr;

} // namespace

// `nextFrame` is computed from `time` and `framesPerSecond`, so the class must declare it after
// both. The first frame is due at 10000 + 1000 / 48, about 10020.83.
Runtime::Runtime(RuntimeOptions options)
    : random(options.seed), device(std::move(options.device)), saveFolder(std::move(options.saveFolder)),
      previous(std::exchange(currentRuntime, this)), startDate(options.startDate), time(START_TIME),
      framesPerSecond(DEFAULT_FRAME_RATE), nextFrame(time + MILLIS_PER_SECOND / framesPerSecond) {}

Runtime::~Runtime() {
    // All services are torn down before any is freed, because tear-down code may still use the others.
    for (size_t index = services.size(); index-- > 0;)
        if (Object* object = services[index].object)
            object->destroy();
    for (CallbackList& listeners : frameListeners)
        listeners.clear();
    uncaughtError.clear();
    // The list is moved out first, so code that runs while a callback is freed finds an empty
    // list, not one that is half cleared.
    std::exchange(timers, {}).clear();
    releaseKept();
    while (!services.empty()) {
        Service last = std::move(services.back());
        services.pop_back();
        // Emptied before the instance is freed, so a lookup made during its destruction gets null
        // and not a dangling pointer.
        slots[last.slot] = nullptr;
        last.instance.reset();
        releaseKept();
    }
    // Comes last, because the tear-down above may still ask for `current()`.
    currentRuntime = previous;
}

Runtime& Runtime::current() {
    if (!currentRuntime)
        throw Error("There is no Runtime.");
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Millis Runtime::now() const {
    // The tolerance keeps a sum that fell just short, such as 10999.99995, from reading as 10999.
    return std::floor(time + TIME_TOLERANCE);
}

Millis Runtime::calendarTime() const {
    return startDate + now() - START_TIME;
}

Date Runtime::date() const {
    const auto seconds = static_cast<std::time_t>(calendarTime() / MILLIS_PER_SECOND);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Runtime::advance(Millis span) {
    const Millis end = time + span;
    // `end` is fixed before the first callback runs. Callbacks may move the clock themselves,
    // hence the `max` below: time must not step back.
    while (runNext(end)) {
    }
    time = std::max(time, end);
}

void Runtime::advanceFrames(int count) {
    const int64_t last = framesRun + count;
    // With no limit the next frame is always due, so each call runs either a frame or a timer that
    // comes before it.
    while (framesRun < last)
        runNext(std::numeric_limits<Millis>::infinity());
}

// Only the clock moves. An interval of 100 due at 10100, skipped to 11000, runs once at the next
// advance and is then due at 11100.
void Runtime::skip(Millis span) {
    time += span;
}

void Runtime::setFrameRate(double rate) {
    rate = std::isnan(rate) ? DEFAULT_FRAME_RATE : std::clamp(rate, MIN_FRAME_RATE, MAX_FRAME_RATE);
    // Moves the pending frame by the difference in period, as if the new rate had applied since
    // the last frame. Going from 50 to 100 a second brings it 10 ms forward.
    nextFrame += MILLIS_PER_SECOND / rate - MILLIS_PER_SECOND / framesPerSecond;
    framesPerSecond = rate;
}

TimerId Runtime::setTimeout(Millis delay, const Callback<>& callback) {
    return addTimer(std::max(MIN_TIMER_DELAY, delay), 0, callback);
}

TimerId Runtime::setInterval(Millis period, const Callback<>& callback) {
    period = std::max(MIN_TIMER_DELAY, period);
    return addTimer(period, period, callback);
}

TimerId Runtime::addTimer(Millis delay, Millis period, const Callback<>& callback) {
    // Counting starts at 1, because the default `TimerId` of 0 names no timer.
    const TimerId id{++timersMade};
    timers.push_back({id, now() + delay, period, callback});
    return id;
}

void Runtime::clearTimer(TimerId id) {
    std::erase_if(timers, [id](const Timer& timer) { return timer.id == id; });
}

bool Runtime::hasTimer(TimerId id) const {
    return std::ranges::find(timers, id, &Timer::id) != timers.end();
}

void Runtime::addFrameListener(const Callback<>& listener, FrameStage stage) {
    frameListeners[static_cast<int>(stage)].add(listener);
}

void Runtime::removeFrameListener(const Callback<>& listener, FrameStage stage) {
    frameListeners[static_cast<int>(stage)].remove(listener);
}

size_t Runtime::pendingCallbacks() const {
    size_t count = std::ranges::count_if(timers, [](const Timer& timer) { return timer.callback.isLive(); });
    for (const CallbackList& listeners : frameListeners)
        count += listeners.size();
    return count;
}

// With no listener the error is rethrown to the caller. Exceptions not derived from
// `std::exception` pass through in either case.
void Runtime::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        if (uncaughtError.empty())
            throw;
        uncaughtError.emit(error);
    }
}

void Runtime::keepUntilFrameEnds(std::shared_ptr<Object> object) {
    if (currentRuntime)
        currentRuntime->kept.push_back(std::move(object));
}

/// Runs the earliest timer or frame that is due by `limit`, and says whether there was one.
bool Runtime::runNext(Millis limit) {
    // Among timers with equal due times this finds the first in the list. On a tie with a frame,
    // the timer goes first.
    const auto timer = std::ranges::min_element(timers, {}, &Timer::due);
    const bool timerFirst = timer != timers.end() && timer->due <= nextFrame + TIME_TOLERANCE;
    const Millis due = timerFirst ? timer->due : nextFrame;
    if (due > limit + TIME_TOLERANCE)
        return false;
    // An overdue entry runs at the present time; the clock is never turned back to meet it.
    time = std::max(time, due);
    if (timerFirst)
        runTimer(timer);
    else
        runFrame();
    return true;
}

void Runtime::runTimer(std::vector<Timer>::iterator timer) {
    // A copy, because the entry may be erased below, and the callback may add timers and so move
    // the vector's contents.
    const Callback<> callback = timer->callback;
    // The list is brought up to date before the call, so an interval can clear itself from inside
    // its callback, and a timeout no longer counts as set.
    if (timer->period > 0 && callback.isLive())
        timer->due = time + timer->period;
    else
        timers.erase(timer);
    guarded([&] { callback(); });
}

void Runtime::runFrame() {
    // Set before the listeners run, so a change of frame rate made by one of them adjusts the
    // coming frame. Counting from `time` also means that late frames do not pile up.
    nextFrame = time + MILLIS_PER_SECOND / framesPerSecond;
    ++framesRun;
    for (CallbackList& listeners : frameListeners) {
        listeners.walk([this](const AnyCallback& listener) {
            guarded([&] { listener.callErased(nullptr); });
            return true;
        });
    }
    releaseKept();
}

void Runtime::releaseKept() {
    // Freeing one object may hand over more.
    while (!kept.empty())
        std::exchange(kept, {}).clear();
}

size_t Runtime::newSlot() {
    // Slot numbers are shared by all runtimes on all threads, hence the atomic.
    static std::atomic<size_t> count = 0;
    return count++;
}

// Providing a second `T` redirects the slot to it, while the first stays owned in `services` until
// the runtime ends.
void Runtime::addService(size_t slot, std::shared_ptr<void> instance, Object* object) {
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = instance.get();
    services.push_back({slot, std::move(instance), object});
}

Millis now() {
    return Runtime::current().now();
}

double randomUnit() {
    return Runtime::current().random.next();
}

} // namespace ks::inline platform
