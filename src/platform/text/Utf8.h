#pragma once

#include <string>
#include <string_view>

/// Walking through UTF-8 text. Positions count bytes; only `cleaned` takes text that may be invalid.
namespace ks::inline platform::utf8 {

/// `text` with invalid bytes replaced and every kind of line ending made '\n'.
std::string cleaned(std::string_view text);
/// The replacement character for a number that is no character.
std::string encoded(char32_t character);
char32_t characterAt(std::string_view text, std::size_t position);
std::size_t length(std::string_view text);
/// Both stop at the ends of the text.
std::size_t next(std::string_view text, std::size_t position);
std::size_t previous(std::string_view text, std::size_t position);
/// The position of the character number `index`, or the end of the text.
std::size_t positionOf(std::string_view text, std::size_t index);

/// The text in 16-bit units, with a character beyond the first 65,536 as a pair of surrogates.
std::u16string units(std::string_view text);
/// Lower case by Unicode's default mapping, which may change the length.
std::string lowerCase(std::string_view text);

} // namespace ks::inline platform::utf8
