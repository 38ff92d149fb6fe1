/*
 * Plays whole castles rather than single blocks: they must stand when left alone, replay
 * identically and be winnable. Castles loaded from a code replace the fixture's level through
 * level.emplace(), so every trial starts from an untouched state. Results are then read from the
 * score, the surviving blocks or a fingerprint of the kernel.
 */
#include "common/campaign/Levels.h"
#include "engine/assets/Assets.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/simulation/Yard.h"
#include "games/support/Castles.h"
#include "sound/SoundEngine.h"

namespace ks::games {

using Castles = Yard;

TEST_F(Castles, AnUntouchedCastleStandsForThirtySeconds) {
    for (const char* id : {"town", "spire", "furniture", "citadel"}) {
        level.emplace(*test::castleCode(id));
        // Holding the blocks by shared pointer lets a destroyed one still be named in the failure
        // message.
        std::vector<std::pair<std::shared_ptr<Block>, Point>> placed;
        for (const auto& block : blocks())
            placed.emplace_back(block, block->body.position());
        run(30);
        EXPECT_EQ(player().score(), 0) << id;
        for (const auto& [block, start] : placed) {
            ASSERT_FALSE(block->isDead()) << id << ": the " << block->prettyName << " at " << start.x;
            ASSERT_LT((block->body.position() - start).length(), 5) << id << ": " << block->targetname();
        }
        for (const auto& cannon : kernel().entityManager->findAll<BlockCannon>())
            EXPECT_TRUE(cannon->isLoaded()) << id;
    }
}

TEST_F(Castles, TheTestCastleIsLaidOutInPostsBeamsAndArches) {
    kernel().createTestLevel(0, GROUND, 2, 3);
    EXPECT_EQ(blocks("iron_wall").size(), 5u);
    EXPECT_EQ(blocks("stone_wall").size(), 3u);
    ASSERT_EQ(blocks("stone_arch").size(), 2u);
    // The indices rely on blocks() returning blocks in the order they were laid out.
    EXPECT_EQ(Point(blocks("stone_arch")[1]->x, blocks("stone_arch")[1]->y), Point(150, GROUND - 230));
    EXPECT_EQ(blocks("stone_wall")[2]->x, 190);
}

// Each of the 12 kinds is thrown twice with the same aim, and both runs must end in the same
// fingerprint.
TEST_F(Castles, EveryKindOfShotPlaysOutTheSameWayTwiceWithAllItsSounds) {
    const auto code = test::castleCode("timber_yard");
    for (int ammunition = 0; ammunition < 12; ++ammunition) {
        std::string outcomes[2];
        for (std::string& outcome : outcomes) {
            level.emplace(*code);
            ASSERT_TRUE(level->play({ammunition, 90, 39}));
            run(10);
            outcome = test::fingerprint(kernel());
        }
        EXPECT_EQ(outcomes[0], outcomes[1]) << player().selectedProjectile().targetname;
        EXPECT_GT(player().score(), 0) << player().selectedProjectile().targetname;
    }
    // Checked after all the throws, so it covers the sounds of every kind.
    EXPECT_EQ(sound::SoundEngine::instance().missingSounds(), std::set<std::string>());
}

TEST_F(Castles, TheFirstLevelFallsToAlmostAnyThrowThatReachesIt) {
    common::Levels levels;
    levels.addFromCSV(engine::Assets::CampaignLevelsCSV.text());
    int hits = 0, wins = 0;
    for (unsigned swing = 24; swing <= 44; ++swing) {
        level.emplace(*levels.getLevel("grassland_0"));
        ASSERT_TRUE(level->play({0, 90, swing}));
        level->settle(600);
        hits += player().score() > 0;
        wins += level->won();
    }
    // Without this minimum the next check would pass even if no throw hit: 0 >= -1. That one lets
    // a single scoring throw fail to win.
    EXPECT_GE(wins, 5);
    EXPECT_GE(wins, hits - 1);
}

} // namespace ks::games
