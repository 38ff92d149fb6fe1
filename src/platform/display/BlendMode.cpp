/*
 * Looks a blend mode up in a fixed table by comparing the names one after another. Case counts,
 * and an unknown or empty name gives no value.
 */
#include "platform/display/BlendMode.h"

#include <utility>

namespace ks::inline platform {

std::optional<BlendMode> blendModeNamed(std::string_view name) {
    using enum BlendMode;
    constexpr std::pair<std::string_view, BlendMode> MODES[] = {
        {"normal", Normal}, {"layer", Layer},     {"add", Add},     {"subtract", Subtract}, {"multiply", Multiply},
        {"screen", Screen}, {"overlay", Overlay}, {"alpha", Alpha}, {"erase", Erase}};
    for (const auto& [known, mode] : MODES)
        if (known == name)
            return mode;
    return std::nullopt;
}

} // namespace ks::inline platform
