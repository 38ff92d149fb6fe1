/*
 * Formats a box as one line of text, in the field order l, b, r, t.
 */
#include "classic/physics/shapes/AABB.h"

#include "platform/core/Numbers.h"

namespace ks::classic::physics {

std::string AABB::toString() const {
    return "l=" + numberText(l) + " b=" + numberText(b) + " r=" + numberText(r) + " t=" + numberText(t);
}

} // namespace ks::classic::physics
