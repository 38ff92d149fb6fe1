#pragma once

#include <cstdint>
#include <functional>

namespace ks::inline platform {

/// The application's source of chance, owned by the `Runtime`. A seed gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : state(seed) {}

    void reseed(uint64_t seed) { state = seed; }

    /// Uniform from 0 (inclusive) to 1 (exclusive).
    double next();

    /// Takes the numbers from `source` instead, until it is replaced by an empty function.
    void script(std::function<double()> source) { scripted = std::move(source); }

private:
    uint64_t state;
    std::function<double()> scripted;
};

} // namespace ks::inline platform
