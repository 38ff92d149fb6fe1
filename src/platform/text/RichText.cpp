/*
 * Turns plain text or simple HTML into clean text with style spans. The reader does all its work
 * in its constructor, taking a tag, an entity or a single byte off the front of `rest` until
 * nothing is left. Style tags keep a stack of open styles, and each change of that stack first
 * closes the span written so far, which keeps spans in order and apart.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ks::inline platform {
namespace {

constexpr std::pair<std::string_view, char32_t> NAMED_ENTITIES[] = {{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                                    {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
// Counts the '&' and the ';' too: "&#1114111;" just fits.
constexpr std::size_t LONGEST_ENTITY = 10;
constexpr std::uint32_t LARGEST_SIZE = 127;

// Digits are read up to the first other character, so "12px" gives 12; no digits, a sign or an
// overflow gives none.
std::optional<std::uint32_t> leadingNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ec != std::errc{})
        return std::nullopt;
    return number;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    for (const auto& [known, character] : NAMED_ENTITIES)
        if (name == known)
            return character;
    if (name.starts_with("#x"))
        return leadingNumber(name.substr(2), 16);
    if (name.starts_with('#'))
        return leadingNumber(name.substr(1), 10);
    return std::nullopt;
}

std::optional<std::uint32_t> numericAttribute(std::string_view tag, std::string_view name, int base) {
    const std::size_t at = tag.find(name);
    if (at == tag.npos)
        return std::nullopt;
    // Skips to the value, so `color="#ff8000"` is read from "ff8000". With nothing after the name
    // the search gives `npos`, which `substr` would throw on without the `min`.
    std::string_view value = tag.substr(std::min(tag.find_first_not_of("= '\"#", at + name.size()), tag.size()));
    if (value.starts_with("0x"))
        value.remove_prefix(2);
    return leadingNumber(value, base);
}

class HtmlReader {
public:
    explicit HtmlReader(std::string_view html) : rest(html) {
        while (!rest.empty())
            if (!readTag() && !readEntity()) {
                result.text += rest.front();
                rest.remove_prefix(1);
            }
        endSpan();
    }

    RichText result;

private:
    bool readEntity() {
        const std::size_t end = rest.starts_with('&') ? rest.substr(0, LONGEST_ENTITY).find(';') : rest.npos;
        const auto character = end == rest.npos ? std::nullopt : entityNamed(rest.substr(1, end - 1));
        if (!character)
            return false;
        // Goes straight to the result and is not read again: "&amp;lt;" becomes the text "&lt;".
        result.text += utf8::encoded(*character);
        rest.remove_prefix(end + 1);
        return true;
    }

    bool readTag() {
        // A second '<' before any '>' means that this one is text: in "<<b>" the first stays and
        // "<b>" is read next.
        const std::size_t end = rest.starts_with('<') ? rest.find_first_of("<>", 1) : rest.npos;
        if (end == rest.npos || rest[end] != '>' ||
            !(rest[1] == '/' || std::isalpha(static_cast<unsigned char>(rest[1]))))
            return false;
        std::string tag(rest.substr(1, end - 1));
        for (char& letter : tag)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // Must come before `apply`, which looks at `rest` to see whether anything follows the tag.
        rest.remove_prefix(end + 1);
        apply(tag);
        return true;
    }

    void apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing);
        const std::string_view name = tag.substr(0, tag.find_first_of(" /"));
        // A paragraph's end breaks the line only when more input follows: "<p>a</p><p>b</p>" gives
        // "a\nb".
        if (name == "br" || (name == "p" && closing && !rest.empty()))
            result.text += '\n';
        if (name != "b" && name != "i" && name != "u" && name != "font")
            return;

        endSpan();
        if (closing) {
            if (!open.empty())
                open.pop_back();
            return;
        }
        // Starts from the enclosing style, so nested tags add up and a missing attribute keeps the
        // outer value.
        TextSpan style = open.empty() ? TextSpan{} : open.back();
        style.bold |= name == "b";
        style.italic |= name == "i";
        style.underline |= name == "u";
        if (const auto color = numericAttribute(tag, "color", 16))
            style.color = *color & 0xFFFFFF;
        if (const auto size = numericAttribute(tag, "size", 10))
            style.size = std::clamp(*size, 1u, LARGEST_SIZE);
        open.push_back(style);
    }

    // For "a<b>b<i>c</i></b>" this records bytes 1 to 2 as bold and 2 to 3 as bold italic; the
    // last tag finds no new text and adds nothing.
    void endSpan() {
        if (!open.empty() && spanBegin < result.text.size()) {
            TextSpan& span = result.spans.emplace_back(open.back());
            span.begin = spanBegin;
            span.end = result.text.size();
        }
        spanBegin = result.text.size();
    }

    std::string_view rest;
    std::vector<TextSpan> open;
    std::size_t spanBegin = 0;
};

} // namespace

RichText RichText::plain(std::string_view text) {
    return {utf8::cleaned(text), {}};
}

RichText RichText::fromHtml(std::string_view html) {
    return HtmlReader(utf8::cleaned(html)).result;
}

} // namespace ks::inline platform
