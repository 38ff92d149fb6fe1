#pragma once

#include <cstdint>

namespace ks::classic::game2::polytween {

/// The particles' own fast random numbers, a 32-bit xorshift. The engine owns it and shares it with its systems.
class Random {
public:
    static constexpr double MAX_RATIO = 1.0 / 4294967295.0;

    Random() { generateSeed(); }
    explicit Random(std::uint32_t seed) : seed(seed) {}

    /// Takes a new state from the application's random source.
    void generateSeed();

    /// From 0 to 1, both included.
    double fastRandom();
    double range(double lo, double hi) { return lo + fastRandom() * (hi - lo); }
    /// Cut toward zero, and `hi` + 1 for a draw of exactly 1.
    int rangeInt(int lo, int hi);
    bool boolean() { return fastRandom() < 0.5; }

    std::uint32_t seed = 0;
};

/// The place `draw`, from 0 to 1, between `value` - `range` and `value` + `range`. A range of NaN counts as none.
double spread(double value, double range, double draw);

} // namespace ks::classic::game2::polytween
