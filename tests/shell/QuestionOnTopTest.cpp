#include "common/Global.h"
#include "platform/core/Files.h"
#include "platform/store/StoreFile.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <functional>
#include <string>
#include <vector>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// Long enough for any dialog to open, and for the bar's refresh after the title came up to be long past.
constexpr Millis SETTLING = 1500;

void openTitle() {
    open("menu");
    wait(SETTLING);
}

struct Asked {
    const char* name;
    std::function<void()> ask;
    /// What answers it once the question is put away.
    const char* answer;
    /// What then closes the panel that it was asked from, if any.
    const char* thenClose = nullptr;
};

/// The question of the back key is asked over whatever the title shows, however late that was opened, and answered
/// first; what it was asked over is still there to be answered after.
struct QuestionOnTop : Journey {
    void askOver(const Asked& asked) {
        restart();
        openTitle();
        ASSERT_NO_FATAL_FAILURE(asked.ask());
        wait(SETTLING);
        key("Back");
        wait(SETTLING);
        ASSERT_TRUE(answerable("resume")) << "the question is on top";
        EXPECT_FALSE(pointerReaches(asked.answer)) << "what it was asked over waits behind it";
        click("resume");
        wait(SETTLING);
        ASSERT_TRUE(answerable(asked.answer)) << "what it was asked over is answered next";
        click(asked.answer);
        wait(SETTLING);
        EXPECT_TRUE(answerable("settings_mc")) << "the title is back";
    }
};

TEST_F(QuestionOnTop, IsAnsweredFirstAndLeavesWhatItWasAskedOver) {
    static Global::MessageId shown = 0;
    const auto pressing = [](const char* button) {
        return [button] {
            ASSERT_TRUE(waitUntil([button] { return pointerReaches(button); }, SETTLING)) << button;
            click(button);
        };
    };
    const Asked asked[] = {
        {"settings", pressing("settings_mc"), "CancelBtn"},
        {"credits", pressing("credits_mc"), "close_btn"},
        {"slot chooser", pressing("play_mc_3"), "close_btn"},
        {"a message raised late",
         [] { shown = Global::showOk("The walls are down.", unowned([] { Global::unshowOk(shown); })); }, "OKBtn"},
    };
    for (const Asked& one : asked) {
        SCOPED_TRACE(one.name);
        EXPECT_NO_FATAL_FAILURE(askOver(one));
    }
}

/// The tester's level robot takes the player from the title by its chord and arrows, and by its own clock once it
/// runs; whatever the title asks is answered first, or it is carried over the level, under the king's words, with
/// nothing left to answer it.
struct RobotWaitsForAnswer : Journey {
    static constexpr Millis ROBOTS_TIME_PER_LEVEL = 160'000;

    static void startRobot() {
        key("Ctrl+Shift+A");
        key("Right");
    }

    void waitOver(const Asked& asked, bool robotRunning) {
        restart();
        openTitle();
        if (robotRunning) {
            startRobot();
            ASSERT_TRUE(reaches("game"));
            key("Back");
            ASSERT_TRUE(reaches("map"));
            key("Back");
            ASSERT_TRUE(reaches("menu"));
            wait(SETTLING);
        }
        ASSERT_NO_FATAL_FAILURE(asked.ask());
        wait(SETTLING);
        if (robotRunning)
            wait(ROBOTS_TIME_PER_LEVEL);
        else
            startRobot();
        wait(SETTLING * 2);
        EXPECT_EQ(state(), "menu") << "the robot waits for the answer";
        EXPECT_FALSE(shows("click to continue")) << "the king does not talk over it";
        ASSERT_TRUE(answerable(asked.answer)) << "it is still there to be answered";
        click(asked.answer);
        if (asked.thenClose) {
            ASSERT_TRUE(waitUntil([&] { return answerable(asked.thenClose); }, SETTLING)) << asked.thenClose;
            click(asked.thenClose);
        }
        if (!robotRunning) {
            wait(SETTLING);
            ASSERT_TRUE(answerable("settings_mc")) << "the title is back";
            startRobot();
        }
        EXPECT_TRUE(reaches("game")) << "the robot plays once it is answered";
    }
};

TEST_F(RobotWaitsForAnswer, WhileTheTitleAsksSomething) {
    static Global::MessageId shown = 0;
    const auto pressing = [](std::vector<const char*> buttons) {
        return [buttons] {
            for (const char* button : buttons) {
                ASSERT_TRUE(waitUntil([button] { return pointerReaches(button); }, 5000)) << button;
                click(button);
            }
        };
    };
    const Asked asked[] = {
        {"settings", pressing({"settings_mc"}), "CancelBtn"},
        {"the strip's question", [] { key("Back"); }, "resume"},
        {"the delete question", pressing({"play_mc_3", "delete_btn"}), "NoBtn", "close_btn"},
        {"a message", [] { shown = Global::showOk("The walls are down.", unowned([] { Global::unshowOk(shown); })); },
         "OKBtn"},
    };
    // A slot to be asked about; the runs that follow keep the same saves.
    openTitle();
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("NEW GAME"); }));
    click("local.slot_0");
    ASSERT_TRUE(reaches("cutscene"));
    for (const bool robotRunning : {false, true})
        for (const Asked& one : asked) {
            SCOPED_TRACE(std::string(one.name) + (robotRunning ? ", the robot running" : ""));
            EXPECT_NO_FATAL_FAILURE(waitOver(one, robotRunning));
        }
}

/// Game 1 tells of its saves in a notice of its own, above its screens and panels; until it is answered, nothing that
/// it was raised over answers the pointer, though some of it shows beside the notice.
struct Game1NoticeOnTop : Journey {
    struct Told {
        const char* name;
        std::function<void()> raise;
        /// A button of what the notice came over, which it leaves in sight.
        const char* behind;
    };

    void answerOver(const Told& told) {
        std::filesystem::remove_all(saves.path);
        restart();
        ASSERT_NO_FATAL_FAILURE(told.raise());
        ASSERT_TRUE(waitUntil([] { return answerable("ok_btn"); }, SETTLING)) << "the notice is up";
        EXPECT_TRUE(find(told.behind)) << "what it came over is still there";
        EXPECT_FALSE(pointerReaches(told.behind)) << "and waits behind it";
        click("ok_btn");
        wait(SETTLING);
        EXPECT_TRUE(answerable(told.behind)) << "what it came over is answered next";
    }
};

TEST_F(Game1NoticeOnTop, HoldsWhatItCameOver) {
    const Told told[] = {
        {"the menu, under damaged saves",
         [this] {
             std::filesystem::create_directories(saves.path);
             const StoreFile file(saves.path, "Keepsmash1", "KeepsmashVZ3");
             writeFile(file.path(), "noise");
             writeFile(file.path().string() + ".previous", "more noise");
             open("module Keepsmash1");
         },
         "credits_btn"},
        {"Bonanzo's editor, its saved castles under a refused save",
         [] {
             FaultyDisk::install().full = true;
             open("module Keepsmash1BZ");
             wait(3000);
             open("game1_state main_editor");
             ASSERT_TRUE(waitUntil([] { return answerable("generic_mc.ok_btn"); }, SETTLING));
             click("generic_mc.ok_btn");
             wait(SETTLING);
             click("editor_mc.save_btn");
             wait(SETTLING);
             click("name_mc.input_txt");
             type("Tower");
             click("name_mc.ok_btn");
         },
         "save_mc.cancel_btn"},
    };
    for (const Told& one : told) {
        SCOPED_TRACE(one.name);
        EXPECT_NO_FATAL_FAILURE(answerOver(one));
    }
}

} // namespace
} // namespace ks::test
