/*
 * Gives each castle of both campaigns a fresh Trial, once left untouched and once with its
 * recorded throws, and checks on each campaign's first castle that a short throw earns no gold.
 */
#include "classic/module/ModuleEdition.h"
#include "platform/core/Runtime.h"
#include "proof/Campaign.h"
#include "proof/Trial.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2::proof;

class Game2Castles : public testing::TestWithParam<const ModuleEdition*> {
protected:
    // Set in the constructor, so the rate holds before a test body builds its first Trial.
    Game2Castles() { runtime.setFrameRate(48); }

    Runtime runtime;
};

TEST_P(Game2Castles, StandWhenLeftAlone) {
    // EXPECT lets the loop go on, so one run names every castle with faults.
    for (const CampaignCastle& castle : campaignOf(*GetParam()))
        EXPECT_EQ(Trial(castle).faultsAtRest(), "") << castle.id();
}

TEST_P(Game2Castles, GiveGoldToTheirRecordedThrows) {
    for (const CampaignCastle& castle : campaignOf(*GetParam()))
        EXPECT_TRUE(Trial(castle).earnsGold(recordedPlay(castle))) << castle.id();
}

TEST_P(Game2Castles, GiveNoGoldToAThrowThatFallsShort) {
    EXPECT_FALSE(Trial(campaignOf(*GetParam()).front()).earnsGold({{.projectile = "rw", .swing = 35}}));
}

INSTANTIATE_TEST_SUITE_P(, Game2Castles, testing::Values(&KPS2, &KPS2BZ),
                         [](const auto& info) { return info.param->isExpansion ? "Expansion" : "Base"; });

} // namespace
} // namespace ks::test
