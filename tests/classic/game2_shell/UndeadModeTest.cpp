#include "Session.h"

#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/core/undead/ZombieSheets.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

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

/// Longer than the market takes to fade in.
constexpr int FADE_FRAMES = 20;
/// Longer than a jolt of the field takes to settle.
constexpr int JOLT_FRAMES = 8;
constexpr int JOLTS = 4;

class UndeadDayEnd : public Session {
protected:
    void startFirstDay() {
        launch(KPS2BZ);
        choose("undead_btn");
        choose("continue_btn");
        ASSERT_TRUE(drive::shows("DAY 1"));
    }

    void resumeAt(int dayNumber) {
        launchWith(KPS2BZ, Value::record({{"hasUndeadSave", true},
                                          {"undeadDay", dayNumber},
                                          {"undeadProjectiles", Value::list({"rw"})}}));
        main->services().context->makesPictures = false;
        choose("undead_btn");
        choose("nextDay_btn");
        ASSERT_TRUE(drive::shows(fmt::format("DAY {}", dayNumber)));
    }

    UndeadGame& day() const { return dynamic_cast<UndeadGame&>(*navigator().screen()); }

    std::vector<std::shared_ptr<Zombie>> zombies() const {
        std::vector<std::shared_ptr<Zombie>> found;
        for (const auto& block : day().blocks)
            if (auto zombie = std::dynamic_pointer_cast<Zombie>(block))
                found.push_back(std::move(zombie));
        return found;
    }

    /// Puts each zombie that comes at the trebuchet, or kills it, until the day is over.
    void endTheDay(bool arrive) {
        ASSERT_TRUE(drive::waitUntil(
            [&] {
                if (day().state() == Level::State::Ended)
                    return true;
                for (const auto& zombie : zombies())
                    if (arrive)
                        zombie->p.x = day().trebuchet->x();
                    else
                        zombie->kill();
                return false;
            },
            300'000));
    }

    /// Where the root puts its popups and its screens, the index of the child that holds the object.
    int layerOf(const DisplayObject& object) const {
        const DisplayObject* holder = &object;
        while (holder->parent() != main.get())
            holder = holder->parent();
        return main->getChildIndex(holder);
    }
};

// The notice of an achievement earned in a day's last moments is still up when the day ends, and the market that
// opens then must not bury it under its dimming and its awning.
TEST_F(UndeadDayEnd, AnAchievementNoticeStaysAboveTheMarketThatTheDaysEndOpens) {
    ASSERT_NO_FATAL_FAILURE(startFirstDay());
    main->services().context->makesPictures = false;
    main->services().popups->showAchievement("NOBODY MOVE!", "Misfire a projectile.", 1'000'000);
    ASSERT_NO_FATAL_FAILURE(endTheDay(false));
    drive::wait(320);
    ASSERT_EQ(popup(), "UndeadMarketPopup");
    const auto notice = drive::find("=NOBODY MOVE!");
    const auto market = drive::find("nextDay_btn");
    ASSERT_TRUE(notice && market);
    EXPECT_GT(layerOf(*notice), layerOf(*market));
}

// The day that has ended stays paused, but there is nothing to resume: the word stays out of sight over the field, and
// under the popup that follows while it fades in, until the next day starts.
TEST_F(UndeadDayEnd, PausedIsOutOfSightFromTheDaysEndUntilTheNextDayStarts) {
    const struct {
        const char* end;
        bool lost;
        const char* popup;
    } cases[] = {
        {"won", false, "UndeadMarketPopup"},
        {"lost", true, "GameOverPopup"},
    };
    for (const auto& [end, lost, expectedPopup] : cases) {
        SCOPED_TRACE(end);
        ASSERT_NO_FATAL_FAILURE(resumeAt(2));
        ASSERT_NO_FATAL_FAILURE(endTheDay(lost));
        std::vector<int> framesSayingPaused;
        for (int frame = 0; frame < FADE_FRAMES; ++frame) {
            EXPECT_TRUE(day().isPaused());
            if (drive::find("paused_txt"))
                framesSayingPaused.push_back(frame);
            drive::waitFrames();
        }
        EXPECT_EQ(framesSayingPaused, std::vector<int>{});
        EXPECT_EQ(popup(), expectedPopup);

        choose(lost ? "replay_btn" : "nextDay_btn");
        if (lost)
            choose("nextDay_btn");
        ASSERT_TRUE(drive::shows(fmt::format("DAY {}", lost ? 2 : 3)));
        choose("menu_btn");
        EXPECT_TRUE(drive::find("paused_txt")) << "a day under way says that it is paused";
        choose("no_btn");
        EXPECT_FALSE(drive::find("paused_txt"));
    }
}

// A jolt moves the field and its strip inside the screen's frame; what comes into view at each edge is more of the
// sky, the scenery and the strip, never the bare screen.
TEST_F(UndeadDayEnd, AJoltOfTheFieldLeavesNoEdgeOfTheScreenBare) {
    ASSERT_NO_FATAL_FAILURE(startFirstDay());
    const Rectangle screen = KPS2Globals::screenArea;
    const auto bareEdgePixels = [&] {
        BitmapData picture(toInt32(screen.width), toInt32(screen.height), true, 0);
        picture.draw(*main);
        int bare = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (const int y : {0, picture.height() - 1})
                bare += picture.getPixel32(x, y) >> 24 != 0xFF;
        for (int y = 0; y < picture.height(); ++y)
            for (const int x : {0, picture.width() - 1})
                bare += picture.getPixel32(x, y) >> 24 != 0xFF;
        return bare;
    };
    ASSERT_EQ(bareEdgePixels(), 0) << "at rest";

    // Arrivals jolt the field by the most; each jolt goes a way of its own.
    std::vector<std::string> bareFrames;
    for (int jolt = 0; jolt < JOLTS; ++jolt) {
        ASSERT_TRUE(drive::waitUntil([&] { return !zombies().empty(); }));
        zombies().front()->p.x = day().trebuchet->x();
        drive::waitFrames();
        for (int frame = 0; frame < JOLT_FRAMES; ++frame) {
            if (const int bare = bareEdgePixels())
                bareFrames.push_back(fmt::format("jolt {}, frame {}: {} pixels", jolt, frame, bare));
            drive::waitFrames();
        }
    }
    EXPECT_EQ(bareFrames, std::vector<std::string>{});
}

} // namespace
} // namespace ks::test
