#pragma once

#include "classic/physics/util/IntrusiveList.h"

#include <cstdint>
#include <vector>

namespace ks::classic::physics {

class RigidBody;

/// Puts to sleep, and wakes, whole islands: bodies that touch one another. Static bodies part islands, and joints
/// do not join them. Part of a space.
class Islands {
public:
    /// Sends to sleep each island whose bodies are all ready.
    void sleepReady(const IntrusiveList<RigidBody>& bodies);
    void wake(RigidBody& body, uint32_t stamp);

private:
    /// Gathers the seed's island; false when something in it must stay awake.
    bool gather(RigidBody& seed);

    std::vector<RigidBody*> island;
    std::vector<RigidBody*> toVisit;
    std::vector<RigidBody*> toWake;
};

} // namespace ks::classic::physics
