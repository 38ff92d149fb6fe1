#pragma once

#include "engine/dynamics/Bundle.h"

#include <deque>

namespace ks::editors {

/// The snapshots of a scene that undo and redo move between, newest first. A value.
class History {
public:
    using Stack = std::deque<engine::BundlePtr>;
    static constexpr std::size_t MOST_SNAPSHOTS = 50;

    /// Drops the oldest beyond the limit, and everything that could be redone.
    void record(engine::BundlePtr snapshot);
    // These trade the present scene for a stored one. The stack must not be empty.
    engine::BundlePtr undo(engine::BundlePtr present) { return trade(undos, redos, std::move(present)); }
    engine::BundlePtr redo(engine::BundlePtr present) { return trade(redos, undos, std::move(present)); }

    const Stack& undoStack() const { return undos; }
    const Stack& redoStack() const { return redos; }

private:
    static engine::BundlePtr trade(Stack& from, Stack& to, engine::BundlePtr present);

    Stack undos;
    Stack redos;
};

} // namespace ks::editors
