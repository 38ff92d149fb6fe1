#pragma once

namespace ks::games {

/// The exceptions that a few campaign levels make to the rules.
struct LevelTuning {
    /// `levelIndex` counts over the campaign, forest and volcano tables.
    static LevelTuning ofLevel(int levelIndex);

    /// Each block survives the first contact that would break it, and each character its first crush.
    bool saveOnce = false;
    /// How far beyond its radius an exploding block passes on its conditions, as a factor.
    double conditionReach = 1;
};

} // namespace ks::games
