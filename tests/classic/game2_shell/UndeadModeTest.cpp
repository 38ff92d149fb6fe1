#include "Session.h"

#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/core/undead/ZombieSheets.h"
#include "classic/game2/enums/CharacterMaterial.h"

#include <algorithm>
#include <functional>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using drive::shows;

class Game2Undead : public Session {
protected:
    void resumeAt(int dayNumber) {
        launchWith(KPS2BZ, Value::record({{"hasUndeadSave", true},
                                          {"undeadDay", dayNumber},
                                          {"undeadGold", 12000},
                                          {"undeadProjectiles", Value::list({"rw"})}}));
        main->services().context->makesPictures = false;
        choose("undead_btn");
    }

    UndeadGame& day() const { return dynamic_cast<UndeadGame&>(*navigator().screen()); }

    /// Kills every zombie that comes, and keeps the purse at that amount.
    void surviveWith(unsigned gold) {
        ASSERT_TRUE(drive::waitUntil(
            [&] {
                if (state() != AppState::UNDEAD || !popup().empty())
                    return true;
                for (const auto& block : std::vector(day().blocks))
                    if (const auto zombie = std::dynamic_pointer_cast<Zombie>(block))
                        zombie->kill();
                day().gold = gold;
                return false;
            },
            300'000));
        drive::wait(320);
    }
};

TEST_F(Game2Undead, AWonDayOpensTheMarketAndIsResumedThere) {
    launch(KPS2BZ);
    choose("undead_btn");
    choose("continue_btn");
    EXPECT_TRUE(shows("DAY 1"));
    surviveWith(700);
    EXPECT_FALSE(drive::find("buy1")) << "too dear";
    choose("buy0");
    EXPECT_TRUE(drive::find("=350") && drive::find("pur0") && !drive::find("buy0"));

    launch(KPS2BZ);
    EXPECT_EQ(record().undeadGold, 350u);
    EXPECT_EQ(record().undeadProjectiles, (std::vector<std::string>{"rw", "rs"}));
    choose("undead_btn");
    choose("nextDay_btn");
    EXPECT_TRUE(shows("DAY 2"));
    EXPECT_TRUE(drive::waitUntil([&] { return !day().blocks.empty(); }));
}

TEST_F(Game2Undead, TheTenthDayEndsTheMode) {
    resumeAt(10);
    choose("nextDay_btn");
    surviveWith(5);
    EXPECT_EQ(state(), AppState::UNDEAD_END);
    EXPECT_EQ(stored()["undeadDay"], Value(11));
    EXPECT_EQ(heard("KPS2BZ_braaaiins,1"), 1);
    choose("continue_btn");
    choose("undead_btn");
    choose("yes_btn");
    EXPECT_EQ(state(), AppState::UNDEAD_INTRO);
    EXPECT_EQ(stored()["undeadDay"], Value(1));
    EXPECT_EQ(stored()["hasBeatUndead"], Value(false));
}

// A won day holds the delayed calls back until the next one starts, so a notice earned as a day ends stays over the
// market for as long as the player shops there. Nothing of the sign, its swallow tails included, meets it.
TEST_F(Game2Undead, TheMarketSignStaysInSightBesideAnAchievementNotice) {
    resumeAt(4);
    ASSERT_EQ(popup(), "UndeadMarketPopup");
    main->services().popups->showAchievement("Nobody Move!", "Misfire a projectile.", 120);
    const auto sign = drive::find("sign_mc");
    const auto name = drive::find("=Nobody Move!");
    ASSERT_TRUE(sign && name);
    EXPECT_FALSE(sign->getBounds(nullptr).intersects(name->parent()->getBounds(nullptr)));
}

// The finished day under the market is paused, but says nothing of it, rather than the words showing through the
// dimming around the market: there is no day to resume until the next one starts.
TEST_F(Game2Undead, TheMarketHidesThePausedDayBeneathIt) {
    launch(KPS2BZ);
    choose("undead_btn");
    choose("continue_btn");
    surviveWith(700);
    ASSERT_EQ(popup(), "UndeadMarketPopup");
    EXPECT_TRUE(day().isPaused());
    EXPECT_FALSE(drive::find("paused_txt"));
}

TEST_F(Game2Undead, StayingReturnsToWhateverTheQuestionReplaced) {
    const auto askAndStay = [&] {
        drive::key("Back");
        EXPECT_EQ(popup(), "YesNoPopup");
        choose("no_btn");
    };
    resumeAt(4);
    askAndStay();
    EXPECT_EQ(popup(), "UndeadMarketPopup");
    choose("nextDay_btn");
    ASSERT_TRUE(drive::waitUntil([&] { return popup() == "GameOverPopup"; }, 200'000));
    askAndStay();
    EXPECT_EQ(popup(), "GameOverPopup");

    choose("replay_btn");
    EXPECT_TRUE(shows("12,000"));
    choose("nextDay_btn");
    EXPECT_TRUE(shows("DAY 4"));
    askAndStay();
    EXPECT_FALSE(day().isPaused());
    drive::key("Back");
    EXPECT_EQ(state(), AppState::MENU);
}

// Drawing a kind's walk takes longer than a frame, so entering the mode has them drawn one at a time before they are
// needed; and again those that a day left early took along with its delayed calls. Staying in the menu draws none,
// which might otherwise go on in another game.
TEST_F(Game2Undead, TheZombiesAreDrawnAheadOfTheirDay) {
    const auto drawn = [&] {
        const ZombieSheets& sheets = main->services().context->zombieSheets();
        return std::ranges::count_if(CharacterMaterial::characters,
                                     [&](std::string_view person) { return sheets.hasZombieSpriteSheet(person); });
    };
    launchWith(KPS2BZ, Value::record({{"hasBeatUndead", true}}));
    choose("undead_btn");
    choose("no_btn");
    drive::wait(2300);
    EXPECT_EQ(drawn(), 0);

    launchWith(KPS2BZ, Value::record({{"hasBeatUndead", false}}));
    choose("undead_btn");
    choose("continue_btn");
    ASSERT_TRUE(shows("DAY 1"));
    drive::key("Back");
    drive::key("Back");
    ASSERT_EQ(state(), AppState::MENU);
    const auto early = drawn();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, std::ssize(CharacterMaterial::characters));

    choose("undead_btn");
    ASSERT_TRUE(shows("DAY 1"));
    drive::wait(2300);
    EXPECT_EQ(drawn(), std::ssize(CharacterMaterial::characters));
}

// Leaving the mode gives the delayed calls back, however it is left: a new province's castles pop up on the map as
// they should, and the first click on one opens it.
TEST_F(Game2Undead, EveryWayOutLeavesTheMapAnsweringTheFirstClick) {
    const auto waitForDefeat = [&] {
        choose("nextDay_btn");
        ASSERT_TRUE(drive::waitUntil([&] { return popup() == "GameOverPopup"; }, 200'000));
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } cases[] = {
        {"back key in the market, then Yes",
         [] {
             drive::key("Back");
             choose("yes_btn");
         }},
        {"menu button in a day, then Yes",
         [] {
             choose("nextDay_btn");
             choose("menu_btn");
             choose("yes_btn");
         }},
        {"back key twice in mid-swing",
         [] {
             choose("nextDay_btn");
             drive::click(Point{500, 250});
             drive::wait(400);
             drive::key("Back");
             drive::key("Back");
         }},
        {"OK after a lost day",
         [&] {
             waitForDefeat();
             choose("ok_btn");
         }},
        {"back key twice over a lost day",
         [&] {
             waitForDefeat();
             drive::key("Back");
             drive::key("Back");
         }},
    };
    for (const auto& [way, leave] : cases) {
        SCOPED_TRACE(way);
        Value saved = finishedCampaign(KPS2BZ, 0);
        saved.set("provincesUnlocked", 1);
        saved.set("hasUndeadSave", true);
        saved.set("undeadDay", 2);
        saved.set("undeadProjectiles", Value::list({"rw"}));
        launchWith(KPS2BZ, saved);
        choose("undead_btn");
        ASSERT_EQ(popup(), "UndeadMarketPopup");
        leave();
        drive::wait(320);
        ASSERT_EQ(state(), AppState::MENU);
        choose("continue_btn");
        ASSERT_NO_FATAL_FAILURE(enterCastle(0, 0, 3));
    }
}

} // namespace
} // namespace ks::test
