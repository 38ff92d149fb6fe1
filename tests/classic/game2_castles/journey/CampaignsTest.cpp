/*
 * Plays both campaigns from the new-game button to the ending, using pointer and key input. For
 * each castle the test finds its button on the map, opens the level and replays the recorded
 * throws through a gunner that clicks the on-screen controls; it must then be on the map again, or
 * on the ending after the last. The helpers look up the root on the stage at each call and keep no
 * pointer to it, so they need an open module.
 */
#include "classic/game2/GameContext.h"
#include "classic/game2/Main.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/enums/Levels.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/display/Stage.h"
#include "proof/Campaign.h"
#include "proof/Gunner.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using proof::CampaignCastle;

constexpr Millis FADE = 400, MAP_ARRIVAL = 1500;

/// Works the level's controls with the pointer.
class PointerGunner : public proof::Gunner {
public:
    using Gunner::Gunner;

    // Loading is only a click on btn00, so the section holding projectile 0 is turned into reach
    // first, and the wait comes between the turn and that click.
    void chooseLog() {
        awaitFirstTurn();
        reachFor(0);
        drive::wait(FADE);
        load(0);
    }

private:
    static void tap(const drive::Spot& spot) {
        drive::press(spot);
        drive::release();
    }

    void press() override { tap({200, 200}); }
    // Button names carry two digits: index 3 is btn03.
    void load(int index) override { tap(fmt::format("btn{:02}", index)); }
    void detonate() override { tap("detonate_btn"); }

    // The signed distance between the two sections gives direction and count: from section 3 to
    // section 1 it is -2, so rotateLeft_btn is clicked twice, and 0 clicks nothing. Both
    // projectiles must have a group, because the result of groupOf is dereferenced directly.
    void reachFor(int index) override {
        const auto& catalogue = game.context().rules.projectileMaterial().projectiles;
        const auto sectionOf = [&](int i) { return static_cast<int>(*ProjectileMaterial::groupOf(catalogue.at(i))); };
        const int turns = sectionOf(index) - sectionOf(game.context().curProjectileIndex);
        for (int turn = 0; turn < std::abs(turns); ++turn)
            drive::click(turns > 0 ? "rotateRight_btn" : "rotateLeft_btn");
    }
};

// Searches depth first, testing a child before its descendants, and gives nullptr when no Main
// lies below the parent.
std::shared_ptr<game2::Main> findRoot(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (auto root = std::dynamic_pointer_cast<game2::Main>(child))
            return root;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (auto root = findRoot(*container))
                return root;
    }
    return nullptr;
}

class Game2Campaigns : public Journey, public testing::WithParamInterface<const ModuleEdition*> {
protected:
    static Navigator& navigator() { return *findRoot(Stage::current())->services().navigator; }
    // The cast to a reference throws when the current screen is not a Game, so this may be called
    // only while a level is shown.
    static std::shared_ptr<Game> level() { return shared(&dynamic_cast<Game&>(*navigator().screen())); }
    static bool hasPopup() { return findRoot(Stage::current())->services().popups->hasPopup(); }

    static void choose(const drive::Spot& button) {
        drive::click(button);
        drive::wait(FADE);
    }

    static void enter(const CampaignCastle& castle) {
        drive::wait(MAP_ARRIVAL);
        while (hasPopup())
            choose("continue_btn");

        const auto& layout = findRoot(Stage::current())->services().context->rules.campaign;
        // Turns the campaign-wide province into a region and a province within it. If regions 0
        // and 1 held 3 and 4 provinces, province 5 would become province 2 of region 1. The castle
        // button below uses the reduced number.
        unsigned region = 0, province = castle.province;
        while (province >= layout.provincesPerRegion[region])
            province -= layout.provincesPerRegion[region++];
        if (!drive::shows(Levels::getRegionName(region))) {
            choose(fmt::format("world_mc.region{}_mc", region));
            drive::wait(MAP_ARRIVAL);
        }
        choose(fmt::format("province{}_mc.castle{}_btn", province, castle.dizero));
    }

    static void crush(const CampaignCastle& castle) {
        auto game = level();
        ASSERT_EQ(game->dizeroName, castle.name);
        ASSERT_EQ(*game->dizeroCode.projectiles, *castle.code.projectiles);
        // A level may open with a popup instead of going straight into play, so either one ends
        // the wait.
        ASSERT_TRUE(drive::waitUntil([&] { return game->state() == Level::State::Playing || hasPopup(); }));
        if (hasPopup()) {
            drive::wait(FADE);
            choose("ok_btn");
        }

        // The weight that a level opens with leaves a trace in the rig, and throws are recorded after the log's.
        PointerGunner(*game).chooseLog();
        drive::key("R");
        // Fetched again because the restart may have put another Game on the screen.
        game = level();

        PointerGunner gunner(*game);
        for (const proof::Throw& shot : proof::recordedPlay(castle))
            gunner.take(shot);
        ASSERT_TRUE(gunner.hasWon());
        ASSERT_TRUE(drive::waitUntil(hasPopup));
        drive::wait(FADE);
        choose("ok_btn");
    }
};

TEST_P(Game2Campaigns, ArePlayedFromANewGameToTheGoldenEnding) {
    const ModuleEdition& edition = *GetParam();
    const auto castles = proof::campaignOf(edition);
    restart();
    drive::open(edition.isExpansion ? "module Keepsmash2BZ" : "module Keepsmash2");
    ASSERT_TRUE(drive::waitUntil([] { return drive::find("newGame_btn") != nullptr; }));
    drive::wait(FADE);
    choose("newGame_btn");
    while (navigator().state() == AppState::INTRO)
        choose("continue_btn");

    for (const CampaignCastle& castle : castles) {
        SCOPED_TRACE(castle.id());
        ASSERT_EQ(navigator().state(), AppState::MAP);
        enter(castle);
        // An ASSERT inside crush returns from crush alone; without this wrapper the loop would go
        // on to the next castle from a broken state.
        ASSERT_NO_FATAL_FAILURE(crush(castle));
    }

    constexpr int GOLDEN_ENDING = 2;
    ASSERT_EQ(navigator().state(), AppState::END);
    EXPECT_EQ(dynamic_cast<MovieClip&>(*navigator().screen()).currentFrame(), GOLDEN_ENDING);
}

INSTANTIATE_TEST_SUITE_P(, Game2Campaigns, testing::Values(&KPS2, &KPS2BZ),
                         [](const auto& info) { return info.param->isExpansion ? "Expansion" : "Base"; });

} // namespace
} // namespace ks::test
