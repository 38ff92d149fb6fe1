/*
 * Checks the seeded generator against fixed sequences of rolls and flips, and checks what seeding
 * does to the stored seed.
 */
#include "math/Random.h"

#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::test {
using math::Random;

TEST(Random, TheGamesSeedGivesItsKnownSequence) {
    Random random(12345678);
    for (const int roll : {2, 5, 1, 1, 6})
        EXPECT_EQ(random.nextIntRange(1, 6), roll);
    random.setSeed(12345678);
    for (const bool flip : {false, true, false, false, true})
        EXPECT_EQ(random.nextBoolean(), flip);
}

TEST(Random, SeedingDiscardsOneStepAndDefaultsToTheClock) {
    // Seeding already multiplies once by 16807, so -5 is stored as -84035.
    EXPECT_EQ(Random(-5).seed(), -5 * 16807);
    EXPECT_EQ(Random(2147483646 / 7).seed(), 0);
    // Supplies the clock, which stands still between the two constructions.
    Runtime runtime;
    EXPECT_EQ(Random().seed(), Random(static_cast<int>(runtime.now())).seed());
}

} // namespace ks::test
