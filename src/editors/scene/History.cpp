/*
 * Keeps undo and redo snapshots in two stacks with the newest in front.
 */
#include "editors/scene/History.h"

namespace ks::editors {

void History::record(engine::BundlePtr snapshot) {
    undos.push_front(std::move(snapshot));
    // Cuts from the back, where the oldest are: a 51st snapshot pushes out the first.
    if (undos.size() > MOST_SNAPSHOTS)
        undos.resize(MOST_SNAPSHOTS);
    redos.clear();
}

engine::BundlePtr History::trade(Stack& from, Stack& to, engine::BundlePtr present) {
    engine::BundlePtr taken = std::move(from.front());
    from.pop_front();
    to.push_front(std::move(present));
    return taken;
}

} // namespace ks::editors
