#pragma once

#include "engine/dynamics/WeakRef.h"
#include "platform/core/Time.h"

namespace ks::engine {

class Kernel;

/// One input device of a kernel. The `InputManager` owns it and polls it once a frame.
class Input : public Object {
public:
    static constexpr unsigned NO_ID = ~0u;

    virtual void init(Kernel& kernel);
    /// Only an active input takes events from its device.
    virtual void activate() { _isActive = true; }
    virtual void deactivate() { _isActive = false; }
    /// Forgets whatever is held or latched.
    virtual void reset() {}
    virtual void update(Millis /*dt*/) {}

    bool isActive() const { return _isActive; }
    unsigned id() const { return _id; }
    /// Works only once.
    void setID(unsigned id);

protected:
    void tearDown() override { _kernel = nullptr; }

    WeakRef<Kernel> _kernel;

private:
    unsigned _id = NO_ID;
    bool _isActive = false;
};

} // namespace ks::engine
