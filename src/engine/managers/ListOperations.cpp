/*
 * Checks a list position and puts both numbers in the error.
 */
#include "engine/managers/ListOperations.h"

#include "platform/core/Error.h"

#include <fmt/format.h>

namespace ks::engine {

void requireIndex(int index, int highest) {
    // A `highest` of -1, from an empty list, rejects every index.
    if (index < 0 || index > highest)
        throw RangeError(fmt::format("Index {} is not within range 0 - {}.", index, highest));
}

} // namespace ks::engine
