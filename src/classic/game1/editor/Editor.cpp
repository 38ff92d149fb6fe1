/*
 * Runs a castle editor that is in one of two states, told apart by whether `game` holds a battle.
 * While editing, presses and drags change the build area. For a test, the castle is written out as
 * a code and given to a new battle, which then receives the updates. `setUp` makes the layers,
 * palettes and drawer that the other methods use, and ends by entering the editing state. An open
 * pop-up locks the palettes and the test button, and blocks presses on the field.
 */
#include "classic/game1/editor/Editor.h"

#include "classic/game1/battle/Battle.h"
#include "classic/game1/battle/MenuDrawer.h"
#include "classic/game1/battle/Scenery.h"
#include "classic/game1/editor/BuildArea.h"
#include "classic/game1/editor/Palettes.h"
#include "game/GameEvent.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/text/LongInput.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {
namespace {

using game::GameEvent;

constexpr double POP_UP_SHOWN_Y = 240;
// Pop-ups are never taken off the display list. They are moved up out of view and wait there.
constexpr double POP_UP_HIDDEN_Y = -500;
constexpr Seconds POP_UP_FADE_IN = 0.5;
constexpr Seconds POP_UP_FADE_OUT = 0.2;
constexpr double PANEL_AWAY_X = -200;
constexpr Seconds PANEL_SLIDE = 0.5;

} // namespace

void Editor::setUp() {
    Sprite::setUp();
    // Layers are added from back to front: the scenery, the pieces, then the controls. The scenery
    // shares the build area's place and scale, so that pieces and background keep together.
    backContainer = addChild(make<Sprite>());
    BuildArea::align(*backContainer);
    buildArea = addChild(make<BuildArea>(context, Callback<MovieClip&>{this, &Editor::handlePiecePress}));
    mc = addChild(context->ownClip("LevelEditorMC"));
    palettes = make<Palettes>(context->rules, mc->clip("editor_mc"), Callback<int>{this, &Editor::showBackground});
    drawer = make<MenuDrawer>(context, mc->clip("menu_mc"),
                              Callback<>{this, [this] { dispatchEvent(GameEvent(GameEvent::MAIN_MENU)); }});

    onClick(*mc, "testEdit_mc", {this, &Editor::toggleTest});
    refuseLongInput(*mc->child<TextField>("load_mc.input_txt"), DizeroCode::LONGEST_IMPORTED_CODE,
                    {this, &Editor::refuseImport});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &Editor::handlePress});
    addEventListener(MouseEvent::MOUSE_UP, {this, &Editor::handleRelease});
    Stage::current().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Editor::handleKeyDown});
    Stage::current().addEventListener(KeyboardEvent::KEY_UP, {this, [this] { shift = false; }});
    showBackground(0);
    startEditing();
}

void Editor::tearDown() {
    // The battle goes first, while the editor around it is still whole. The drawer and palettes
    // were not added as children here, so they are destroyed by hand.
    destroyAndReset(game);
    drawer->destroy();
    palettes->destroy();
    Sprite::tearDown();
}

void Editor::update(uint32_t time, Seconds dt) {
    // A battle takes over the updates completely. Otherwise a held piece is moved once a frame,
    // not at each movement of the mouse.
    if (game)
        game->update(time, dt);
    else if (dragged)
        moveDragged();
}

std::string Editor::exportStr() const {
    return DizeroCode{.name = dizeroName, .background = backIndex, .pieces = buildArea->pieces()}.toEditorCode(
        context->rules);
}

void Editor::load(const DizeroCode& castle) {
    // The drag has to end before the area is cleared, or the next update would move a clip that no
    // longer belongs to the castle.
    dragged = nullptr;
    dizeroName = castle.name;
    showBackground(castle.background);
    buildArea->clear();
    for (const Piece& piece : castle.pieces)
        addPiece(piece);
}

MovieClip& Editor::addPiece(const Piece& piece) {
    return buildArea->add(piece);
}

void Editor::showBackground(int background) {
    setBackdrop(background, Scenery::skyColour(background), Scenery::STRIP_SPACING);
}

void Editor::setBackdrop(int background, Rgb sky, double spacing) {
    backIndex = background;
    // The sky is drawn on the editor itself, so it lies behind all the layers and lets a press on
    // empty field reach `handlePress`.
    Scenery::paintSky(*this, sky);
    backContainer->removeChildren();
    backContainer->addChild(Scenery::makeStrips(*context, background, spacing));
}

void Editor::toggleTest() {
    // A piece still held when the test starts would otherwise be in hand again on the return.
    dragged = nullptr;
    if (game)
        startEditing();
    else
        startTesting();
}

void Editor::startEditing() {
    // `setUp` also comes through here, when there is no battle yet.
    destroyAndReset(game);
    backContainer->setVisible(true);
    buildArea->setVisible(true);
    mc->child("floor_mc")->setVisible(true);
    mc->clip("testEdit_mc")->gotoAndStop(1);
    drawer->putUp();
    palettes->open(Palettes::BUILD);
    // Ending a test stops every tween, so a pop-up that was fading would stay for good.
    for (const auto& popUp : std::exchange(openPopUps, {}))
        popUp->setY(POP_UP_HIDDEN_Y);
    // A pop-up put away above skips its own ending, so the controls it may have locked are freed
    // here.
    enableControls(true);

    const auto panel = mc->child("editor_mc");
    // Starting from a fixed place makes the panel slide in the full 200 units, even if its way out
    // was cut short.
    panel->setX(PANEL_AWAY_X);
    context->tweener().to(panel, PANEL_SLIDE, {.x = 0, .alpha = 1}, {.ease = Ease::quadInOut});
}

void Editor::startTesting() {
    context->tweener().to(mc->child("editor_mc"), PANEL_SLIDE, {.x = PANEL_AWAY_X, .alpha = 0},
                          {.ease = Ease::quadInOut});
    backContainer->setVisible(false);
    // The build area is hidden, not emptied, so the castle is unchanged when the test ends.
    buildArea->setVisible(false);
    mc->child("floor_mc")->setVisible(false);
    mc->clip("testEdit_mc")->gotoAndStop(2);
    game = addChild(Battle::create(context));
    // The battle gets the castle as text, in the form an export has, and so cannot alter the
    // pieces in the editor.
    game->customInit(exportStr(), upgrade);
    // The new battle was added on top and would cover the button that ends the test.
    mc->bringToFront();
}

void Editor::handlePress(const MouseEvent& event) {
    if (game || isPopUpOpen() || !takesPressAt(event.stagePoint()))
        return;
    // Takes the keyboard away from a text field that was being typed in.
    Stage::current().setFocus(nullptr);
    // A press on a piece without shift does nothing more here, since `handlePiecePress` has
    // already picked it up. It also keeps a new item from being placed on top of an old one.
    if (const MovieClip* piece = buildArea->pieceAt(event.stagePoint())) {
        if (shift)
            buildArea->remove(*piece);
    } else if (!shift && palettes->selectedItem()) {
        handleEmptyPress(*palettes->selectedItem(), event.stagePoint());
    }
}

void Editor::handlePiecePress(MovieClip& piece) {
    piece.bringToFront();
    dragged = shared(&piece);
    // Both points are in the build area's own units, so its scale does not matter. A piece at x
    // 100 pressed at 90 gives 10, the distance to keep while dragging.
    mouseDist = piece.position() - buildArea->mouse();
}

void Editor::handleKeyDown(const KeyboardEvent& event) {
    if (!game && event.keyCode == Key::SHIFT)
        shift = true;
}

void Editor::showPopUp(std::string_view name) {
    const auto popUp = mc->child(name);
    // A pop-up shown again while it fades out is still listed. Erasing it first keeps it in the
    // list once.
    std::erase(openPopUps, popUp);
    openPopUps.push_back(popUp);
    popUp->setY(POP_UP_SHOWN_Y);
    popUp->setAlpha(0);
    popUp->bringToFront();
    context->tweener().to(popUp, POP_UP_FADE_IN, {.alpha = 1});
    enableControls(false);
    mc->bringToFront();
}

void Editor::unshowPopUp(std::string_view name) {
    const auto popUp = mc->child(name);
    // The pop-up counts as open until its fade is over, so presses on the field stay blocked for
    // those 0.2 seconds.
    const auto putAway = [this, popUp] {
        popUp->setY(POP_UP_HIDDEN_Y);
        std::erase(openPopUps, popUp);
        onPopUpGone();
    };
    // The expansion's pop-up leaves from full view, even while it is still coming in.
    if (context->rules.isExpansion)
        popUp->setAlpha(1);
    context->tweener().to(popUp, POP_UP_FADE_OUT, {.alpha = 0}, {.onComplete = {this, putAway}});
    // A field inside the pop-up would otherwise go on taking keys out of sight.
    Stage::current().releaseFocusWithin(*popUp);
    // The base edition frees the controls as the fade begins, without waiting for its end.
    if (!context->rules.isExpansion)
        enableControls(true);
}

bool Editor::isPopUpOpen() const {
    return !openPopUps.empty();
}

void Editor::closeOn(const std::string& popUp, std::string_view button) {
    // The name is copied into the callback, because the click comes long after this call has
    // returned.
    onClick(*mc->clip(popUp), button, {this, [this, popUp] { unshowPopUp(popUp); }});
}

void Editor::enableControls(bool enabled) {
    setInteractive(*mc->clip("editor_mc"), enabled);
    setInteractive(*mc->clip("testEdit_mc"), enabled);
}

std::string Editor::fieldOf(const std::string& popUp) const {
    return mc->child<TextField>(popUp + ".input_txt")->text();
}

} // namespace ks::classic::game1
