#pragma once

#include <compare>
#include <string>

namespace ks::shares {

/// Names one list of shared castles, in the online service's words.
struct Listing {
    /// "mostviewed", "mostrated", "latest", "user" or "friends".
    std::string category;
    /// "daily", "weekly" or "alltime" for the first two, none for the third, "shares" or "likes" for the last two.
    std::string subCategory;

    auto operator<=>(const Listing&) const = default;
};

} // namespace ks::shares
