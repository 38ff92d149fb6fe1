/*
 * Plays the recorded throws of every castle, with one test for each area. Each castle must first
 * stand untouched without a fault, and then its plays must prove its medals; both checks return a
 * text that is empty when nothing is wrong.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "debug/Debug.h"
#include "platform/core/Runtime.h"
#include "proof/Trial.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ks::castles {
namespace {

struct Area {
    const char* name;
    int castles;
};

class Proof : public testing::TestWithParam<Area> {};

TEST_P(Proof, EveryCastleStandsAndItsThrowsEarnEveryMedal) {
    Runtime runtime;
    loadLevels();
    for (int number = 0; number < GetParam().castles; ++number) {
        const std::string name = fmt::format("{}_{}", GetParam().name, number);
        const auto level = common::Global::levels().getLevel(name);
        // Ends the area's test here, as the lines below dereference the level.
        ASSERT_TRUE(level) << name;
        EXPECT_EQ(level->totalObjectives(), 3) << name;
        EXPECT_EQ(Trial(*level).faultWhenUntouched(), "") << name;
        EXPECT_EQ(faultOfProof(*level, readPlays(name)), "") << name;
        runtime.advanceFrames();
    }
    EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>{});
}

// Castles are numbered from 0, so 12 covers "snow_0" to "snow_11". A castle beyond the count would
// go untested, and a count too high fails on the missing level.
const Area AREAS[] = {{"grassland", 12}, {"swamp", 12},    {"snow", 12},    {"badland", 12}, {"desert", 12},
                      {"seaside", 12},   {"alpine", 12},   {"city", 12},    {"forest1", 13}, {"forest2", 13},
                      {"volcano1", 13},  {"volcano2", 13}, {"volcano3", 12}};

INSTANTIATE_TEST_SUITE_P(Areas, Proof, testing::ValuesIn(AREAS), [](const auto& each) { return each.param.name; });

} // namespace
} // namespace ks::castles
