#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ks::utils {

/// Castle codes come from other players, and a few kilobytes can inflate to gigabytes. Real ones stay below a megabyte.
constexpr std::size_t MOST_INFLATED_BYTES = std::size_t{32} * 1024 * 1024;

std::vector<std::uint8_t> zlibCompress(std::span<const std::uint8_t> bytes);

/// None for anything but a whole, sound zlib stream of at most `MOST_INFLATED_BYTES`.
std::optional<std::vector<std::uint8_t>> zlibUncompress(std::span<const std::uint8_t> stream);

/// The same two for raw DEFLATE, without zlib's header and checksum.
std::vector<std::uint8_t> rawDeflate(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> rawInflate(std::span<const std::uint8_t> stream);

} // namespace ks::utils
