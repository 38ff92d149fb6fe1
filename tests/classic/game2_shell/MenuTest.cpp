/*
 * Covers what surrounds play: the menu and its links, saving and logging in, the achievements, and
 * the way in through preloader, intro and logos. Most tests launch an edition on a prepared
 * record, act on the screen, and compare popups, stored values and the events heard outside.
 * Online tests attach a fake service and restart the current state so that the menu meets it.
 * Achievement tests start from a counter just below its goal, as this saves playing up to it.
 */
#include "Session.h"

#include "classic/game2/core/Game.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/menus/Logos.h"
#include "classic/game2/menus/PreloaderKPS2BZ.h"
#include "classic/game2/progress/Achievements.h"
#include "platform/display/Stage.h"
#include "support/FakeOnlineService.h"

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using drive::shows;
using drive::wait;

using Game2Menu = Session;
using Game2Achievements = Session;
using Game2Opening = Session;

Value counters(size_t length, size_t id, int count) {
    // The list holds zeros apart from one counter. Its length matters, since a list of the wrong
    // length is not taken over at launch.
    Value list = Value::list(Value::List(length, 0));
    list.set(id, count);
    return Value::record({{"achievements", list}, {"hasSave", true}});
}

TEST_F(Game2Menu, ThreeVisitsStartUpOnceAndEachHaveAMenu) {
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        launch(*edition);
        choose("exit_btn");
        // The first visit was the launch above, so the exit count matches the visit. That also
        // shows that the back key pressed while away leaves a second time in neither edition.
        for (int visit = 2; visit <= 3; ++visit) {
            wait(400);
            EXPECT_FALSE(navigator().screen() || hears("MainMenuSnd"));
            drive::key("Back");
            // Another rate is set as if something else had run meanwhile. Coming back has to
            // restore 48.
            Stage::current().setFrameRate(30);
            reenter();
            EXPECT_TRUE(drive::find("newGame_btn") && hears("MainMenuSnd"));
            EXPECT_EQ(Stage::current().frameRate(), 48);
            drive::key("Back");
            EXPECT_EQ(heard(edition->exitEvent.name), visit);
        }
        EXPECT_EQ(heard("GETGAMEQUALITY"), 1);
        EXPECT_EQ(main->services().context->quality, GameQuality::High);
    }
}

TEST_F(Game2Menu, ANewCampaignKeepsWhatAResetErases) {
    Value earlier = finishedCampaign(KPS2BZ, 2);
    earlier.set("savedDizeros", Value::list({hutCode()}));
    launchWith(KPS2BZ, earlier);
    choose("newGame_btn");
    // Declining must leave the record as it was, which is checked before the same question is
    // accepted.
    choose("no_btn");
    EXPECT_EQ(stored()["provincesUnlocked"], Value(6));
    choose("newGame_btn");
    choose("yes_btn");
    EXPECT_EQ(stored()["dizeroThrows"][4].toJson(), "[0,0,0,0,0,0,0,0]");
    // A new campaign clears the throws but keeps the castles the player has saved.
    EXPECT_EQ(stored()["savedDizeros"].size(), 1u);

    launch(KPS2BZ);
    EXPECT_FALSE(drive::find("continueOverlay_mc"));
    choose("resetSaves_btn");
    choose("yes_btn");
    EXPECT_TRUE(drive::find("continueOverlay_mc"));
    // The overlay alone could come from memory. A new launch reads the store and shows that the
    // reset reached it.
    launch(KPS2BZ);
    EXPECT_EQ(stored().size(), 0u);
}

TEST_F(Game2Menu, EveryLinkIsKnownAndOnlyTheExpansionTriesToShare) {
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        launch(*edition);
        for (const char* link :
             {"playMoreGames_btn", "kps_btn", "kpsbz_btn", "iPhone_btn", "facebook_btn", "twitter_btn", "rss_btn",
              edition->isExpansion ? "android_btn" : "iPad_btn", "donate_btn", "donate_btn"})
            choose(link);
        // No popup may be left over from the links, or it would lie over the buttons used next.
        EXPECT_EQ(popup(), "");
        drive::move("exit_btn");
        wait(250);
        EXPECT_TRUE(shows("HELLO         Back to Game Select Menu"));
        EXPECT_EQ(drive::find("rollOverPanel_mc")->x(), 230);
        choose("dadivurAvodoz_btn");
        EXPECT_EQ(shows("An error occured loading the Dadivu'r Avodoz."), edition->isExpansion);
    }
}

TEST_F(Game2Menu, ADamagedRecordIsPlayable) {
    // The store sets aside a copy like this one, but the online service's record is taken as it comes.
    launch(KPS2BZ);
    FakeOnlineService& service = goOnline();
    service.loggedIn = false;
    service.userData[""] = Value::fromJson(R"({"hasSave":true,"provincesUnlocked":1e30,"dizeroThrows":[7,[-2,"x",3]],
        "achievements":"many","savedDizeros":[1,"a"],"undeadDay":0,"undeadGold":-5})");
    // The menu is entered again with the service attached but logged out, so the record is taken
    // over by the login itself.
    navigator().restartState();
    service.showLogin({});
    wait(100);
    // Bad parts are dropped one by one and the rest is kept: the number among the saved castles
    // goes and "a" stays, and a day of 0 becomes 1.
    EXPECT_EQ(record().savedDizeros, std::vector<std::string>{"a"});
    EXPECT_EQ(record().undeadDay, 1u);
    choose("continue_btn");
    // The huge number of unlocked provinces still lets the last castle be entered.
    enterCastle(4, 0, 7);
    crush(2);
    // The row [-2, "x", 3] keeps its 3 in place, has 0 for the two bad values and is filled up to
    // eight castles.
    EXPECT_EQ(stored()["dizeroThrows"][1].toJson(), "[0,0,3,0,0,0,0,0]");
    EXPECT_EQ(stored()["dizeroThrows"][4][7], Value(2));
}

TEST_F(Game2Menu, LoggingInTakesTheOnlineRecordOrElseTheLocalOne) {
    for (const bool hasOnlineRecord : {true, false}) {
        // The local record is marked by a value the online one lacks, so 7 or 0 afterwards tells
        // which of the two was taken.
        launchWith(KPS2BZ, Value::record({{"undeadGold", 7}}));
        FakeOnlineService& service = goOnline();
        service.loggedIn = false;
        service.userData[""] = hasOnlineRecord ? finishedCampaign(KPS2BZ, 1) : Value::record();
        navigator().restartState();
        EXPECT_EQ(service.calls.back(), "showLoginStatus 432 136");
        service.showLogin({});
        wait(100);
        EXPECT_EQ(frameOf("savePanel_mc"), 2);
        EXPECT_EQ(!drive::find("continueOverlay_mc"), hasOnlineRecord);
        EXPECT_EQ(record().undeadGold, hasOnlineRecord ? 0u : 7u);
        // Whichever record won, the next save must bring the service and the local store to the
        // same content.
        main->services().saves->save();
        EXPECT_EQ(service.userData[""], stored());
    }
}

TEST_F(Game2Achievements, TheFirstPassShowsAndSavesAndEveryPassReports) {
    // The counter starts at 8 and the goal is 10, so the first win stays silent and the second
    // passes.
    launchWith(KPS2BZ, counters(24, 4, 8));
    const auto win = [&] { main->services().context->report(Feat::WonWithOnlyLogs); };
    win();
    EXPECT_FALSE(shows("I'm a Lumberjack"));
    win();
    EXPECT_TRUE(shows("I'm a Lumberjack"));
    EXPECT_EQ(stored()["achievements"][4], Value(10));
    EXPECT_EQ(popup(), "") << "a notice is no popup";
    // The notice needs time to leave, or the next check would find the old one still showing.
    drive::waitFrames(135);
    win();
    EXPECT_FALSE(shows("I'm a Lumberjack"));
    // The third win shows nothing but reports again, so the service can catch up on a report it
    // missed.
    EXPECT_EQ(heard("KPS2BZ_im_a_lumberjack,1"), 2);

    // A passed achievement is reported at launch too. In the launch after this one the list has 25
    // entries where 24 are expected, so the 10 in it counts for nothing.
    launch(KPS2BZ);
    EXPECT_EQ(heard("KPS2BZ_im_a_lumberjack,1"), 1);
    launchWith(KPS2BZ, counters(25, 4, 10));
    EXPECT_EQ(heard("KPS2BZ_im_a_lumberjack,1"), 0);
}

TEST_F(Game2Achievements, ABaseDetonationCountsTheClickAndTheBomb) {
    launchWith(KPS2, counters(24, 1, 0));
    navigator().setCurDizero("Test", R"({"c":["king,550,640,1,1,0"],"r":["rrb"],"o":1})");
    navigator().play(AppState::EDITOR);
    Game& level = game();
    // The camera has to come to rest first, as the clicks that follow are meant for play.
    ASSERT_TRUE(drive::waitUntil([&] { return !level.camera().isCameraMoving(); }));
    drive::click("rotateRight_btn");
    drive::waitFrames(20);
    drive::click("btn10");
    for (const int frames : {5, 90}) {
        drive::press({200, 200});
        drive::release();
        drive::waitFrames(frames);
    }
    // The two presses must have left exactly one projectile, or the detonation would have nothing
    // to act on.
    ASSERT_EQ(level.projectiles.size(), 1u);
    choose("detonate_btn");
    EXPECT_TRUE(level.projectiles.empty() || level.projectiles[0]->exploded);
    EXPECT_EQ(main->services().achievements->achievementData()[1], 2) << "\"Air Burst\" counts the click and the bomb";
}

TEST_F(Game2Achievements, ANoticeDoesNotOutliveItsLevel) {
    launchWith(KPS2, counters(24, 0, 0));
    navigator().setCurDizero("Test", hutCode());
    navigator().play(AppState::EDITOR);
    // The win raises the notice, and the restart has to clear it although its own time is not up.
    crush(1);
    EXPECT_TRUE(shows("Priority Target"));
    drive::key("R");
    wait(300);
    EXPECT_FALSE(shows("Priority Target"));
}

TEST_F(Game2Achievements, TheListWithholdsWhatIsHidden) {
    Value undeadBeaten = counters(24, 21, 26);
    undeadBeaten.set("hasBeatUndead", true);
    // The number of withheld titles falls with progress: 4 at first in the expansion, 2 once the
    // undead are beaten, and 1 with gold everywhere. Progress is shown as counted, so a total past
    // its goal reads 26/25.
    const struct {
        const ModuleEdition& edition;
        Value stored;
        int hidden;
        const char* text;
    } cases[] = {
        {KPS2, counters(24, 23, 1), 2, "=Burn 100 castle pieces."},
        {KPS2BZ, counters(24, 5, 3), 4, "=Destroy 10 ice blocks. 3/10"},
        {KPS2BZ, undeadBeaten, 2, "=Throw 25 chickens. 26/25"},
        {KPS2BZ, finishedCampaign(KPS2BZ, 2), 2, "=Hit someone directly with a chicken."},
        {KPS2BZ, finishedCampaign(KPS2BZ, 1), 1, "=Throw 5 portals in a row."},
    };
    for (const auto& [edition, stored, hidden, text] : cases) {
        launchWith(edition, stored);
        choose("continue_btn");
        wait(500);
        // Some of these records bring up an introduction on the map and others do not. It has to
        // be closed before the button can be reached.
        if (popup() == "CharacterIntroPopup")
            choose("continue_btn");
        choose("achievements_btn");
        EXPECT_EQ(drive::find("list_mc")->asContainer()->numChildren(), 22);
        EXPECT_EQ(std::ranges::count(drive::texts(), "???..."), hidden) << text;
        EXPECT_TRUE(drive::find(text)) << text;
        choose("back_btn");
        // Joining the two texts checks both at once: the result equals the map's name only if no
        // popup is open.
        EXPECT_EQ(state() + popup(), AppState::MAP);
    }
}

TEST_F(Game2Opening, TheLogosLeadToTheMenuOrToTheCastleOfALink) {
    launch(KPS2BZ);
    navigator().changeState(AppState::PEMBY_LOGO);
    EXPECT_TRUE(drive::waitUntil([&] { return state() == AppState::BRISKO_LOGO; }));
    EXPECT_TRUE(drive::waitUntil([&] { return state() == AppState::MENU; }));

    const auto service = std::make_shared<FakeOnlineService>();
    service->linkedShare = GameShare{.share_id = "7", .name = "Linked", .data = hutCode()};
    main->attachOnlineService(service);
    // With a shared castle waiting, the same logo that led to the menu before now leads straight
    // into play.
    navigator().changeState(AppState::BRISKO_LOGO);
    ASSERT_TRUE(drive::waitUntil([&] { return state() == AppState::GAME; }));
    EXPECT_EQ(navigator().castle.dizeroName, "Linked");
    choose("back_btn");
    EXPECT_EQ(state(), AppState::MENU);
}

TEST_F(Game2Opening, TheIntroTakesTheStagesClicksOnlyWhileItPlays) {
    launch(KPS2);
    const auto listens = [] { return Stage::current().hasEventListener(MouseEvent::CLICK); };
    // The listener sits on the stage and not on the intro, so it would outlive the intro unless
    // removed. Both ways out are tried: playing to the end and being taken away early.
    for (const bool toItsEnd : {true, false}) {
        const auto intro = main->addChild(make<VZIntro>(*main->services().context));
        EXPECT_FALSE(listens());
        drive::waitFrames(3);
        EXPECT_TRUE(listens());
        if (toItsEnd)
            drive::waitFrames(intro->totalFrames());
        else
            intro->removeFromParent();
        EXPECT_FALSE(listens());
    }
}

TEST_F(Game2Opening, ThePreloaderCompletesOnceAndShowsNoLateBanner) {
    // It keeps the last call it received, and its style stays empty if there was none.
    struct Banner : AdvertBanner {
        void show(std::string_view name) override { style = name; }
        void hide() override { style = "hidden"; }
        std::string style;
    };
    launch(KPS2BZ);
    const auto preloader = make<PreloaderKPS2BZ>(main->services().context->library());
    int completions = 0;
    preloader->init(unowned([&] { ++completions; }));
    // The bar's frame follows the loaded share: 1 of 4 gives 1 + 25 = 26, and a full load stops at
    // 100. A total of 0 must give frame 1 without completing, and a repeated full load must not
    // complete a second time.
    for (const auto& [loaded, total, frame, calls] :
         {std::array{0, 0, 1, 0}, {1, 4, 26, 0}, {4, 4, 100, 1}, {4, 4, 100, 1}}) {
        preloader->update(loaded, total);
        EXPECT_EQ(preloader->clip("bar_mc")->currentFrame(), frame);
        EXPECT_EQ(completions, calls);
    }

    const auto early = make<Banner>(), late = make<Banner>();
    preloader->attachBanner(early);
    EXPECT_EQ(early->style, "dark");
    preloader->handlePlayClick();
    preloader->attachBanner(late);
    // The joined styles read "hidden" only if the first banner was taken down and the one attached
    // after the click was not touched.
    EXPECT_EQ(early->style + late->style, "hidden");
}

} // namespace
} // namespace ks::test
