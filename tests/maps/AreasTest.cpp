/*
 * Plays the shipped campaign from its first area to its last through the map's own buttons, and
 * checks that the manifest's clips can be made. Each win must open the next castle, and each
 * finished area names the one that follows.
 */
#include "MapFixture.h"
#include "engine/assets/ClipAsset.h"
#include "engine/managers/AssetManager.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using ShippedAreas = MapFixture;

TEST_F(ShippedAreas, OneChainLeadsThroughEveryCastleAndEachCanBeClickedInItsTurn) {
    const std::pair<const char*, int> chain[] = {{"grassland", 12}, {"swamp", 12},   {"snow", 12},     {"badland", 12},
                                                 {"desert", 12},    {"seaside", 12}, {"alpine", 12},   {"city", 12},
                                                 {"forest1", 13},   {"forest2", 13}, {"volcano1", 13}, {"volcano2", 13},
                                                 {"volcano3", 12}};
    EXPECT_EQ(Global::mapsData().totalMaps(), 16);

    std::string next = "grassland";
    for (const auto& [name, castles] : chain) {
        ASSERT_EQ(next, name);
        const auto row = Global::mapsData().getMap(name);
        open(row->parent);
        drive::click(name);
        ASSERT_EQ(area(), name);
        ASSERT_EQ(row->totalLevels(), castles);

        for (int n = 0; n < castles; ++n) {
            const std::string id = fmt::format("{}_{}", name, n);
            // For 12 castles the half is 6: up to castle 6 the last castle must still be locked,
            // and from castle 7 on it may be open. This is checked before the win, which may
            // unlock more.
            EXPECT_TRUE(n > castles / 2 || node(castles - 1).locked()) << "a short cut after " << id;
            drive::click(castle(n));
            drive::wait(200);
            drive::click("play_btn");
            ASSERT_EQ(sent.back(), fmt::format("{} {}", name, id));
            drive::click("close_btn");
            win(id);
        }
        // The first area that this one unlocks is carried into the next round, where it must match
        // the table's next name.
        next = row->mapsToUnlock.at(0).value();
        Global::mapsData().unlockMap(next);
    }
    EXPECT_EQ(next, "");
}

TEST_F(ShippedAreas, EveryClipOfTheManifestCanBeMade) {
    open("campaign");
    int made = 0;
    engine::AssetManager& assets = *map->curMap()->kernel->assetManager;
    ASSERT_TRUE(assets.loadAllAssets());
    for (const auto& asset : assets.assets())
        if (auto* clips = dynamic_cast<engine::ClipAsset*>(asset.get()))
            made += clips->create()->width() > 0;
    // The sum is 95. A clip without width adds nothing to the count, so a blank one fails the test
    // as a missing one does.
    constexpr int BACKGROUNDS = 24, CASTLES = 5, PARTS = 65, AVATARS = 1;
    EXPECT_EQ(made, BACKGROUNDS + CASTLES + PARTS + AVATARS);
}

} // namespace
} // namespace ks::test
