#include "common/Global.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// Frames after the click on a line in which its fade is still under way.
constexpr int FADING_FRAMES = 6;
/// Off every button of the title.
constexpr Point ASIDE{600, 100};

void askSpeech() {
    Global::showCharacterSpeech("Off with their roofs!", "king_smug", {});
}

/// The title's slots, with the first of them played once.
void openSlots() {
    ASSERT_NO_FATAL_FAILURE(openTitle());
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("NEW GAME"); }));
    click("local.slot_0");
    ASSERT_TRUE(waitUntil([] { return runningShell().flow.fsm.curState() == "cutscene"; }));
    ASSERT_NO_FATAL_FAILURE(openTitle());
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("SLOT 1"); }));
}

TEST_F(AskedAgainWhileFading, TheSettingsAQuestionAMessageAndTheKingsSpeechStayUntilAnswered) {
    expectEachStays({
        {"settings, cancelled", openTitle, pressing({"settings_mc"}), "CancelBtn", "settings_mc"},
        {"settings, saved", openTitle, pressing({"settings_mc"}), "SaveBtn", "settings_mc"},
        {"question", openSlots, pressing({"local.slot_0.delete_btn"}), "NoBtn", "local.slot_0.delete_btn"},
        {"message", openTitle, raiseOwnMessage, "OKBtn", "settings_mc"},
        {"king's speech", openTitle, askSpeech, "character_mc", "settings_mc"},
    });
}

struct SlotPrompt : Journey {
    static void openSlots(std::string_view until) {
        click("play_mc_3");
        ASSERT_TRUE(comesToShow(until));
    }
};

TEST_F(SlotPrompt, AQuestionAskedWhileTheLastOneFadesStaysUntilItIsAnsweredAndTheSlotsComeBack) {
    const struct {
        const char* secondAnswer;
        long newGames;
    } cases[] = {{"NoBtn", 2}, {"YesBtn", 3}};
    for (const auto& [secondAnswer, newGames] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        openSlots("NEW GAME");
        click("local.slot_0");
        open("menu");
        openSlots("SLOT 1");

        click("local.slot_0.delete_btn");
        click("NoBtn");
        // At once, while the first question is still fading.
        click("local.slot_0.delete_btn");
        wait(3000);
        ASSERT_TRUE(find("YesBtn")) << secondAnswer << ": the second question is up";
        EXPECT_FALSE(shows("SELECT SAVE SLOT")) << secondAnswer;

        click(secondAnswer);
        wait(1000);
        EXPECT_FALSE(find("YesBtn")) << secondAnswer;
        EXPECT_TRUE(shows("SELECT SAVE SLOT")) << secondAnswer << ": the slots are back";
        EXPECT_EQ(countOf("NEW GAME"), newGames) << secondAnswer;
        // And they answer the pointer again.
        click("local.slot_1");
        ASSERT_TRUE(reaches("cutscene")) << secondAnswer;
    }
}

using TalkGoesOn = Journey;

/// A talk of two lines, the second asked for by the end of the first, as the king's talks are; and a line of another
/// caller asked for while the first fades. Each line comes in its turn, and every caller is called back.
TEST_F(TalkGoesOn, ALineAskedForWhileTheLastFadesWaitsForTheTalkThatGoesOn) {
    for (int gap = 0; gap <= FADING_FRAMES; ++gap) {
        SCOPED_TRACE(testing::Message() << "asked for " << gap << " frames after the click");
        restart();
        open("menu");
        wait(SETTLING);
        bool talkEnded = false;
        bool otherEnded = false;
        Global::showCharacterSpeech("The first line.", "king_happy", unowned([&talkEnded] {
                                        Global::showCharacterSpeech("The second line.", "king_sad",
                                                                    unowned([&talkEnded] { talkEnded = true; }));
                                    }));
        wait(SETTLING);
        ASSERT_TRUE(shows("The first line."));
        click(ASIDE);
        waitFrames(gap);
        Global::showCharacterSpeech("Another caller's line.", "king_smug",
                                    unowned([&otherEnded] { otherEnded = true; }));

        wait(SETTLING);
        EXPECT_TRUE(shows("The second line.")) << "the talk goes on";
        click(ASIDE);
        wait(SETTLING);
        EXPECT_TRUE(talkEnded) << "the talk has been heard out";
        EXPECT_TRUE(shows("Another caller's line.")) << "the other line comes after the talk";
        click(ASIDE);
        wait(SETTLING);
        EXPECT_TRUE(otherEnded);
        EXPECT_FALSE(Global::showingDialog());
        EXPECT_TRUE(reachable("settings_mc")) << "the title is back";
    }
}

} // namespace
} // namespace ks::test
