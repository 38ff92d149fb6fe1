#pragma once

namespace ks::classic::game2 {

/// The multiplier of the gold for kills in quick succession.
class Combo {
public:
    /// Once a frame, before anything dies in it.
    void tick() {
        if (comboTime == 0)
            combo = 1;
        else
            --comboTime;
    }

    /// Counts a kill, and gives the multiplier for it.
    unsigned countKill() {
        if (comboTime > 0)
            ++combo;
        comboTime = MAX_COMBO_FRAMES;
        return combo;
    }

private:
    static constexpr unsigned MAX_COMBO_FRAMES = 120;

    unsigned comboTime = 0;
    unsigned combo = 1;
};

} // namespace ks::classic::game2
