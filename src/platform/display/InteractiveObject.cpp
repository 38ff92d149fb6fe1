/*
 * Offers the object itself as target where it covers the point.
 */
#include "platform/display/InteractiveObject.h"

namespace ks::inline platform {

InteractiveObject* InteractiveObject::pick(Point point) {
    return takesMouse && covers(point) ? this : nullptr;
}

} // namespace ks::inline platform
