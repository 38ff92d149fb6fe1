/*
 * Joins, prints and stores boxes, with one table of keys and members for both reading and writing,
 * so that the two cannot drift apart.
 */
#include "engine/dynamics/AABB.h"

#include "engine/dynamics/Bundle.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::engine {
namespace {

constexpr std::pair<const char*, double AABB::*> FIELDS[] = {
    {"x", &AABB::x}, {"y", &AABB::y}, {"width", &AABB::width}, {"height", &AABB::height}};

} // namespace

AABB AABB::unionWith(const AABB& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    // Spans of 0 to 10 and 5 to 25 give a left of 0 and a width of 25. A box without size still
    // counts as a point.
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

std::string AABB::toString() const {
    return fmt::format("{{x={},y={},width={},height={}}}", numberText(x), numberText(y), numberText(width),
                       numberText(height));
}

void AABB::serialize(Bundle& bundle) const {
    // Zeros are left out, and reading leaves a member alone when its key is missing, so a box is
    // restored by reading into one that is all zeros.
    for (const auto& [key, field] : FIELDS)
        if (this->*field != 0)
            bundle.putFloat(key, this->*field);
}

void AABB::deserialize(const Bundle& bundle) {
    for (const auto& [key, field] : FIELDS)
        bundle.read(key, this->*field);
}

} // namespace ks::engine
