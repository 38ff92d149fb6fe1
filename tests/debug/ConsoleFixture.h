/*
 * Runs a platform for the length of one test and offers short ways to press keys, type lines,
 * click and measure. Input goes in through the current StageInput and its effects are read back
 * from the current Stage, so a test acts only as a player could.
 */
#pragma once

#include "debug/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace ks::test {

/// A stage, and a player at its keyboard and mouse.
class ConsoleFixture : public testing::Test {
protected:
    static debug::DebugConsole& console() { return debug::Debug::console(); }

    void press(int keyCode, Modifiers held = {}) {
        player.setModifiers(held);
        player.keyDown(keyCode);
        player.keyUp(keyCode);
        player.setModifiers({});
    }

    void enter(std::string_view line) {
        player.textInput(line);
        press(Key::ENTER);
    }

    // The keyboard focus must be on a text field, as the reference cast throws for any other
    // object.
    std::string typed() const { return dynamic_cast<TextField&>(*stage.focus()).text(); }

    void click(Point point) {
        player.mouseDown(point);
        player.mouseUp(point);
    }

    Rectangle boundsOf(std::string_view path) const { return stage.child(path)->getBounds(&stage); }

    // Stays above the two references: members are built in order of declaration, and both look up
    // a current object.
    Runtime runtime;
    Stage& stage = Stage::current();
    StageInput& player = StageInput::current();
};

} // namespace ks::test
