#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ks::classic::game2 {

struct Achievement {
    enum class Kind {
        Plain,
        /// Its description is withheld.
        Hidden,
        /// Never counted and never listed.
        Ignored,
    };

    std::string_view name;
    std::string_view desc;
    /// How often its event has to happen.
    int target = 1;
    Kind kind = Kind::Plain;
};

/// An edition's achievements. Their numbers are places in the save record, so the order never changes.
struct AchievementTable {
    static constexpr int total = 24;

    std::array<Achievement, total> entries;
    std::string_view medalPrefix;
    /// The list shows how far each count has come, and describes a hidden achievement once it is earned.
    bool showsProgress;

    /// The numbers of those that the root gives. Those of the levels are in `Edition::feats`.
    int crushedAll, goldOnAll, sharedCastle, playedSharedCastle;
    std::optional<int> beatUndead;
};

extern const AchievementTable BASE_ACHIEVEMENTS;
extern const AchievementTable BONANZO_ACHIEVEMENTS;

} // namespace ks::classic::game2
