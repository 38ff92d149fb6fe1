/*
 * Gives static access to the scheduler that `service<CallScheduler>()` returns, and keeps no state
 * of its own. Pending calls and the pause therefore belong to that scheduler and are shared by the
 * code that goes through here.
 */
#pragma once

#include "utils/CallScheduler.h"

namespace ks::utils {

/// The `CallScheduler` of the shell and of Keepsmash Wandrel. A classic game uses that of its context instead.
struct Caller {
    static CallScheduler& scheduler() { return service<CallScheduler>(); }

    static void addCall(Millis delay, const Callback<>& function, unsigned loops = 1) {
        scheduler().addCall(delay, function, loops);
    }
    // `type_identity_t` keeps the callback out of deduction, so `Args` come from the tuple alone
    // and a braced `{this, &Hud::say}` can still convert.
    template <class... Args>
    static void addCall(Millis delay, const std::type_identity_t<Callback<Args...>>& function,
                        std::tuple<Args...> arguments, unsigned loops = 1) {
        scheduler().addCall(delay, function, std::move(arguments), loops);
    }
    static void addFrameCall(unsigned frames, const Callback<>& function, unsigned loops = 1) {
        scheduler().addFrameCall(frames, function, loops);
    }

    static bool isCalling(const AnyCallback& function) { return scheduler().isCalling(function); }
    static bool isCalling(const Callback<>& function) { return scheduler().isCalling(function); }
    static void removeCall(const AnyCallback& function) { scheduler().removeCall(function); }
    static void removeCall(const Callback<>& function) { scheduler().removeCall(function); }
    // Drops the calls of every user of this scheduler, and also lifts a pause if its
    // `removeAllResumes` is set.
    static void removeAllCalls() { scheduler().removeAllCalls(); }
    static void pauseAllCalls() { scheduler().pauseAllCalls(); }
    static void resumeAllCalls() { scheduler().resumeAllCalls(); }
};

} // namespace ks::utils
