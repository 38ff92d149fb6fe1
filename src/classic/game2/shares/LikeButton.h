#pragma once

#include <string>

namespace ks::inline platform {
class MovieClip;
class OnlineService;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// Rates a shared castle, and dims the popup's like button so that it cannot do so again.
void spendLike(MovieClip& popup, OnlineService& vzi, const std::string& shareID);

} // namespace ks::classic::game2
