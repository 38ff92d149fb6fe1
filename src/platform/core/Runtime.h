#pragma once

#include "platform/core/Callback.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace ks::inline platform {

/// Names a timeout or an interval. The default value names none.
enum class TimerId : uint64_t {};

struct RuntimeOptions {
    DeviceProfile device = DeviceProfile::desktop();
    uint64_t seed = 1;
    /// Where the stores live. Empty keeps them in memory.
    std::filesystem::path saveFolder;
    /// The calendar time at which the run starts, in milliseconds since 1970.
    Millis startDate = 1'700'000'000'000;
};

/// One run of the application: its clock, chance, timers, frames and services. `main` or a test owns it, and
/// while it lives it is the thread's `Runtime::current()`.
///
/// The clock is simulated: it moves only in `advance()`, which stops at every timer and frame on the way. The
/// real frame loop keeps it level with the wall clock; a test moves it as fast as it likes.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when there is none.
    static Runtime& current();
    static bool exists();

    /// Whole milliseconds, starting well above 0.
    Millis now() const;
    /// Milliseconds since 1970.
    Millis calendarTime() const;
    Date date() const;

    /// Moves the clock on, running each timer and frame that falls due.
    void advance(Millis span);
    /// Moves the clock on until `count` more frames have run.
    void advanceFrames(int count = 1);
    /// Moves the clock on as a stalled machine would: what was missed runs once, at the next advance.
    void skip(Millis span);

    double frameRate() const { return framesPerSecond; }
    void setFrameRate(double rate);
    int64_t frameCount() const { return framesRun; }
    Millis timeToNextFrame() const { return nextFrame - time; }

    /// Timers fire between frames, and end with their callback's owner.
    TimerId setTimeout(Millis delay, const Callback<>& callback);
    TimerId setInterval(Millis period, const Callback<>& callback);
    void clearTimer(TimerId id);
    bool hasTimer(TimerId id) const;

    /// The three stages of a frame, in order.
    enum class FrameStage {
        Animate, ///< clips and tweens move on
        Enter,   ///< the games run
        Finish,  ///< deferred drawing catches up
    };
    void addFrameListener(const Callback<>& listener, FrameStage stage = FrameStage::Enter);
    void removeFrameListener(const Callback<>& listener, FrameStage stage = FrameStage::Enter);

    /// The live timers and frame listeners. If the count keeps growing, something is not being stopped.
    size_t pendingCallbacks() const;

    /// Hears errors that escape a timer, a frame listener or an input event. Without a listener they
    /// escape from `advance()` too.
    Signal<const std::exception&> uncaughtError;

    /// Runs `action`, giving an error that escapes it to `uncaughtError`.
    void guarded(const std::function<void()>& action);

    /// Keeps an object's memory valid for the code that is still running inside it.
    static void keepUntilFrameEnds(std::shared_ptr<Object> object);

    /// The run's one `T`, made at first use (by `make<T>()` if it is an `Object`) and released, newest first,
    /// with the runtime. This is where a static facade keeps its state.
    template <class T>
    T& service() {
        if (T* found = findService<T>())
            return *found;
        if constexpr (std::is_base_of_v<Object, T>)
            return provide(make<T>());
        else
            return provide(std::make_shared<T>());
    }

    template <class T>
    T* findService() const {
        const size_t slot = slotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// Sets the run's `T`: an implementation of an interface, or a service that takes arguments.
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = instance.get();
        addService(slotOf<T>(), instance, object);
        return *instance;
    }

    RandomSource random;
    DeviceProfile device;
    std::filesystem::path saveFolder;

private:
    struct Timer {
        TimerId id;
        Millis due;
        Millis period;
        Callback<> callback;
    };
    struct Service {
        size_t slot;
        std::shared_ptr<void> instance;
        Object* object;
    };

    template <class T>
    static size_t slotOf() {
        static const size_t slot = newSlot();
        return slot;
    }
    static size_t newSlot();
    void addService(size_t slot, std::shared_ptr<void> instance, Object* object);

    TimerId addTimer(Millis delay, Millis period, const Callback<>& callback);
    bool runNext(Millis limit);
    void runTimer(std::vector<Timer>::iterator timer);
    void runFrame();
    void releaseKept();

    Runtime* previous;
    Millis startDate;
    Millis time;
    double framesPerSecond;
    Millis nextFrame;
    int64_t framesRun = 0;
    uint64_t timersMade = 0;
    std::vector<Timer> timers;
    CallbackList frameListeners[3];
    std::vector<std::shared_ptr<Object>> kept;
    std::vector<Service> services;
    std::vector<void*> slots;
};

/// The current runtime's clock, in whole milliseconds.
Millis now();

/// From the current runtime's source: uniform from 0 (inclusive) to 1 (exclusive).
double randomUnit();

/// The current runtime's `T`.
template <class T>
T& service() {
    return Runtime::current().service<T>();
}

} // namespace ks::inline platform
