/*
 * Looks up the chosen cursor by name and picks its due frame from the clock.
 */
#include "platform/host/Cursors.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace ks::inline platform {

Cursors& Cursors::current() {
    return service<Cursors>();
}

void Cursors::add(std::string name, CursorPictures pictures) {
    registered.insert_or_assign(std::move(name), std::move(pictures));
}

const CursorPictures* Cursors::pictures() const {
    const auto found = registered.find(chosen);
    return found != registered.end() && !found->second.frames.empty() ? &found->second : nullptr;
}

std::shared_ptr<BitmapData> Cursors::currentFrame() const {
    const CursorPictures* cursor = pictures();
    if (!cursor)
        return nullptr;
    // At 500 ms, 12 frames a second and 4 frames, this is 6 % 4, so frame 2. The divisor is never
    // zero, as pictures() gives null for an empty list.
    return cursor->frames[toUint32(now() / MILLIS_PER_SECOND * cursor->frameRate) % cursor->frames.size()];
}

} // namespace ks::inline platform
