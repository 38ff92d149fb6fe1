#pragma once

#include "platform/core/Runtime.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

namespace ks::utils {

/// Calls functions after a delay in milliseconds or frames. The shell's is behind `Caller`; each classic edition's
/// context owns another. A call ends with its callback's owner, and functions may add and remove calls as they run.
class CallScheduler : public Object {
public:
    struct Options {
        /// Look at the clock every millisecond, rather than once a frame.
        bool ticksOnTimer = false;
        /// During its last run a call no longer counts for `isCalling`.
        bool removesBeforeCalling = false;
        bool removeAllResumes = true;
    };

    /// As a number of loops.
    static constexpr unsigned FOR_EVER = 0;

    CallScheduler() = default;
    explicit CallScheduler(Options options) : options(options) {}

    /// Calls at the first tick at or after the delay, and never from inside `addCall`. Late ticks are not made up.
    void addCall(Millis delay, const Callback<>& function, unsigned loops = 1);
    void addFrameCall(unsigned frames, const Callback<>& function, unsigned loops = 1);

    /// Unlike a lambda, a method with stored arguments can be cancelled by name:
    ///
    ///     addCall(500, {this, &Hud::say}, std::tuple(3));      removeCall(Callback<int>{this, &Hud::say});
    template <class... Args>
    void addCall(Millis delay, const std::type_identity_t<Callback<Args...>>& function, std::tuple<Args...> arguments,
                 unsigned loops = 1) {
        add({.func = function, .run = withArguments(function, arguments), .maxTime = delay, .maxLoops = loops});
    }

    bool isCalling(const AnyCallback& function) const;
    bool isCalling(const Callback<>& function) const { return isCalling(static_cast<const AnyCallback&>(function)); }
    /// Removes every pending call of that function.
    void removeCall(const AnyCallback& function);
    void removeCall(const Callback<>& function) { removeCall(static_cast<const AnyCallback&>(function)); }
    void removeAllCalls();

    /// Frames stop counting. Delays in milliseconds run on, and fire after the resume.
    void pauseAllCalls() { paused = true; }
    void resumeAllCalls() { paused = false; }

protected:
    void tearDown() override { removeAllCalls(); }

private:
    struct Call {
        AnyCallback func;
        Callback<> run;
        double maxTime = 0;
        unsigned maxLoops = 1;
        bool useFrames = false;
        double last = 0;
        unsigned loops = 0;
        bool removed = false;
    };

    template <class... Args>
    static Callback<> withArguments(const Callback<Args...>& function, const std::tuple<Args...>& arguments) {
        return unowned([function, arguments] { std::apply(function, arguments); });
    }

    void add(Call call);
    double reading(const Call& call) const { return call.useFrames ? frameCount : now(); }
    void tick();
    void fire(Call& call);
    void setTicking(bool wanted);

    Options options;
    std::vector<std::shared_ptr<Call>> calls;
    double frameCount = 0;
    bool paused = false;
    bool ticking = false;
    TimerId timer{};
};

} // namespace ks::utils
