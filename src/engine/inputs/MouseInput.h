#pragma once

#include "engine/inputs/Input.h"

namespace ks::engine {

/// The questions that game code asks of a mouse. This base has no device, and reports nothing.
class MouseInput : public Input {
public:
    virtual bool isDown() const { return false; }
    virtual bool isUp() const { return false; }
    // These are true once for each press or release.
    virtual bool isDownOnce() { return false; }
    virtual bool isUpOnce() { return false; }

    virtual double x() const { return 0; }
    virtual double y() const { return 0; }
    virtual double wheelDelta() const { return 0; }
};

} // namespace ks::engine
