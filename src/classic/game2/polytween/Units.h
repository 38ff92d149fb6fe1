#pragma once

#include <cstdint>
#include <limits>

namespace ks::classic::game2::polytween {

/// Particle time, in whole milliseconds.
using Ms = std::uint32_t;

/// The life of something that does not expire by time.
inline constexpr Ms ENDLESS = std::numeric_limits<Ms>::max();

/// Marks an optional number of a template as not given.
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

} // namespace ks::classic::game2::polytween
