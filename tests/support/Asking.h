#pragma once

#include "common/Global.h"
#include "support/Answering.h"
#include "support/Journey.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ks::test {

/// Long enough for any dialog to open, and for the fade of the one before it to end.
inline constexpr Millis SETTLING = 1500;

/// The words of a message that neither the shell nor a game raises.
inline constexpr const char* ANOTHER_CALLERS = "Another caller's message.";

/// How many times the words show on the stage.
inline long countOf(std::string_view text) {
    return std::ranges::count(drive::texts(), text);
}

/// The title, once its buttons are up and the control bar's first refresh is long past.
inline void openTitle() {
    drive::open("menu");
    ASSERT_TRUE(drive::waitUntil([] { return drive::find("play_mc_3") != nullptr; }));
    drive::wait(SETTLING);
}

/// As the shell stores a change: the control bar's quality, above every game.
inline void storeTheQuality() {
    drive::click("BTN_Q");
}

/// Presses the buttons one after another, as a player does, each as soon as the pointer reaches it.
inline std::function<void()> pressing(std::vector<const char*> buttons, Millis limit = SETTLING) {
    return [buttons = std::move(buttons), limit] {
        for (const char* button : buttons) {
            ASSERT_TRUE(drive::waitUntil([button] { return pointerReaches(button); }, limit))
                << button << " does not answer";
            drive::click(button);
        }
    };
}

/// A message that a game raises through the hub, and that its own OK takes down.
inline void raiseOwnMessage() {
    static common::Global::MessageId shown = 0;
    shown = common::Global::showOk("The walls are down.", unowned([] { common::Global::unshowOk(shown); }));
}

/// A classic edition's menu, or game 1's editor with the first pop-up that it shows there answered.
inline void openClassic(const char* edition, const char* firstPopUp = nullptr) {
    drive::open(std::string("module ") + edition);
    drive::wait(3000);
    if (firstPopUp) {
        drive::open("game1_state main_editor");
        ASSERT_TRUE(drive::waitUntil([firstPopUp] { return pointerReaches(firstPopUp); }));
        drive::click(firstPopUp);
    }
    drive::wait(SETTLING);
}

/// A dialog as a player meets it: the screen that it is asked from and the way it is asked.
struct AskedDialog {
    const char* name;
    std::function<void()> open;
    std::function<void()> ask;
    /// What answers it; it shows only while the dialog is up.
    const char* answer;
    /// A part of the screen behind, which answers the pointer again once the dialog has been answered.
    const char* behind;
};

/// A dialog asked for again 0 to 12 frames after it was answered, while the last of its kind still fades, stays up
/// until it is answered, and the screen behind it comes back.
struct AskedAgainWhileFading : Journey {
    /// The most frames between an answer and the next request, a little more than the longest fade of a dialog.
    static constexpr int LONGEST_GAP = 12;

    void expectEachStays(std::initializer_list<AskedDialog> dialogs) {
        for (const AskedDialog& dialog : dialogs) {
            SCOPED_TRACE(dialog.name);
            EXPECT_NO_FATAL_FAILURE(askAgainAfterEachGap(dialog));
        }
    }

private:
    void askAgainAfterEachGap(const AskedDialog& dialog) {
        std::filesystem::remove_all(saves.path);
        restart();
        ASSERT_NO_FATAL_FAILURE(dialog.open());
        for (int gap = 0; gap <= LONGEST_GAP; ++gap) {
            SCOPED_TRACE(testing::Message() << "asked again " << gap << " frames after the answer");
            ASSERT_NO_FATAL_FAILURE(dialog.ask());
            ASSERT_TRUE(drive::waitUntil([&] { return pointerReaches(dialog.answer); }, SETTLING)) << "it comes up";
            drive::click(dialog.answer);
            drive::waitFrames(gap);
            ASSERT_NO_FATAL_FAILURE(dialog.ask());

            drive::wait(SETTLING);
            ASSERT_TRUE(pointerReaches(dialog.answer)) << "the new one is up";
            drive::click(dialog.answer);
            drive::wait(SETTLING);
            EXPECT_FALSE(pointerReaches(dialog.answer)) << "it has gone";
            ASSERT_TRUE(pointerReaches(dialog.behind)) << "the screen behind is back";
        }
    }
};

} // namespace ks::test
