#pragma once

#include <string_view>

namespace ks::classic::game2 {

/// The moments that a web analytics service would hear of. The game ships without one, so nothing is recorded.
struct Analytics {
    static void view() {}
    static void play() {}
    static void customMetric(std::string_view /*name*/) {}
    static void levelCounterMetric(std::string_view /*name*/, std::string_view /*level*/) {}
};

} // namespace ks::classic::game2
