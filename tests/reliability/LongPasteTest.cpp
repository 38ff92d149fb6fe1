/*
 * Pastes a million characters into the import field of six castle and map editors and checks that
 * each shows its own refusal. Every case pairs the steps that reach the field with the message
 * expected there. The loop restarts the game, runs those steps, pastes, and then looks through the
 * texts on show for one as long as the paste.
 */
#include "platform/core/Error.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;

/// More than any import field takes, and short of what would take seconds to lay out.
const std::string LONG_PASTE(1'000'000, 'x');

// Locating a spot throws an Error when it fails, which becomes false here so that waitUntil can go
// on polling while a screen loads. Exceptions of other types still pass through.
bool isShowing(const char* name) {
    try {
        Spot(name).locate();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The module gets up to
// 30 seconds to show its builder button, and the fixed waits after each step let the next control
// appear.
void openClassicBuilder(const char* module) {
    open(fmt::format("module {}", module));
    ASSERT_TRUE(waitUntil([] { return isShowing("dizeroBuilder_btn"); }, 30'000));
    click("dizeroBuilder_btn");
    wait(400);
    key("L");
    wait(400);
    click("import_btn");
    wait(400);
}

// The parameter is the screen to open, and within this function it hides the drive function that
// presses a key.
void openWandrelEditor(const char* key) {
    open(key);
    ASSERT_TRUE(waitUntil([] { return shows("IMPORT"); }, 30'000));
    click("=IMPORT");
    click("scene_txt");
}

// Shared by both editions of game 2, which must refuse in the same words.
constexpr const char* GAME2_REFUSAL =
    "The Dizero Code entered is formatted improperly. Please enter a valid code and try again.";

class LongPaste : public Journey {};

TEST_F(LongPaste, EveryImportFieldRefusesItBeforeItGoesInAndSaysSo) {
    const struct {
        const char* editor;
        std::function<void()> openImportField;
        const char* message;
    } cases[] = {
        {"castle editor", [] { openWandrelEditor("editor"); },
         "That text is too long to be a castle, so it was not pasted. Your castle is unchanged."},
        {"map editor", [] { openWandrelEditor("map_editor"); },
         "That text is too long to be a map, so it was not pasted. Your map is unchanged."},
        {"game 1",
         [] {
             open("module Keepsmash1");
             ASSERT_TRUE(waitUntil([] { return isShowing("buildYourOwn_btn"); }, 30'000));
             click("buildYourOwn_btn");
             wait(600);
             click("help_mc.ok_btn");
             wait(300);
             click("editor_mc.load_btn");
             wait(600);
             click("load_mc.input_txt");
         },
         "BAD DIZERO DATA! \nPlease be nice and put some better castle code in here."},
        {"game 1 expansion",
         [] {
             open("module Keepsmash1BZ");
             wait(1000);
             // Goes straight to the editor's state instead of through the menu's buttons as game 1
             // does, so there is no button to wait for.
             open("game1_state main_editor");
             wait(600);
             click("generic_mc.ok_btn");
             wait(300);
             click("editor_mc.import_btn");
             wait(600);
         },
         "The castle code entered is bad or not formatted correctly.\n\nPlease enter a different code."},
        {"game 2", [] { openClassicBuilder("Keepsmash2"); }, GAME2_REFUSAL},
        {"game 2 expansion", [] { openClassicBuilder("Keepsmash2BZ"); }, GAME2_REFUSAL},
    };
    for (const auto& [editor, openImportField, message] : cases) {
        restart();
        openImportField();
        paste(LONG_PASTE);
        wait(600);
        EXPECT_TRUE(shows(message)) << editor;
        // A field that had taken the paste whole would show a text of 1,000,000 characters, so one
        // text of that length fails the case.
        for (const std::string& text : texts())
            EXPECT_LT(text.size(), LONG_PASTE.size()) << editor << " took the paste";
    }
}

} // namespace
} // namespace ks::test
