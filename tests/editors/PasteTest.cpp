#include "platform/core/Error.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;

/// More than any import field takes, and short of what would take seconds to lay out.
const std::string LONG_PASTE(1'000'000, 'x');

bool isShowing(const char* name) {
    try {
        Spot(name).locate();
        return true;
    } catch (const Error&) {
        return false;
    }
}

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

void openWandrelEditor(const char* key) {
    open(key);
    ASSERT_TRUE(waitUntil([] { return shows("IMPORT"); }, 30'000));
}

void openWandrelTextBox(const char* key, const char* box = "=IMPORT") {
    openWandrelEditor(key);
    click(box);
    click("scene_txt");
}

void openGame1Editor() {
    open("module Keepsmash1");
    ASSERT_TRUE(waitUntil([] { return isShowing("buildYourOwn_btn"); }, 30'000));
    click("buildYourOwn_btn");
    wait(600);
    click("help_mc.ok_btn");
    wait(300);
}

void openGame1ExpansionEditor() {
    open("module Keepsmash1BZ");
    wait(1000);
    open("game1_state main_editor");
    wait(600);
    click("generic_mc.ok_btn");
    wait(300);
}

constexpr const char* CASTLE_REFUSAL =
    "That text is too long to be a castle, so it was not pasted. Your castle is unchanged.";
constexpr const char* MAP_REFUSAL = "That text is too long to be a map, so it was not pasted. Your map is unchanged.";
constexpr const char* GAME2_REFUSAL =
    "The Dizero Code entered is formatted improperly. Please enter a valid code and try again.";

struct Field {
    const char* name;
    std::function<void()> open;
    /// A text that shows once the paste is refused.
    const char* shown;
};

class LongPaste : public Journey {
protected:
    /// Opens each field in a run of its own and pastes into it.
    void expectEachRefuses(std::initializer_list<Field> fields) {
        for (const auto& [name, openField, shown] : fields) {
            restart();
            openField();
            paste(LONG_PASTE);
            wait(600);
            EXPECT_TRUE(shows(shown)) << name;
            for (const std::string& text : texts())
                EXPECT_LT(text.size(), LONG_PASTE.size()) << name << " took the paste";
        }
    }
};

TEST_F(LongPaste, EveryImportFieldRefusesItBeforeItGoesInAndSaysSo) {
    expectEachRefuses({
        {"castle editor", [] { openWandrelTextBox("editor"); }, CASTLE_REFUSAL},
        {"map editor", [] { openWandrelTextBox("map_editor"); }, MAP_REFUSAL},
        {"game 1",
         [] {
             openGame1Editor();
             click("editor_mc.load_btn");
             wait(600);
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
        {"game 2", [] { openClassicBuilder("Keepsmash2"); }, GAME2_REFUSAL},
        {"game 2 expansion", [] { openClassicBuilder("Keepsmash2BZ"); }, GAME2_REFUSAL},
    });
}

/// A field that shows a castle's code, or takes its name, lays out a paste as slowly as an import field does.
TEST_F(LongPaste, TheFieldsThatShowACodeOrTakeANameRefuseItToo) {
    expectEachRefuses({
        {"castle editor's export box", [] { openWandrelTextBox("editor", "=EXPORT"); }, CASTLE_REFUSAL},
        {"map editor's export box", [] { openWandrelTextBox("map_editor", "=EXPORT"); }, MAP_REFUSAL},
        // The field, and the objective's row, keep the name it had.
        {"castle editor's objective name",
         [] {
             openWandrelEditor("editor");
             click("settings_tool");
             click("=EDIT OBJECTIVES");
             click("=ADD");
             click("=killX | Pretty Name");
             click("name_txt");
         },
         "killX | Pretty Name"},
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
