#pragma once

#include "platform/core/Time.h"

namespace ks::engine {

/// When it is on, stores the real time that its scope took.
class ProfilerScope {
public:
    ProfilerScope(bool on, Millis& result) : _result(on ? &result : nullptr), _start(on ? wallClock() : 0) {}
    ProfilerScope(const ProfilerScope&) = delete;
    ProfilerScope& operator=(const ProfilerScope&) = delete;

    ~ProfilerScope() {
        if (_result)
            *_result = wallClock() - _start;
    }

private:
    Millis* _result;
    Millis _start;
};

} // namespace ks::engine
