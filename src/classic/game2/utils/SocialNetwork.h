#pragma once

#include <string_view>

namespace ks::inline platform {
class Library;
}

namespace ks::classic::game2 {

/// Opens a social site's sharing page in the player's browser, filled in and ready to post.
/// The sites' addresses are among the links of the library.
struct SocialNetwork {
    static void twitter(const Library& library, std::string_view text, std::string_view url);
    static void facebook(const Library& library, std::string_view title, std::string_view url);
};

} // namespace ks::classic::game2
