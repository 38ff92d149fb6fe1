/*
 * Ends an object's life in one pass: the first `destroy()` tears it down, and repeated or nested
 * calls return at once.
 */
#include "platform/core/Object.h"

#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"

namespace ks::inline platform {

Object::~Object() = default;

void Object::destroy() {
    if (isDestroyed())
        return;
    const std::shared_ptr<Object> self = shared_from_this();
    Runtime::keepUntilFrameEnds(self);
    life = Life::TearingDown;
    // Marks the object inert even when `tearDown()` throws.
    const ScopeExit finish([this] { life = Life::Inert; });
    tearDown();
}

} // namespace ks::inline platform
