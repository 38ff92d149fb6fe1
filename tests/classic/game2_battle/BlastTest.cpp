/*
 * Sets off one blast among three blocks and has them note how many bodies already carried a force
 * when they were struck. The base edition pushes each body right after striking it, which gives 0,
 * 1, 2; the expansion strikes them all before it pushes any, which gives 0, 0, 0. The same test
 * runs once for each edition.
 */
#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/physics/space/Space.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view FLAT_FIELD = R"({"n":"Field","c":[],"t":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
                                        R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                                        R"("l":["tg","mg","bg","wc","id"],"r":["rw","rb"],"o":1})";

/// Notes, as the blast strikes it, how many bodies of the level it has pushed already.
class WatchfulBlock : public GameBlock {
public:
    WatchfulBlock(GameContext& context, Game& level) : GameBlock(context, &level), level(level) {}

    void blowup(double factor, bool countAchievement) override {
        // Counted before the base class reacts. A body counts as pushed once its force is not
        // zero, so no step may run between the blast and the count.
        pushedBefore = static_cast<int>(
            std::ranges::count_if(level.blocks, [](const auto& block) { return block->f.x != 0 || block->f.y != 0; }));
        GameBlock::blowup(factor, countAchievement);
    }

    Game& level;
    // Stays at -1 if the blast never strikes the block, which matches no expected value.
    int pushedBefore = -1;
};

struct BlastCase {
    const ModuleEdition* edition;
    /// Of the bodies, in the order of the level, how many the blast had pushed when it struck each.
    std::vector<int> pushedBefore;
};

class Game2Blast : public testing::TestWithParam<BlastCase> {};

TEST_P(Game2Blast, StrikesAndPushesInTheOrderOfTheEdition) {
    Runtime runtime;
    const auto context = make<GameContext>(*GetParam().edition);
    context->makesPictures = false;
    auto game = Stage::current().addChild(make<Game>(context));
    game->init("Field", FLAT_FIELD);

    std::vector<std::shared_ptr<WatchfulBlock>> watched;
    // The blast at (1650, 600) has all three within 100: they lie 50, 50 and 80 away. They are
    // added in this order, not from left to right, and this order is the one compared.
    for (const char* entry : {"bws,1600,600,1,1,0", "bss,1700,600,1,1,0", "bws,1650,520,1,1,90"}) {
        auto block = make<WatchfulBlock>(*context, *game);
        ASSERT_TRUE(block->create(*CastleEntry::parse(entry, context->rules), *game->space));
        game->addGameBlock(block);
        watched.push_back(block);
    }
    game->explode({1650, 600}, 100, 1500000);

    std::vector<int> pushedBefore;
    for (const auto& block : watched) {
        pushedBefore.push_back(block->pushedBefore);
        // No frame has run since the blast, so the forces are still there to be read.
        EXPECT_TRUE(block->f.x != 0 || block->f.y != 0) << "every body is pushed in the end";
    }
    EXPECT_EQ(pushedBefore, GetParam().pushedBefore);
    destroyAndReset(game);
    context->destroy();
}

INSTANTIATE_TEST_SUITE_P(Editions, Game2Blast,
                         testing::Values(BlastCase{&KPS2, {0, 1, 2}}, BlastCase{&KPS2BZ, {0, 0, 0}}),
                         [](const auto& info) { return info.param.edition == &KPS2 ? "Base" : "Expansion"; });

} // namespace
} // namespace ks::classic::game2
