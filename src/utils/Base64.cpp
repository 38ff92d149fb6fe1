/*
 * Converts between bytes and Base64 text, three bytes to four characters, through one table of
 * digit values. The lower-case pair works on plain text, with a decoder that collects bits and
 * gives out a byte whenever eight are ready. The capitalised pair adds line breaks and a decoder
 * that collects whole groups of four.
 */
#include "utils/Base64.h"

#include <algorithm>
#include <array>

namespace ks::utils {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr std::size_t LINE_LENGTH = 76;
constexpr int NOT_IN_ALPHABET = -1;

constexpr auto DIGIT_VALUES = [] {
    std::array<int, 256> values{};
    values.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return values;
}();

int digitValue(char c) {
    // The cast keeps the index between 0 and 255 where char is signed.
    return DIGIT_VALUES[static_cast<unsigned char>(c)];
}

// Expects exactly four characters. Padding counts as zero bits, and each "=" in the last two
// places drops its byte: "TQ==" gives 0x4D0000, of which only 0x4D is kept.
void appendGroup(std::vector<std::uint8_t>& bytes, std::string_view group) {
    std::uint32_t bits = 0;
    for (const char c : group)
        bits = bits << 6 | static_cast<std::uint32_t>(std::max(digitValue(c), 0));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 16));
    if (group[2] != PADDING)
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    if (group[3] != PADDING)
        bytes.push_back(static_cast<std::uint8_t>(bits));
}

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < count ? bytes[start + i] : 0u);
        // A group of n bytes fills n + 1 digits and the rest is padding, so the single byte 0x4D
        // becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? ALPHABET[bits >> (18 - 6 * i) & 63] : PADDING;
    }
    return text;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int pendingBits = 0;
    for (const char c : text) {
        const int value = digitValue(c);
        if (value == NOT_IN_ALPHABET)
            break;
        // Old bits shifted out at the top have been written already. At the end, fewer than eight
        // left over are dropped: "TQ" holds 12 bits, giving one byte and four spare.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pendingBits));
        }
    }
    return bytes;
}

std::string Base64::Encode(std::span<const std::uint8_t> bytes, bool lineBreaks) {
    std::string text = encode(bytes);
    if (!lineBreaks)
        return text;
    std::string lines;
    for (std::size_t start = 0; start < text.size(); start += LINE_LENGTH) {
        lines.append(text, start, LINE_LENGTH);
        // Every full line gets a break, even the last: 76 characters end with one, while 80 have a
        // single break inside.
        if (start + LINE_LENGTH <= text.size())
            lines += '\n';
    }
    return lines;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::string group;
    for (const char c : text) {
        // Padding has no digit value, so it is let in by name to complete its group.
        if (c == PADDING || digitValue(c) != NOT_IN_ALPHABET)
            group += c;
        if (group.size() == 4) {
            appendGroup(bytes, group);
            group.clear();
        }
    }
    return bytes;
}

bool Base64::isWhitespace(char c) {
    return std::string_view(" \t\r\n\f").find(c) != std::string_view::npos;
}

} // namespace ks::utils
