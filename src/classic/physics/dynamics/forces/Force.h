#pragma once

namespace ks::classic::physics {

/// A force that lasts: its space evaluates it at the start of every physics step, and keeps it alive.
class Force {
public:
    virtual ~Force() = default;

    /// Applies the force, usually through `Forces`.
    virtual void eval() = 0;

    bool active = true;
    /// Links of the space's force list.
    Force* next = nullptr;
    Force* prev = nullptr;
};

} // namespace ks::classic::physics
