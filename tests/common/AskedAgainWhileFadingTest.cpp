#include "common/Global.h"
#include "support/Answering.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// The most frames between an answer and the next request, a little more than the longest fade of a dialog.
constexpr int LONGEST_GAP = 12;
/// Long enough for any dialog to open, and for the fade of the one before to end.
constexpr Millis SETTLING = 1500;

/// Whether the pointer can reach it now, though it may still be fading in.
bool answers(std::string_view name) {
    return pointerReaches(name);
}

/// Asks by the button that a player presses, as soon as it answers.
std::function<void()> pressing(const char* button) {
    return [button] {
        ASSERT_TRUE(waitUntil([button] { return answers(button); }, SETTLING)) << button << " does not answer";
        click(button);
    };
}

/// Through the hub, as the game asks for a message of its own.
void askOk() {
    static Global::MessageId shown = 0;
    shown = Global::showOk("The walls are down.", unowned([] { Global::unshowOk(shown); }));
}

void askSpeech() {
    Global::showCharacterSpeech("Off with their roofs!", "king_smug", {});
}

void openTitle() {
    open("menu");
    wait(SETTLING);
}

void openSlots() {
    openTitle();
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("NEW GAME"); }));
    click("local.slot_0");
    ASSERT_TRUE(waitUntil([] { return runningShell().flow.fsm.curState() == "cutscene"; }));
    openTitle();
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("SLOT 1"); }));
}

/// The first level once the king has spoken and the first lesson has been read.
void openLevel() {
    open("level grassland_0");
    for (int step = 0; step < 20 && !answers("pause_btn"); ++step) {
        if (answers("continue_btn"))
            click("continue_btn");
        else if (shows("click to continue"))
            click({600, 100});
        wait(SETTLING);
    }
    ASSERT_TRUE(answers("pause_btn"));
}

void openMap() {
    open("map grassland");
    wait(3000);
}

void openClassic(const char* edition, const char* firstPopUp) {
    open(std::string("module ") + edition);
    wait(3000);
    if (firstPopUp) {
        open("game1_state main_editor");
        ASSERT_TRUE(waitUntil([firstPopUp] { return answers(firstPopUp); }));
        click(firstPopUp);
    }
    wait(SETTLING);
}

struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<void()> ask;
    /// What answers it; it shows only while the dialog is up.
    const char* answer;
    /// A part of the screen behind, which answers the pointer again once the dialog has been answered.
    const char* behind;
};

struct AskedAgainWhileFading : Journey {
    void askAgainAfterEachGap(const Dialog& dialog) {
        std::filesystem::remove_all(saves.path);
        restart();
        ASSERT_NO_FATAL_FAILURE(dialog.open());
        for (int gap = 0; gap <= LONGEST_GAP; ++gap) {
            SCOPED_TRACE(testing::Message() << "asked again " << gap << " frames after the answer");
            ASSERT_NO_FATAL_FAILURE(dialog.ask());
            ASSERT_TRUE(waitUntil([&] { return answers(dialog.answer); }, SETTLING)) << "it comes up";
            click(dialog.answer);
            waitFrames(gap);
            ASSERT_NO_FATAL_FAILURE(dialog.ask());

            wait(SETTLING);
            ASSERT_TRUE(answers(dialog.answer)) << "the new one is up";
            click(dialog.answer);
            wait(SETTLING);
            EXPECT_FALSE(answers(dialog.answer)) << "it has gone";
            ASSERT_TRUE(answers(dialog.behind)) << "the screen behind is back";
        }
    }
};

TEST_F(AskedAgainWhileFading, StaysUntilItIsAnsweredAndTheScreenBehindComesBack) {
    const auto classic = [](const char* edition, const char* firstPopUp = nullptr) {
        return [=] { openClassic(edition, firstPopUp); };
    };
    const Dialog dialogs[] = {
        {"settings, cancelled", openTitle, pressing("settings_mc"), "CancelBtn", "settings_mc"},
        {"settings, saved", openTitle, pressing("settings_mc"), "SaveBtn", "settings_mc"},
        {"credits", openTitle, pressing("credits_mc"), "close_btn", "credits_mc"},
        {"slot chooser", openTitle, pressing("play_mc_3"), "close_btn", "play_mc_3"},
        {"question", openSlots, pressing("local.slot_0.delete_btn"), "NoBtn", "local.slot_0.delete_btn"},
        {"message", openTitle, askOk, "OKBtn", "settings_mc"},
        {"king's speech", openTitle, askSpeech, "character_mc", "settings_mc"},
        {"pause menu", openLevel, pressing("pause_btn"), "resume_btn", "pause_btn"},
        {"medals menu", openLevel, pressing("medals_btn"), "close_btn", "medals_btn"},
        {"reinforcements", openLevel, pressing("backup_btn"), "close_btn", "backup_btn"},
        {"castle's dialog", openMap, pressing("grassland_0"), "close_btn", "grassland_0"},
        {"map's credits", openMap, pressing("credits_btn"), "close_btn", "credits_btn"},
        {"game 1's load", classic("Keepsmash1", "help_mc.ok_btn"), pressing("editor_mc.load_btn"), "load_mc.cancel_btn",
         "editor_mc.load_btn"},
        {"game 1 Bonanzo's clear", classic("Keepsmash1BZ", "generic_mc.ok_btn"), pressing("editor_mc.clear_btn"),
         "clear_mc.no_btn", "editor_mc.clear_btn"},
        {"game 2's reset", classic("Keepsmash2"), pressing("resetSaves_btn"), "no_btn", "resetSaves_btn"},
        {"game 2 Bonanzo's reset", classic("Keepsmash2BZ"), pressing("resetSaves_btn"), "no_btn", "resetSaves_btn"},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        EXPECT_NO_FATAL_FAILURE(askAgainAfterEachGap(dialog));
    }
}

} // namespace
} // namespace ks::test
