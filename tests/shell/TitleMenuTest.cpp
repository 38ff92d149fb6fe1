/*
 * Plays the shell's title, slot chooser and kingdom screen through clicks and waits, then checks
 * the stage and the state held in Global. The fixture opens the menu before each test body runs.
 * Tests about storage go through restart() and open the menu again, so that what they then see was
 * read back and not merely left on screen. Tests about online slots log in before they open the
 * chooser, and steer the fake service through the pointer they get back.
 */
#include "common/Global.h"
#include "common/campaign/Rank.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/core/Error.h"
#include "platform/library/MovieClip.h"
#include "screens/KingdomScreen.h"
#include "support/Answering.h"
#include "support/FakeOnlineService.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct TitleMenu : Journey {
    TitleMenu() { open("menu"); }

    static void openSlots() {
        click("play_mc_3");
        wait(1000);
    }

    // Counts whole texts only: a longer text that contains the words is not counted.
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    // The caller can keep the returned pointer to change failures or latency later, since the
    // cloud device works on that same service object.
    std::shared_ptr<FakeOnlineService> logIn() {
        const auto service = std::make_shared<FakeOnlineService>();
        Global::vzi() = service;
        Global::cloudStorage() = make<engine::CloudStorageDevice2>("cloud", service);
        return service;
    }
};

TEST_F(TitleMenu, EachDialogHidesTheButtonsUntilItCloses) {
    EXPECT_FALSE(find("medals"));
    const std::pair<const char*, const char*> dialogs[] = {
        {"play_mc_2", "close_btn"}, {"credits_mc", "close_btn"}, {"settings_mc", "CancelBtn"}};
    for (const auto& [opener, closer] : dialogs) {
        click(opener);
        wait(1000);
        EXPECT_FALSE(find("play_mc_1") || find("logo_mc")) << opener;
        click(closer);
        wait(600);
        EXPECT_FALSE(find(closer));
        // The logo has to be back at exactly its own scale, so a return that stops part way fails
        // too.
        EXPECT_EQ(find("logo_mc")->scaleX(), 1);
    }
}

TEST_F(TitleMenu, ANewSlotIsSavedAtOnceAndDeletedOnlyAfterAYes) {
    openSlots();
    EXPECT_EQ(countOf("NEW GAME"), 3);
    click("local.slot_1.btn");
    EXPECT_EQ(state(), "cutscene");

    restart();
    open("menu");
    openSlots();
    // No comes first because Yes leaves no slot to ask about. Of three slots one is taken: after
    // No two still read NEW GAME, after Yes all three do.
    for (const auto& [answer, empty] : {std::pair{"NoBtn", 2}, {"YesBtn", 3}}) {
        ASSERT_TRUE(shows("SLOT 2"));
        click("delete_btn");
        wait(1000);
        EXPECT_FALSE(shows("SELECT SAVE SLOT"));
        click(answer);
        wait(500);
        EXPECT_EQ(countOf("NEW GAME"), empty);
    }

    // The second restart shows that the deletion reached the storage and not just the chooser.
    restart();
    open("menu");
    openSlots();
    EXPECT_EQ(countOf("NEW GAME"), 3);
}

TEST_F(TitleMenu, TheLogTellsAMadeLocalSlotFromAnOpenedOne) {
    std::string heard;
    const auto chooseSecondSlot = [&heard] {
        // Other log lines are filtered out, and the bar after each message makes the exact
        // comparison below fail on a missing, repeated or swapped one.
        debug::Debug::setOutputCallback(unowned([&heard](const std::string& message) {
            if (message.find("local save slot") != std::string::npos)
                heard += message + "|";
        }));
        openSlots();
        click("local.slot_1.btn");
        // Cleared before the restart, so that only what the chooser logs is heard.
        debug::Debug::setOutputCallback({});
    };
    chooseSecondSlot();
    restart();
    open("menu");
    chooseSecondSlot();
    EXPECT_EQ(heard, "DEBUG: Created local save slot 'slot_1'. |DEBUG: Opened local save slot 'slot_1'. |");
}

TEST_F(TitleMenu, TheSlotsOfAnUnreadableDeviceOpenAsNewGames) {
    // Slot 0 is in use before the disk fails, so its NEW GAME further down comes from the failed
    // read and not from an empty device.
    Global::openSlot(Global::localStorage(), 0);
    restart();
    // Set between the restart and the menu, so that the title meets the failing disk as it comes
    // up.
    FaultyDisk::install().unreadable = true;
    open("menu");
    // The shell's own store cannot be read either: the title tells of both, of the shell's first.
    EXPECT_EQ(answerAll({notices::SHELL_RECORD_LOST, notices::WANDREL_SLOTS_LOST}),
              (std::vector<std::string>{notices::SHELL_RECORD_LOST, notices::WANDREL_SLOTS_LOST}));
    openSlots();
    EXPECT_FALSE(find("OKBtn")) << "the chooser tells it no more";
    EXPECT_EQ(countOf("LOADING..."), 0);
    EXPECT_EQ(countOf("NEW GAME"), 3);
    click("local.slot_0.btn");
    EXPECT_EQ(state(), "cutscene");
}

TEST_F(TitleMenu, ADeletionIsStoredEvenWhenItWaitsForTheOnlineCastles) {
    Global::openSlot(Global::localStorage(), 1);
    logIn();
    openSlots();
    // The global container sits on the cloud device from here on, while the slot being deleted is
    // a local one. The restart below checks that the local deletion was stored all the same.
    Global::globalSaveContainer() = Global::cloudStorage()->createContainer("global");
    click("local.slot_1.delete_btn");
    wait(1000);
    click("YesBtn");
    wait(1000);

    restart();
    open("menu");
    openSlots();
    EXPECT_EQ(countOf("NEW GAME"), 3);
}

TEST_F(TitleMenu, OnlineSlotsOfferAnotherTryAfterAFailure) {
    const auto service = logIn();
    // Enough failures to keep the service failing until the chooser gives up. Setting the count to
    // 0 later lets the same login succeed on the next try.
    service->failuresLeft = 100;
    openSlots();
    ASSERT_TRUE(comesToShow("Failed to load\nONLINE SAVES", 120'000));
    EXPECT_TRUE(shows("Ada"));

    service->failuresLeft = 0;
    click("tryAgain_btn");
    wait(1000);
    click("online.slot_2.btn");
    EXPECT_EQ(Global::curStorageDevice(), Global::cloudStorage());

    open("menu");
    openSlots();
    EXPECT_TRUE(shows("ONLINE SLOT 3"));
    // Three local and three online slots, less the online one just opened, leave five. Slot names
    // count from 0 and titles from 1, so slot_2 reads ONLINE SLOT 3.
    EXPECT_EQ(countOf("NEW GAME"), 5);
}

TEST_F(TitleMenu, ALateOnlineAnswerLeavesTheOpenedSlotAlone) {
    // The answer takes 2000 ms and openSlots() waits only 1000, so the local slot is opened while
    // the answer is still out. The 3000 ms wait then lets it arrive.
    logIn()->latency = 2000;
    openSlots();
    click("local.slot_0.btn");
    wait(3000);
    EXPECT_EQ(Global::curStorageDevice(), Global::localStorage());
    EXPECT_TRUE(Global::cutscenesPlayed().getBool("CutsceneCampaignIntro"));
}

TEST_F(TitleMenu, TheKingdomGrowsAfterANewRankAndTheKingShowsItOff) {
    open("end");
    Global::rank().setLevel(4);
    Global::rank().leveledUp = true;
    open("kingdom");
    const auto kingdom = std::dynamic_pointer_cast<screens::KingdomScreen>(runningShell().getChildAt(0));
    const auto picture = std::dynamic_pointer_cast<MovieClip>(kingdom->getChildAt(0));
    // With a new rank at level 4 the picture starts on the frame before, 3, and moves on to 4
    // within the wait. The flag is cleared by then, so the same rank is not celebrated twice.
    EXPECT_EQ(picture->currentFrame(), 3);
    wait(1100);
    EXPECT_EQ(picture->currentFrame(), 4);
    EXPECT_FALSE(Global::rank().leveledUp);
    EXPECT_TRUE(shows(std::to_string(Global::rank().curMaxMedals())));

    kingdom->showKingdomIntro();
    for (const char* line : {"Welcome to your Kingdom!", "Get medals", "VIZOR MORE DIZEROS!"}) {
        // The way back stays hidden until the last line has been clicked away, and each click
        // brings on the next line.
        EXPECT_FALSE(find("back_btn"));
        ASSERT_TRUE(comesToShow(line));
        click({400, 100});
    }
    wait(500);
    EXPECT_TRUE(find("back_btn"));
}

TEST_F(TitleMenu, TheKingHasNoRankLeftToReach) {
    Global::rank().setLevel(14);
    // Guards the premise: if level 14 stops being the King, the test ends here and not in
    // misleading failures about the texts.
    ASSERT_EQ(Global::rank().curRankName(), "King");
    open("kingdom");
    EXPECT_TRUE(shows("KING"));
    EXPECT_TRUE(shows("x0"));
    EXPECT_TRUE(shows("MAX RANK ACHIEVED!"));
    EXPECT_FALSE(shows("TILL NEXT RANK"));
}

} // namespace
} // namespace ks::test
