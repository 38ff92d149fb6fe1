/*
 * Runs a castle editor in which a press on empty ground puts a new piece straight into the hand,
 * the pointer carries it, and letting go over the tool panel removes it. Around that it chains
 * pop-ups: asking for a name leads either to the saved list or to sharing, depending on `saving`.
 * Sharing is a round trip: the `SHARE` event goes out with the code, and `urlToShare` has to come
 * back to close the waiting pop-up. The pop-ups live inside `mc`, so its depth against the build
 * area matters, and an open one also changes what happens to a dragged piece.
 */
#include "classic/game1/editor/EditorKPS1BZ.h"

#include "classic/game1/battle/MenuDrawer.h"
#include "classic/game1/battle/Scenery.h"
#include "classic/game1/editor/BuildArea.h"
#include "classic/game1/editor/SavedDizeros.h"
#include "platform/core/Error.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

constexpr double PANEL_WIDTH = 155;
/// The palette lies between the panel's tabs and its buttons.
constexpr double PALETTE_TOP = 85;
constexpr double PALETTE_BOTTOM = 420;
/// How far a dragged piece may dip below the floor line.
constexpr double DRAG_ALLOWANCE = 5;
// A limit for typing, applied by `limitName`. A paste is judged by the next constant instead.
constexpr int LONGEST_NAME = 25;
/// Forty times the longest name that typing leaves, and far short of what takes the field long to lay out.
constexpr std::size_t LONGEST_PASTED_NAME = 1'000;
/// Lets one pop-up fade before the next comes.
constexpr Millis POP_UP_GAP = 200;
/// The editor's sky over the last background is a shade darker than the battle's.
constexpr Rgb LAST_SKY = 0x11161C;

} // namespace

void EditorKPS1BZ::setUp() {
    // The base class goes first, because the lines below already use `mc`, `drawer` and
    // `buildArea`.
    Editor::setUp();
    // Has to exist before `wirePopUps`, which binds the erase button to it, and before the first
    // name is picked, since that must differ from the saved ones.
    saved = make<SavedDizeros>(context, mc->clip("save_mc"));
    dizeroName = saved->unusedName();
    // An opening drawer needs the editor's movie in front. When it closes, the build area comes
    // forward only if no battle runs and no pop-up is open, because it would otherwise cover the
    // pop-up.
    drawer->onMove = {this, [this](bool opening) {
                          if (opening)
                              mc->bringToFront();
                          else if (!testBattle() && !isPopUpOpen())
                              buildArea->bringToFront();
                      }};
    // Saving and sharing use the same name pop-up; the flag passed here decides what its OK button
    // does.
    onClick(*mc, "editor_mc.save_btn", {this, [this] { askName(true); }});
    onClick(*mc, "editor_mc.share_btn", {this, [this] { askName(false); }});
    onClick(*mc, "editor_mc.load_btn", {this, &EditorKPS1BZ::showSaved});
    onClick(*mc, "editor_mc.import_btn", {this, &EditorKPS1BZ::showImport});
    onClick(*mc, "editor_mc.clear_btn", {this, [this] { showPopUp("clear_mc"); }});
    wirePopUps();
    showMessage(
        "DIZERO CREATOR",
        "Select a building material and click anywhere to place it.\n\nDrag materials back into panel to delete.");
}

void EditorKPS1BZ::wirePopUps() {
    // Each pair closes its pop-up on that button. Buttons that do something more get a second
    // action below. The erase button of `save_mc` is left out, so the list stays open while
    // castles are erased.
    const std::pair<const char*, const char*> closers[] = {
        {"generic_mc", "ok_btn"},  {"name_mc", "ok_btn"},     {"name_mc", "cancel_btn"},      {"save_mc", "edit_btn"},
        {"save_mc", "cancel_btn"}, {"load_mc", "import_btn"}, {"load_mc", "cancel_btn"},      {"share_mc", "ok_btn"},
        {"share_mc", "copy_btn"},  {"clear_mc", "yes_btn"},   {"shareWait_mc", "cancel_btn"}, {"clear_mc", "no_btn"}};
    for (const auto& [popUp, button] : closers)
        closeOn(popUp, button);

    onClick(*mc, "name_mc.ok_btn", {this, &EditorKPS1BZ::handleNameGiven});
    onClick(*mc, "save_mc.edit_btn", {this, &EditorKPS1BZ::editChosen});
    onClick(*mc, "save_mc.erase_btn", {saved, &SavedDizeros::eraseChosen});
    onClick(*mc, "load_mc.import_btn", {this, [this] { importStr(fieldOf("load_mc"), false); }});
    onClick(*mc, "share_mc.copy_btn", {this, [this] { Host::current().setClipboard(fieldOf("share_mc")); }});
    onClick(*mc, "clear_mc.yes_btn", {buildArea, &BuildArea::clear});
    const auto name = mc->child<TextField>("name_mc.input_txt");
    refuseLongInput(*name, LONGEST_PASTED_NAME, {this, &EditorKPS1BZ::refuseName});
    name->addEventListener(TextEvent::TEXT_INPUT, {this, &EditorKPS1BZ::limitName});
}

void EditorKPS1BZ::tearDown() {
    // Goes before the base class's teardown, as it works on a clip inside `mc`.
    saved->destroy();
    Editor::tearDown();
}

void EditorKPS1BZ::update(uint32_t time, Seconds dt) {
    Editor::update(time, dt);
    saved->update();
}

void EditorKPS1BZ::startEditing() {
    Editor::startEditing();
    buildArea->bringToFront();
}

void EditorKPS1BZ::showBackground(int background) {
    // Backgrounds count from zero, so the last index is one less than their number.
    setBackdrop(background, background == BONANZO.backgrounds - 1 ? LAST_SKY : Scenery::skyColour(background), WIDTH);
}

void EditorKPS1BZ::enableControls(bool enabled) {
    Editor::enableControls(enabled);
    // The build area is switched along with the panel, so pieces can't be pressed behind a pop-up.
    // `onPopUpGone` turns both on again only when no other pop-up is left.
    setInteractive(*buildArea, enabled);
}

// Refuses presses on the panel's tabs and buttons but accepts those on the palette between them,
// since a drag may start there. In the editor's own units, (100, 200) is accepted, while (100, 50)
// and (100, 450) are not. The two button tests take the untouched stage point, not the converted
// one.
bool EditorKPS1BZ::takesPressAt(Point stagePoint) const {
    const Point point = globalToLocal(stagePoint);
    const bool onPanelControls = point.x <= PANEL_WIDTH && (point.y <= PALETTE_TOP || point.y >= PALETTE_BOTTOM);
    return !onPanelControls && !mc->child("menu_mc")->hitTestPoint(stagePoint, true) &&
           !mc->child("testEdit_mc")->hitTestPoint(stagePoint, true);
}

/// The floor line is in the editor's units and the piece in the build area's. For a wall the two happen to agree.
void EditorKPS1BZ::keepAboveFloor(MovieClip& piece, double allowance) const {
    // The piece's `y` is taken as its top edge. With the floor at 400, a piece 33 high at 370
    // reaches 3 too far: an allowance of 5 leaves it there, an allowance of 0 moves it up to 367.
    // The test for an excess above zero keeps a piece that just touches the line from being moved
    // and rounded.
    const double floorLine = mc->child("floor_mc")->y();
    const double excess = piece.y() + piece.height() - floorLine;
    if (excess > 0 && excess >= allowance)
        piece.setY(roundHalfUp(floorLine - piece.height()));
}

MovieClip& EditorKPS1BZ::addPiece(const Piece& piece) {
    MovieClip& clip = Editor::addPiece(piece);
    // No allowance here: a piece that is being added may not dip at all, unlike one that is being
    // dragged.
    keepAboveFloor(clip, 0);
    mc->bringToFront();
    return clip;
}

void EditorKPS1BZ::handleEmptyPress(const PieceType& type, Point stagePoint) {
    const Point place = buildArea->globalToLocal(stagePoint);
    // The new piece becomes the dragged one at once. It starts hidden if the press was on the
    // palette, and `moveDragged` shows it when the pointer leaves the panel.
    dragged = shared(&addPiece({&type, place.x, place.y}));
    dragged->setVisible(!isOverBin());
    // The piece was made at the pointer, so the distance is zero. Without this the offset of an
    // earlier grab would still apply.
    mouseDist = {};
}

bool EditorKPS1BZ::isOverBin() const {
    // An open pop-up counts as the bin wherever the pointer is, so a piece let go while one is
    // open is removed.
    return mouseX() < PANEL_WIDTH || isPopUpOpen();
}

void EditorKPS1BZ::moveDragged() {
    // Needs a piece in `dragged`; the caller checks. The floor is applied after the move, so it
    // corrects the position just set.
    const Point place = buildArea->mouse() + mouseDist;
    dragged->setPosition(roundHalfUp(place.x), roundHalfUp(place.y));
    keepAboveFloor(*dragged, DRAG_ALLOWANCE);
    dragged->setVisible(!isOverBin());
}

void EditorKPS1BZ::handleRelease() {
    // A quick hand may leave the panel and let go between two frames.
    if (dragged && !dragged->visible())
        moveDragged();
    // Asks where the pointer is now, not whether the piece was last drawn.
    if (dragged && isOverBin())
        buildArea->remove(*dragged);
    // Comes last, because the base class clears `dragged`, which the steps above still need.
    Editor::handleRelease();
}

void EditorKPS1BZ::handleKeyDown(const KeyboardEvent& event) {
    // Tab takes the keyboard from a text field before the base class handles the key.
    if (event.keyCode == Key::TAB)
        Stage::current().setFocus(nullptr);
    Editor::handleKeyDown(event);
}

// All messages share one pop-up, so a later message replaces the text of an earlier one.
void EditorKPS1BZ::showMessage(std::string_view title, std::string_view text) {
    mc->setFieldText("generic_mc.title_txt", title);
    mc->setFieldText("generic_mc.label_txt", text);
    showPopUp("generic_mc");
}

void EditorKPS1BZ::showBadCode() {
    showMessage("BAD DIZERO DATA",
                "The castle code entered is bad or not formatted correctly.\n\nPlease enter a different code.");
}

void EditorKPS1BZ::leavePopUp(const char* name) {
    // The field goes out of sight, and with it what is typed.
    Stage::current().setFocus(nullptr);
    unshowPopUp(name);
}

void EditorKPS1BZ::refuseImport() {
    leavePopUp("load_mc");
    showBadCode();
}

void EditorKPS1BZ::refuseName() {
    leavePopUp("name_mc");
    showMessage("NAME TOO LONG", "The name entered is too long to be a castle's name.\n\nPlease enter a shorter name.");
}

// The field is emptied first, so a code from an earlier import doesn't come back, and takes the
// keyboard so that the player can paste at once.
void EditorKPS1BZ::showImport() {
    mc->setFieldText("load_mc.input_txt", "");
    showPopUp("load_mc");
    Stage::current().setFocus(mc->child<TextField>("load_mc.input_txt"));
}

bool EditorKPS1BZ::importStr(std::string_view code, bool welcome) {
    try {
        // The code is parsed before `load` is entered. A `ParseError` from the parsing therefore
        // leaves the current castle alone.
        load(DizeroCode::fromImportedCode(code, BONANZO));
    } catch (const ParseError&) {
        showBadCode();
        return false;
    }
    if (welcome)
        showMessage("WELCOME",
                    fmt::format("Welcome to Keepsmash!\n\nHit the TEST DIZERO button to try out\n'{}'", dizeroName));
    return true;
}

void EditorKPS1BZ::askName(bool forSaving) {
    // Kept until `handleNameGiven` reads it, after the player has pressed OK.
    saving = forSaving;
    mc->setFieldText("name_mc.input_txt", dizeroName);
    showPopUp("name_mc");
}

/// In a full field, what is typed takes the place of the last character.
void EditorKPS1BZ::limitName() const {
    const auto field = mc->child<TextField>("name_mc.input_txt");
    // A selection is replaced by what is typed, so then nothing needs to be dropped.
    if (field->length() < LONGEST_NAME || !field->selectedText().empty())
        return;
    // With 25 characters and the caret at the end, the caret goes to 24, the text is cut to its
    // first 24 characters, and the typed one brings it back to 25. The caret is noted before the
    // selection and the new text can move it.
    const int caret = std::min(field->caretIndex(), field->length() - 1);
    field->setSelection(0, field->length() - 1);
    field->setText(field->selectedText());
    field->setSelection(caret, caret);
}

void EditorKPS1BZ::handleNameGiven() {
    // Cleaned and stored before the code is taken, because a castle's code carries its name.
    dizeroName = DizeroCode::cleanName(fieldOf("name_mc"));
    // Both actions copy the code now, so the pause before they run can't change what is saved or
    // shared.
    const auto save = [this, code = exportStr()] {
        saved->save(code);
        showSaved();
    };
    const auto share = [this, code = exportStr()] {
        showPopUp("shareWait_mc");
        dispatchEvent(game::GameEvent(SHARE, Value::record({{"data", code}})));
    };
    // The name pop-up is closing on the same button, hence the pause before the next one. Only the
    // chosen action is queued.
    context->caller().addCall(POP_UP_GAP, saving ? Callback<>{this, save} : Callback<>{this, share});
}

void EditorKPS1BZ::showSaved() {
    saved->showRows();
    showPopUp("save_mc");
}

void EditorKPS1BZ::editChosen() {
    // With no castle saved there is no chosen code, and the button merely closes the list.
    if (const auto code = saved->chosenCode())
        importStr(*code, false);
}

void EditorKPS1BZ::urlToShare(const std::string& link) {
    // The waiting pop-up goes in either case; the link then decides between the share field and an
    // apology.
    unshowPopUp("shareWait_mc");
    // The link is captured by value, as the action runs after this call has returned.
    const auto answer = [this, link] {
        if (link.empty())
            return showMessage("SHARING UNAVAILABLE",
                               "The Sharing Service is unavailable at this time.\n\nPlease try again later.");
        mc->setFieldText("share_mc.input_txt", link);
        showPopUp("share_mc");
    };
    context->caller().addCall(POP_UP_GAP, {this, answer});
}

} // namespace ks::classic::game1
