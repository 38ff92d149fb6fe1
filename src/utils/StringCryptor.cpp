/*
 * Stores a text as Base64 of its bytes behind a two-byte length, and gives it back by decoding and
 * skipping those two bytes.
 */
#include "utils/StringCryptor.h"

#include "platform/core/Error.h"
#include "utils/Base64.h"

namespace ks::utils {
namespace {

constexpr int LENGTH_BYTES = 2;
constexpr std::size_t MOST_BYTES = 0xFFFF;

} // namespace

std::string StringCryptor::value() const {
    const auto bytes = Base64::decode(encoded);
    return bytes.empty() ? std::string() : std::string(bytes.begin() + LENGTH_BYTES, bytes.end());
}

void StringCryptor::setValue(std::string_view text) {
    if (text.size() > MOST_BYTES)
        throw RangeError("A StringCryptor holds at most 65535 bytes.");
    std::vector<std::uint8_t> bytes(LENGTH_BYTES + text.size());
    // High byte first: a text of 300 bytes starts with 1 and 44, as 300 = 1 * 256 + 44.
    bytes[0] = static_cast<std::uint8_t>(text.size() >> 8);
    bytes[1] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + LENGTH_BYTES);
    encoded = Base64::encode(bytes);
}

} // namespace ks::utils
