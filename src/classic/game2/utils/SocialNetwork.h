#pragma once

#include <string>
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

    /// What follows the site's address.
    static std::string twitterPath(std::string_view text, std::string_view url);
    static std::string facebookPath(std::string_view title, std::string_view url);
    /// A text as it may stand in an address's query.
    static std::string encoded(std::string_view value);
};

} // namespace ks::classic::game2
