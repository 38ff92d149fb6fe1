#pragma once

namespace ks::common {

/// The game's version, which every save records.
struct Version {
    static constexpr int Major = 0;
    static constexpr int Minor = 5;
    static constexpr int Build = 201;
};

} // namespace ks::common
