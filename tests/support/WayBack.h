#pragma once

#include "harness/Driver.h"
#include "openers/FindOnStage.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/display/StageInput.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/ContextMenuView.h"
#include "shell/Main.h"
#include "shell/ModuleHost.h"
#include "shell/ScreenKeys.h"
#include "support/Answering.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The way a player takes back to the title from wherever a game was left, by what can be seen and reached: the
/// message or question that is up is answered, a panel is closed, then the control strip's back or the game's own
/// menu button is pressed, one step at a time. For the tests that play the whole application.
namespace ks::test {

namespace way_back {

/// Answers of a message, which take it down.
constexpr const char* MESSAGE_ANSWERS[] = {"OKBtn", "ok_btn", "=OK"};
/// A question is answered by what keeps every slot, castle and saved game: the question that asks to leave a screen
/// is told yes, any other no.
constexpr const char* YES[] = {"YesBtn", "yes_btn", "=YES"};
constexpr const char* NO[] = {"NoBtn", "no_btn", "=NO"};
constexpr const char* LEAVING_WORDS[] = {"leave", "quit"};
/// What closes a panel, a dialog or the strip's exit question without leaving the game.
constexpr const char* CLOSERS[] = {"CancelBtn",  "cancel_btn", "close_btn", "CloseBtn", "resume",
                                   "resume_btn", "back_btn",   "BackBtn",   "skip_btn"};
/// A screen's own way back towards its game's menu and out of it, after the control strip's back.
constexpr const char* OWN_WAYS[] = {"BTN_EXIT", "menu_btn",     "mainMenu_mc", "menuOpen_mc",   "mainMenu_btn",
                                    "map_btn",  "exit_btn",     "ExitBtn",     "=EXIT",         "=EXIT TO MENU",
                                    "=SETTLE",  "continue_btn", "continue_mc", "WinContinueBtn"};

/// A right-click menu covers the stage, and a press beside its rows closes it.
constexpr const char* CLOSING_THE_RIGHT_CLICK_MENU = "a press beside the right-click menu";

/// The stage's corner farthest from the menu's rows.
inline Point pressBesideTheRightClickMenu() {
    const auto& rows = drive::findBelow<ContextMenuView>(Stage::current())->children();
    const Rectangle bounds = rows.empty() ? Rectangle{} : rows.front()->getBounds(&Stage::current());
    constexpr double INSET = 2;
    return {bounds.x > Stage::WIDTH / 2 ? INSET : Stage::WIDTH - INSET,
            bounds.y > Stage::HEIGHT / 2 ? INSET : Stage::HEIGHT - INSET};
}

/// The most steps that any screen needs; a screen that takes more keeps the player.
constexpr int MOST_STEPS = 40;
constexpr Millis STEP_TIME = 700;

/// A button that is still fading in takes a click all the same.
inline bool reachable(std::string_view name) {
    return pointerReaches(name);
}

/// A control of the widget kit that is dimmed takes no click, though the pointer reaches its caption.
inline bool enabled(std::string_view name) {
    for (const DisplayObject* each = drive::find(name).get(); each; each = each->parent())
        if (const auto* control = dynamic_cast<const Component*>(each); control && !control->enabled())
            return false;
    return true;
}

inline std::string stateName() {
    const std::string classic = drive::classicState();
    const std::string shell = drive::runningShell().flow.fsm.curState();
    return classic.empty() ? (shell.empty() ? std::string("no screen") : shell) : classic;
}

inline bool titleBehind() {
    shell::Main& shell = drive::runningShell();
    return shell.flow.isIn(shell::ScreenKey::MENU) && !shell.modules().isShowingModule();
}

inline bool atTheTitle() {
    return titleBehind() && reachable("play_mc_3");
}

/// What a player would press next, most urgent first: the message, the question, a panel's close, the king's lines,
/// then the ways back. At the title the strip's back would ask whether to quit the application.
inline std::vector<std::string> waysOut() {
    std::vector<std::string> ways;
    const auto offer = [&ways](const auto& names) {
        for (const char* name : names)
            if (reachable(name))
                ways.emplace_back(name);
    };
    if (drive::findBelow<ContextMenuView>(Stage::current()))
        ways.emplace_back(CLOSING_THE_RIGHT_CLICK_MENU);
    offer(MESSAGE_ANSWERS);
    bool leaving = false;
    for (const char* word : LEAVING_WORDS)
        leaving = leaving || drive::shows(word);
    offer(leaving ? YES : NO);
    offer(leaving ? NO : YES);
    offer(CLOSERS);
    if (drive::shows("click to continue"))
        ways.emplace_back("the king's lines");
    for (const char* name : OWN_WAYS)
        if (reachable(name) && enabled(name) && !(titleBehind() && std::string_view(name) == "BTN_EXIT") &&
            drive::find(name)->alpha() >= 1)
            ways.emplace_back(name);
    return ways;
}

/// Messages may come one after another with the same words, and each OK takes its own down; an OK that keeps its
/// panel up, as a castle code that cannot be read does, gives way to the panel's cancel.
inline int timesToTry(std::string_view way) {
    constexpr int SAME_MESSAGES = 3;
    return std::ranges::find(MESSAGE_ANSWERS, way) != std::end(MESSAGE_ANSWERS) ? SAME_MESSAGES : 1;
}

/// Answers the message that is up; false when none is.
inline bool answerAMessage() {
    for (const char* name : MESSAGE_ANSWERS)
        if (reachable(name)) {
            drive::click(name);
            return true;
        }
    return false;
}

inline void take(const std::string& way) {
    if (way == CLOSING_THE_RIGHT_CLICK_MENU)
        drive::click(pressBesideTheRightClickMenu());
    else if (way == "the king's lines")
        drive::click(drive::Spot(100, 500));
    else
        drive::click(way);
}

} // namespace way_back

/// Where the player was kept: the screen's name, what it showed, and a picture of it in the temporary folder.
inline testing::AssertionResult keptOn(std::string_view doing, const std::string& shotName) {
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / "keepsmash-way-back" / (shotName + ".png");
    try {
        drive::shot(picture);
    } catch (const Error&) {
    }
    return testing::AssertionFailure() << doing << ", the player was kept on " << way_back::stateName()
                                       << " (picture in " << picture.string() << "), which showed:\n"
                                       << drive::tree();
}

/// Lets go of the mouse button and the keys, then goes back to the title as a player does, step by step. A way that was
/// taken on a screen is not taken again on the same screen with the same words, so that a button which changes nothing,
/// or leads round in a ring, gives way to the next; an OK is tried a few times.
inline testing::AssertionResult backToTheTitle(const std::string& shotName) {
    if (StageInput::current().isButtonDown())
        drive::release();
    for (const char* modifier : {"Ctrl", "Shift", "Alt"})
        drive::keyUp(modifier);
    std::map<std::pair<std::string, std::string>, int> taken;
    for (int step = 0; step < way_back::MOST_STEPS; ++step) {
        if (drive::waitUntil(way_back::atTheTitle, way_back::STEP_TIME))
            return testing::AssertionSuccess();
        const std::vector<std::string> ways = way_back::waysOut();
        const std::string screen =
            fmt::format("{} {} {}", way_back::stateName(), fmt::join(ways, " "), fmt::join(drive::texts(), " "));
        const auto untried = std::ranges::find_if(ways, [&](const std::string& way) {
            return taken[{screen, way}] < way_back::timesToTry(way);
        });
        if (untried == ways.end())
            return keptOn("With nothing in reach that leads back", shotName);
        ++taken[{screen, *untried}];
        way_back::take(*untried);
    }
    return keptOn("After every step back", shotName);
}

/// From the title, opens a slot of Wandrel as a player does, answering what its saving raises, until a screen of the
/// game is up.
inline testing::AssertionResult opensASlot(const std::string& shotName) {
    shell::Main& shell = drive::runningShell();
    drive::click("play_mc_3");
    const auto slotShown = [] { return way_back::reachable("=NEW GAME") || way_back::reachable("=SLOT 1"); };
    // A save that failed before may tell of it over the slots.
    for (int step = 0; step < way_back::MOST_STEPS && !slotShown(); ++step)
        if (!way_back::answerAMessage())
            drive::wait(way_back::STEP_TIME);
    if (!slotShown())
        return keptOn("Waiting for the slots", shotName);
    drive::click(way_back::reachable("=NEW GAME") ? "=NEW GAME" : "=SLOT 1");
    const auto inTheGame = [&shell] { return !shell.flow.isIn(shell::ScreenKey::MENU); };
    for (int step = 0; step < way_back::MOST_STEPS && !inTheGame(); ++step)
        if (!way_back::answerAMessage())
            drive::wait(way_back::STEP_TIME);
    return inTheGame() ? testing::AssertionSuccess() : keptOn("Opening a slot", shotName);
}

} // namespace ks::test
