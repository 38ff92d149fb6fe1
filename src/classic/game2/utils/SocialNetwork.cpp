/*
 * Builds the path and query of a sharing page from percent-encoded texts, and opens it through the
 * library's link for that site.
 */
#include "classic/game2/utils/SocialNetwork.h"

#include "game/Links.h"

#include <fmt/format.h>
#include <string>

namespace ks::classic::game2 {

std::string SocialNetwork::encoded(std::string_view value) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    std::string text;
    // Works byte by byte, so a UTF-8 "é" becomes %C3%A9, and "&" becomes %26 and cannot end a
    // parameter early.
    for (const char byte : value) {
        if (UNRESERVED.find(byte) != std::string_view::npos)
            text += byte;
        else
            text += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return text;
}

std::string SocialNetwork::twitterPath(std::string_view text, std::string_view url) {
    // The %20 is an encoded space between text and address.
    return fmt::format("/home/?status={}%20{}", encoded(text), encoded(url));
}

std::string SocialNetwork::facebookPath(std::string_view title, std::string_view url) {
    return fmt::format("/share.php?u={}&t={}", encoded(url), encoded(title));
}

void SocialNetwork::twitter(const Library& library, std::string_view text, std::string_view url) {
    game::Links::open(library, "twitter", twitterPath(text, url));
}

void SocialNetwork::facebook(const Library& library, std::string_view title, std::string_view url) {
    game::Links::open(library, "facebook", facebookPath(title, url));
}

} // namespace ks::classic::game2
