#pragma once

#include <string_view>

namespace ks::common {

/// The moments that an analytics service would hear of. The game ships without one, so nothing is recorded.
class Analytics {
public:
    void init() {}
    void play() {}
    void levelStart(std::string_view /*levelId*/) {}
    void levelRestart(std::string_view /*levelId*/) {}
    void levelReplay(std::string_view /*levelId*/) {}
    void levelWin(std::string_view /*levelId*/) {}
    void levelLoss(std::string_view /*levelId*/) {}
    void levelEnd(std::string_view /*levelId*/, int /*completedObjectives*/, int /*shots*/, int /*score*/) {}
};

} // namespace ks::common
