/*
 * Checks that text fields in both editions' editors turn away an overlong paste. Each case pairs a
 * route to one field with the text that must be seen after the refusal. The routes share the two
 * openers below, which end in an editor whose welcome pop-up has been dismissed.
 */
#include "support/Journey.h"
#include "support/LongPaste.h"

namespace ks::test {
namespace {

using namespace drive;

void openGame1Editor() {
    open("module Keepsmash1");
    // The module may take a while to load, so this polls for the menu's button for up to 30
    // seconds before clicking it.
    ASSERT_TRUE(waitUntil([] { return isShowing("buildYourOwn_btn"); }, 30'000));
    click("buildYourOwn_btn");
    wait(600);
    click("help_mc.ok_btn");
    wait(300);
}

void openGame1ExpansionEditor() {
    open("module Keepsmash1BZ");
    wait(1000);
    // Goes straight to the editor's state instead of through the menu.
    open("game1_state main_editor");
    wait(600);
    click("generic_mc.ok_btn");
    wait(300);
}

TEST_F(LongPaste, TheEditorsImportFieldsRefuseItBeforeItGoesInAndSaySo) {
    expectEachRefuses({
        {"game 1",
         [] {
             openGame1Editor();
             click("editor_mc.load_btn");
             wait(600);
             // The base edition's field is clicked before the paste, while the expansion's case
             // below pastes without a click.
             click("load_mc.input_txt");
         },
         "BAD DIZERO DATA! \nPlease be nice and put some better castle code in here."},
        {"game 1 expansion",
         [] {
             openGame1ExpansionEditor();
             click("editor_mc.import_btn");
             wait(600);
         },
         "The castle code entered is bad or not formatted correctly.\n\nPlease enter a different code."},
    });
}

/// A field that shows a castle's code, or takes its name, lays out a paste as slowly as an import field does.
TEST_F(LongPaste, TheEditorsExportAndNameFieldsRefuseItToo) {
    expectEachRefuses({
        // The field keeps the code of the empty castle.
        {"game 1's export field",
         [] {
             openGame1Editor();
             click("editor_mc.save_btn");
             wait(600);
             click("save_mc.input_txt");
         },
         "0~"},
        {"game 1 expansion's name field",
         [] {
             openGame1ExpansionEditor();
             click("editor_mc.save_btn");
             wait(600);
             click("name_mc.input_txt");
         },
         "The name entered is too long to be a castle's name.\n\nPlease enter a shorter name."},
    });
}

} // namespace
} // namespace ks::test
