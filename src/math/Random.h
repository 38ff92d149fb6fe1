#pragma once

#include <cstdint>
#include <limits>

namespace ks::math {

/// A seeded generator, so that a level draws the same numbers on every run. Every draw advances it once.
///
/// Its modulus is not prime and its periods are short (330 draws from the game's seed), so never draw in a loop until
/// some value comes up.
class Random {
public:
    /// Stands for "take the seed from the clock".
    static constexpr std::int32_t CLOCK_SEED = std::numeric_limits<std::int32_t>::max();

    explicit Random(std::int32_t seed = CLOCK_SEED);

    /// Starts the sequence of `seed` again; its first step is discarded.
    void setSeed(std::int32_t seed);
    std::int32_t seed() const { return state; }

    std::int32_t nextInt() { return next(); }
    /// Both bounds included.
    int nextIntRange(double min, double max);
    bool nextBoolean();
    /// From 0 up to but not including 1.
    double nextDouble();
    double nextDoubleRange(double min, double max);

protected:
    std::int32_t next();

private:
    std::int32_t state = 0;
};

} // namespace ks::math
