#include "readers/ClassicEditors.h"

#include "classic/game1/Modules.h"
#include "classic/game1/shell/Main.h"
#include "classic/game2/Main.h"
#include "classic/game2/builder/Editor.h"
#include "harness/Driver.h"
#include "openers/FindOnStage.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>
#include <stdexcept>

namespace ks::fuzz {
namespace {

using namespace drive;

/// Long enough for any pop-up of the classic games to fade in or out.
constexpr Millis FADE = 600;
/// For a test battle's trebuchet to come up and its shot to land, and for a castle to settle.
constexpr Millis BATTLE = 2500;
constexpr std::string_view SAVED = "Fuzz";

/// The root of an edition, on the stage until the scope ends.
class OnStage {
public:
    explicit OnStage(std::shared_ptr<DisplayObject> root) : root(Stage::current().addChild(std::move(root))) {}
    OnStage(const OnStage&) = delete;
    OnStage& operator=(const OnStage&) = delete;
    ~OnStage() { destroyAndReset(root); }

private:
    std::shared_ptr<DisplayObject> root;
};

/// An `Error` from a step is a fault of the editor, for a player's steps never fail on a sound screen, and an editor
/// reads back whatever it wrote itself.
template <class Steps>
void asPlayer(Steps steps) {
    try {
        steps();
    } catch (const Error& error) {
        throw std::logic_error(error.what());
    }
}

void answer(const Spot& button) {
    click(button);
    wait(FADE);
}

/// Game 1's pop-ups stand above the stage's top edge when they are closed.
bool isOpen(std::string_view popUp) {
    const auto clip = find(popUp);
    return clip && clip->y() > 0;
}

void fill(const std::string& popUp, std::string_view text) {
    click(popUp + ".input_txt");
    key("Ctrl+A");
    paste(text);
}

void testBattle() {
    answer("testEdit_mc");
    wait(BATTLE);
    key("Space");
    wait(BATTLE);
    answer("testEdit_mc");
}

/// Whether the editor took the code.
bool game1Base(std::string_view code) {
    answer("help_mc.ok_btn");
    answer("editor_mc.load_btn");
    fill("load_mc", code);
    answer("load_mc.ok_btn");
    const bool refused = isOpen("load_mc");
    if (refused)
        answer("load_mc.cancel_btn");
    testBattle();
    answer("editor_mc.save_btn");
    answer("save_mc.copy_btn");
    return !refused;
}

/// Closes the message pop-up, and says whether it told of bad data.
bool closeMessage() {
    if (!isOpen("generic_mc"))
        return false;
    const bool bad = shows("BAD DIZERO DATA");
    answer("generic_mc.ok_btn");
    return bad;
}

bool game1Expansion(std::string_view code) {
    closeMessage();
    answer("editor_mc.import_btn");
    fill("load_mc", code);
    answer("load_mc.import_btn");
    const bool refused = closeMessage();
    testBattle();
    // Saved under its name, and loaded again from the list of saved castles.
    answer("editor_mc.save_btn");
    answer("name_mc.ok_btn");
    answer("save_mc.edit_btn");
    if (closeMessage())
        throw Error("The editor refused a castle that it had saved.");
    return !refused;
}

/// Closes the message that tells of a bad code, and says whether it showed.
bool closeGame2Popup() {
    if (!find("ok_btn"))
        return false;
    answer("ok_btn");
    return true;
}

void refuseUnless(bool accepted) {
    if (!accepted)
        throw Error("The editor refused the code.");
}

} // namespace

void importIntoGame1Editor(const classic::ModuleEdition& edition, std::string_view code) {
    const OnStage root(edition.isExpansion ? classic::game1::createExpansionModule()
                                           : classic::game1::createBaseModule());
    bool accepted = false;
    asPlayer([&] {
        classic::game1::Main* main = nullptr;
        if (!waitUntil([&] { return (main = findBelow<classic::game1::Main>(Stage::current())); }))
            throw Error("The module did not come up.");
        main->changeState(classic::game1::Main::EDITOR);
        wait(FADE);
        accepted = edition.isExpansion ? game1Expansion(code) : game1Base(code);
    });
    refuseUnless(accepted);
}

void importIntoGame2Builder(const classic::ModuleEdition& edition, std::string_view code) {
    const auto main = make<classic::game2::Main>(make<classic::game2::GameContext>(edition));
    const OnStage root(main);
    bool accepted = false;
    asPlayer([&] {
        const auto isIn = [&](std::string_view state) { return main->services().navigator->state() == state; };
        if (!waitUntil([&] { return isIn(classic::game2::AppState::MENU); }))
            throw Error("The module did not reach its menu.");
        answer("dizeroBuilder_btn");
        key("L");
        wait(FADE);
        answer("import_btn");
        paste(code);
        answer("import_btn");
        accepted = !closeGame2Popup();
        // The castle settles as bodies, and comes back into the builder as the viewer left it.
        key("P");
        wait(BATTLE);
        if (!isIn(classic::game2::AppState::VIEWER))
            throw Error("The builder did not hand its castle to the viewer.");
        answer("back_btn");
        if (!isIn(classic::game2::AppState::EDITOR))
            throw Error("The viewer did not go back to the builder.");
        if (closeGame2Popup())
            throw Error("The builder refused the castle that the viewer gave back.");
        // Saved, and loaded again from the list of saved castles.
        key("S");
        wait(FADE);
        click("name_txt");
        key("Ctrl+A");
        type(SAVED);
        answer("save_btn");
        key("L");
        wait(FADE);
        click("back_btn");
        answer("load_btn");
        if (closeGame2Popup())
            throw Error("The builder refused a castle that it had saved.");
        if (dynamic_cast<classic::game2::Editor&>(*main->services().navigator->screen()).castle().dizeroName != SAVED)
            throw Error("The saved castle did not come back.");
    });
    refuseUnless(accepted);
}

std::string game1EditorSample(const classic::ModuleEdition& edition) {
    return fmt::format("{}4~w_w:400,364|fl_s:450,230|c_k:450.5,380|p_t:400,200|", edition.isExpansion ? "Fort~" : "");
}

std::string game2BuilderSample() {
    std::string heights;
    for (int point = 0; point < 50; ++point)
        heights += fmt::format("{}{}", point ? "," : "", point % 7 * 10.5);
    return fmt::format(R"({{"n":"Fort","p":"Wat","c":["bss,550,660,2,3,90","bws,450,590,0.5,1,0","king,550,600,1,1,0",)"
                       R"("fs,20,660,1,1,0,1"],"t":[{}],"l":["tg","mg","bg","wc","id"],"r":["rw","rb"],"o":3}})",
                       heights);
}

} // namespace ks::fuzz
