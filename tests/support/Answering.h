#pragma once

#include "harness/Driver.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ks::test {

/// Whether the pointer reaches it now, however faded it is.
inline bool pointerReaches(std::string_view name) {
    if (!drive::find(name))
        return false;
    try {
        drive::Spot(std::string(name)).locate();
    } catch (const Error&) {
        return false;
    }
    return true;
}

/// Whether the pointer can reach it, and it shows at full opacity.
inline bool reachable(std::string_view name) {
    const auto object = drive::find(name);
    if (!object)
        return false;
    double opacity = 1;
    for (const DisplayObject* shown = object.get(); shown; shown = shown->parent())
        opacity *= shown->alpha();
    return opacity > 0.99 && pointerReaches(name);
}

/// Whether the player can answer it: it can be reached, and lies wholly on the stage.
inline bool answerable(std::string_view button) {
    if (!reachable(button))
        return false;
    const Rectangle bounds = drive::find(button)->getBounds(&Stage::current());
    return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= Stage::WIDTH && bounds.bottom() <= Stage::HEIGHT;
}

/// Answers the messages that are up, one after another, until none of `words` shows: the shell's by its "OKBtn", a
/// classic game's by its "ok_btn". Gives the words of each, as they were answered. Fails when two are up at once, when
/// the same words show twice, or when one that is up cannot be answered.
inline std::vector<std::string> answerAll(std::initializer_list<std::string_view> words) {
    constexpr int MOST = 8;
    constexpr Millis SETTLE = 700;
    std::vector<std::string> answered;
    for (int step = 0; step < MOST; ++step) {
        drive::wait(SETTLE);
        const std::vector<std::string> shown = drive::texts();
        std::vector<std::string_view> up;
        for (const std::string_view text : words) {
            const auto count = std::ranges::count(shown, text);
            EXPECT_LE(count, 1) << text << ": shown twice";
            if (count > 0)
                up.push_back(text);
        }
        EXPECT_LE(up.size(), 1u) << "two messages at once";
        if (up.empty())
            break;
        const char* button = drive::find("OKBtn") ? "OKBtn" : "ok_btn";
        EXPECT_TRUE(answerable(button)) << up.front();
        answered.emplace_back(up.front());
        drive::click(button);
    }
    return answered;
}

/// Clicks away the king's lines, which a message waits for.
inline void hearOut() {
    constexpr int MOST_LINES = 10;
    constexpr Millis BETWEEN_LINES = 500;
    for (int line = 0; line < MOST_LINES && drive::shows("click to continue"); ++line) {
        drive::click(drive::Spot(100, 500));
        drive::wait(BETWEEN_LINES);
    }
}

} // namespace ks::test
