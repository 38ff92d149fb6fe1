#pragma once

#include "harness/Driver.h"
#include "openers/FindOnStage.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/display/StageInput.h"
#include "platform/text/TextField.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/ContextMenuView.h"
#include "shell/Main.h"
#include "shell/ModuleHost.h"
#include "shell/ScreenKeys.h"
#include "support/Answering.h"
#include "ui/dialogs/CharacterSpeechDialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The way a player takes back to the title from wherever a game was left, by what can be seen and reached: the
/// message or question that is up is answered, a panel is closed, then the control strip's back or the game's own
/// menu button is pressed, one step at a time. It reads a question before it answers it, and never says yes to one
/// that would erase what the player has kept. For the tests that play the whole application.
namespace ks::test {

namespace way_back {

/// Answers of a message, which take it down.
constexpr const char* MESSAGE_ANSWERS[] = {"OKBtn", "ok_btn", "=OK"};
constexpr const char* YES[] = {"YesBtn", "yes_btn", "=YES"};
constexpr const char* NO[] = {"NoBtn", "no_btn", "=NO"};
/// The words of a question that asks to leave the screen. What leaving gives up is the play in progress, a castle
/// half crushed or a builder's unsaved pieces, which any way back leaves behind.
constexpr const char* LEAVING_WORDS[] = {"leave", "quit"};
/// The words of a question that would take away what the player has kept: a slot, a saved game, saved castles,
/// achievements. A player going back never says yes to one.
constexpr const char* ERASING_WORDS[] = {"erase", "delete", "reset", "overwrite", "clear", "cannot be undone"};
/// What closes a panel, a dialog or the strip's exit question without leaving the game.
constexpr const char* CLOSERS[] = {"CancelBtn",  "cancel_btn", "close_btn", "CloseBtn", "resume",
                                   "resume_btn", "back_btn",   "BackBtn",   "skip_btn"};
/// A screen's own way back towards its game's menu and out of it, after the control strip's back.
constexpr const char* OWN_WAYS[] = {"BTN_EXIT", "menu_btn",     "mainMenu_mc", "menuOpen_mc",   "mainMenu_btn",
                                    "map_btn",  "exit_btn",     "ExitBtn",     "=EXIT",         "=EXIT TO MENU",
                                    "=SETTLE",  "continue_btn", "continue_mc", "WinContinueBtn"};

/// A right-click menu covers the stage, and a press beside its rows closes it.
constexpr const char* CLOSING_THE_RIGHT_CLICK_MENU = "a press beside the right-click menu";
/// The king's lines close at a click on the stage; the player clicks the line itself, so that the click reaches
/// nothing else.
constexpr const char* THE_KINGS_LINES = "the king's lines";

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

/// How much of it shows: its own opacity times that of everything that it lies in.
inline double opacity(const DisplayObject& object) {
    double shown = 1;
    for (const DisplayObject* each = &object; each; each = each->parent())
        shown *= each->alpha();
    return shown;
}

/// Whether a player sees it and can press it: it is shown, at least half opaque (a button still fading in counts), its
/// middle lies on the stage, and the pointer reaches it past whatever lies above it.
inline bool seen(const std::shared_ptr<DisplayObject>& object) {
    constexpr double FAINTEST = 0.5;
    if (!object || opacity(*object) < FAINTEST)
        return false;
    const Point middle = object->getBounds(&Stage::current()).centre();
    if (middle.x < 0 || middle.y < 0 || middle.x > Stage::WIDTH || middle.y > Stage::HEIGHT)
        return false;
    try {
        drive::Spot(object).locate();
    } catch (const Error&) {
        return false;
    }
    return true;
}

inline bool reachable(std::string_view name) {
    return seen(drive::find(name));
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

inline std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

inline bool sayAny(std::string_view words, const auto& some) {
    const std::string lower = lowered(words);
    return std::ranges::any_of(some, [&lower](const char* word) { return lower.find(word) != std::string::npos; });
}

/// Whether it is an answer's button, or lies inside one, or is an answer's own caption.
inline bool partOfAnAnswer(const DisplayObject& object) {
    const auto named = [](const DisplayObject& each, const auto& names) {
        return std::ranges::any_of(names, [&each](std::string_view name) { return each.name() == name; });
    };
    for (const DisplayObject* each = &object; each; each = each->parent())
        if (named(*each, YES) || named(*each, NO))
            return true;
    const auto* field = dynamic_cast<const TextField*>(&object);
    const std::string caption = field ? lowered(field->text()) : std::string();
    return caption == "yes" || caption == "no";
}

/// The shown texts below it, less the answers' captions.
inline void wordsBelow(const DisplayObject& root, std::vector<std::string>& words) {
    if (!root.asContainer())
        return;
    for (const auto& child : root.asContainer()->children()) {
        if (!child->visible() || child->isMask() || partOfAnAnswer(*child))
            continue;
        if (const auto* field = dynamic_cast<const TextField*>(child.get()); field && !field->text().empty())
            words.push_back(field->text());
        wordsBelow(*child, words);
    }
}

/// A question that is up: its answers as the player sees them, and its words, which are the texts of the nearest box
/// around its yes that holds any besides the answers.
struct Question {
    std::string yes;
    std::string no;
    std::string words;

    bool leaves() const { return sayAny(words, LEAVING_WORDS) && !erases(); }
    bool erases() const { return sayAny(words, ERASING_WORDS); }
};

inline std::optional<Question> questionUp() {
    const auto seenOf = [](const auto& names) {
        const auto found = std::ranges::find_if(names, [](const char* name) { return reachable(name); });
        return found == std::end(names) ? std::string() : std::string(*found);
    };
    Question question{.yes = seenOf(YES), .no = seenOf(NO), .words = {}};
    if (question.yes.empty() && question.no.empty())
        return std::nullopt;
    const std::shared_ptr<DisplayObject> answer = drive::find(question.yes.empty() ? question.no : question.yes);
    std::vector<std::string> words;
    for (const DisplayObject* box = answer->parent(); box && box != &Stage::current() && words.empty();
         box = box->parent())
        wordsBelow(*box, words);
    question.words = fmt::format("{}", fmt::join(words, " "));
    return question;
}

/// The speech dialog of the king, when the player sees it.
inline std::shared_ptr<DisplayObject> kingsLines() {
    auto* dialog = drive::findBelow<ui::CharacterSpeechDialog>(Stage::current());
    if (!dialog || !dialog->visible())
        return nullptr;
    const std::shared_ptr<DisplayObject> lines = shared(static_cast<DisplayObject*>(dialog));
    return seen(lines) ? lines : nullptr;
}

/// What a player would press next, most urgent first: the message, the question, a panel's close, the king's lines,
/// then the ways back. At the title the strip's back would ask whether to quit the application. A question is told
/// yes only when it asks to leave and would erase nothing, and every other no.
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
    if (const std::optional<Question> question = questionUp()) {
        if (question->leaves() && !question->yes.empty())
            ways.push_back(question->yes);
        if (!question->no.empty())
            ways.push_back(question->no);
    }
    offer(CLOSERS);
    if (kingsLines())
        ways.emplace_back(THE_KINGS_LINES);
    // The strip's back dims where it does nothing.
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
            drive::click(drive::find(name));
            return true;
        }
    return false;
}

/// Presses what the player sees by that name, rather than another of the same name that lies elsewhere.
inline void take(const std::string& way) {
    if (way == CLOSING_THE_RIGHT_CLICK_MENU)
        drive::click(pressBesideTheRightClickMenu());
    else if (way == THE_KINGS_LINES)
        drive::click(kingsLines());
    else
        drive::click(drive::find(way));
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
/// or leads round in a ring, gives way to the next; an OK is tried a few times. A screen that could be left only by a
/// yes that erases what the player kept keeps the player, and fails with its picture.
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
        if (untried == ways.end()) {
            const std::optional<way_back::Question> question = way_back::questionUp();
            return question && question->erases()
                       ? keptOn(fmt::format("With only a yes to \"{}\" left, which would erase what the player kept",
                                            question->words),
                                shotName)
                       : keptOn("With nothing in reach that leads back", shotName);
        }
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
