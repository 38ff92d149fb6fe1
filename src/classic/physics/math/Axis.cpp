/*
 * Formats an edge line as text, its normal written x:y before the distance.
 */
#include "classic/physics/math/Axis.h"

#include "platform/core/Numbers.h"

namespace ks::classic::physics {

std::string Axis::toString() const {
    return "Axis= " + numberText(n.x) + ":" + numberText(n.y) + " d=" + numberText(d);
}

} // namespace ks::classic::physics
