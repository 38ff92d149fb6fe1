/*
 * Stores a number as the Base64 of its four float bytes, highest byte first. setValue and value
 * must agree on that order, which shifts fix regardless of the machine's own.
 */
#include "utils/DigitCryptor.h"

#include "platform/core/Numbers.h"
#include "utils/Base64.h"

#include <array>
#include <bit>
#include <limits>

namespace ks::utils {

static_assert(std::numeric_limits<float>::is_iec559, "numbers beyond the range of a float must become infinite");

double DigitCryptor::value() const {
    std::uint32_t bits = 0;
    for (const std::uint8_t byte : Base64::decode(encoded))
        bits = bits << 8 | byte;
    return std::bit_cast<float>(bits);
}

void DigitCryptor::setValue(double number) {
    // The cast rounds to single precision, so 0.1 reads back as about 0.100000001. The number 1
    // has the bits 0x3F800000 and is stored as 3F 80 00 00.
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(number));
    std::array<std::uint8_t, sizeof bits> bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
    encoded = Base64::encode(bytes);
}

std::string DigitCryptor::toString() const {
    return numberText(value());
}

} // namespace ks::utils
