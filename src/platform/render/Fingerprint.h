#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace ks::inline platform {

/// A running 64-bit hash of everything that decides how something looks. Pictures are cached under it, so a cache
/// needs no word from the objects when they change, and objects that look alike share one picture.
class Fingerprint {
public:
    template <typename... Parts>
    Fingerprint& add(const Parts&... parts) {
        (mix(bitsOf(parts)), ...);
        return *this;
    }

    std::uint64_t value() const { return state; }

private:
    template <typename T>
    static std::uint64_t bitsOf(const T& part) {
        if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<std::uint64_t>(static_cast<double>(part));
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::hash<std::string_view>{}(part);
        else if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<std::uintptr_t>(part);
        else
            return static_cast<std::uint64_t>(part);
    }

    void mix(std::uint64_t bits) {
        state = (state ^ bits ^ bits >> 32) * 0x9E3779B97F4A7C15;
        state ^= state >> 29;
    }

    std::uint64_t state = 0xCBF29CE484222325;
};

} // namespace ks::inline platform
