/*
 * Runs a small command language, one line at a time. A line loses its comment, its first word
 * selects a step from a map, and the step gets the rest as raw text to read with the helpers here.
 * These cut words off the front of a shared view, so the order of calls is the order of the
 * arguments. Malformed lines and failed expectations throw.
 */
#include "harness/Script.h"

#include "harness/Driver.h"
#include "harness/RandomPlayer.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/StageInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::drive {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // For blanks only, find_first_not_of gives npos, which min turns into the full length. On the
    // empty rest, npos + 1 is 0, so the result is empty too.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

double takeNumber(std::string_view& text) {
    const std::string_view word = takeWord(text);
    const double number = parseNumber(word);
    if (word.empty() || !std::isfinite(number))
        throw ParseError(fmt::format("Expected a number, found \"{}\".", word));
    return number;
}

Point takePoint(std::string_view& text) {
    const double x = takeNumber(text);
    return {x, takeNumber(text)};
}

/// Two numbers, a name, or nothing for the pointer's present place.
Spot spotOf(std::string_view text) {
    if (text.empty())
        return StageInput::current().position();
    // The start tells a point from a name: "300 200" is a point, while "play_btn" and "=NEW GAME"
    // are names, kept whole with their spaces.
    if (std::isnan(parseLeadingNumber(text)))
        return std::string(text);
    return takePoint(text);
}

// The parameter's type picks the overloads of press and release that take a Spot. The spot is
// worked out when the step runs, not when it is defined.
Script::Step atSpot(void (*action)(const Spot&)) {
    return [action](std::string_view arguments) { action(spotOf(arguments)); };
}

bool isShowing(std::string_view what) {
    return what.starts_with('=') ? shows(what.substr(1)) : find(what) != nullptr;
}

void require(bool showing, std::string_view what) {
    if (!showing)
        throw Error(fmt::format("\"{}\" is not showing.", what));
}

} // namespace

std::string_view takeWord(std::string_view& text) {
    text = trimmed(text);
    // Only a space ends a word; without one, the whole text is the word. "drag 10 20 30 40"
    // returns "drag" and leaves the four numbers.
    const std::string_view word = text.substr(0, text.find(' '));
    text = trimmed(text.substr(word.size()));
    return word;
}

Script::Script() {
    define("wait", [](std::string_view text) { wait(takeNumber(text)); });
    define("frames", [](std::string_view text) { waitFrames(toInt32(takeNumber(text))); });
    define("until", [](std::string_view what) { require(waitUntil([what] { return isShowing(what); }), what); });
    define("expect", [](std::string_view what) { require(isShowing(what), what); });

    define("click", atSpot(click));
    define("press", atSpot(press));
    define("release", atSpot(release));
    define("move", atSpot(move));
    define("touch", atSpot(touch));
    define("rightclick", atSpot(rightClick));
    define("wheel", [](std::string_view text) { wheel(toInt32(takeNumber(text))); });
    define("drag", [](std::string_view text) {
        // Read in a statement of its own, because C++ does not fix the order in which call
        // arguments are evaluated, and the two points could swap.
        const Point from = takePoint(text);
        drag(from, takePoint(text));
    });

    define("key", key);
    define("keydown", keyDown);
    define("keyup", keyUp);
    define("type", type);
    define("paste", paste);

    define("monkey", [](std::string_view text) { playAtRandom(toInt32(takeNumber(text))); });

    define("resize", [](std::string_view text) {
        const Point size = takePoint(text);
        resize(toInt32(size.x), toInt32(size.y));
    });
    define("away", [](std::string_view text) {
        const Millis span = takeNumber(text);
        switchAway([span] { wait(span); });
    });
    define("shot", [](std::string_view file) { shot(file); });
    define("tree", [](std::string_view) { fmt::print("{}", tree()); });
}

void Script::define(std::string word, Step step) {
    // A word that is already known gets the new step, so a caller can replace a built-in one.
    steps.insert_or_assign(std::move(word), std::move(step));
}

void Script::runLine(std::string_view line) const {
    // A comment needs a space before its #, so "type a#b" stays whole. A line that starts with #
    // is not cut here but skipped below.
    std::string_view arguments = line.substr(0, line.find(" #"));
    const std::string_view word = takeWord(arguments);
    if (word.empty() || word.starts_with('#'))
        return;
    const auto step = steps.find(word);
    if (step == steps.end())
        throw ParseError(fmt::format("There is no step named \"{}\".", word));
    step->second(arguments);
}

} // namespace ks::drive
