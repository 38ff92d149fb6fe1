#include "platform/core/RandomSource.h"

namespace ks::inline platform {

double RandomSource::next() {
    if (scripted)
        return scripted();
    // A counter with an odd stride, scrambled; its top 53 bits fill a double's mantissa.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

} // namespace ks::inline platform
