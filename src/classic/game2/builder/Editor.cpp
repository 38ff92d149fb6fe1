/*
 * Routes input from the stage and the global bar to the current tool panel and moves the camera
 * over the castle. The key and mouse handlers set flags, which `updatePan` turns into a pan on the
 * next frame; `update` then runs the panel and renders. Opening a panel destroys the one before
 * it, so a choice that must outlast the change belongs in `memory` or in the castle. While a popup
 * is open, frames and keys are ignored apart from the pointer's tracking, but the mouse button is
 * still followed.
 */
#include "classic/game2/builder/Editor.h"

#include "classic/game2/Popups.h"
#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/builder/EditorCommands.h"
#include "classic/game2/builder/EnvironmentEditor.h"
#include "classic/game2/builder/castle/DizeroEditor.h"
#include "classic/game2/builder/controls/Controls.h"
#include "classic/game2/builder/controls/ToolTip.h"
#include "classic/game2/builder/terrain/TerrainEditor.h"
#include "platform/display/Stage.h"

namespace ks::classic::game2 {
namespace {

constexpr double PANEL_Y = 35;
// Marks a button without a shortcut; `wireGlobalBar` leaves it out of the key list.
constexpr int NO_KEY = 0;
constexpr std::pair<PanelKind, std::string_view> PANEL_BUTTONS[] = {{PanelKind::Dizero, "dizero_btn"},
                                                                    {PanelKind::Terrain, "terrain_btn"},
                                                                    {PanelKind::Environment, "environment_btn"}};

// The panel comes back without its `init`, which the caller runs once the panel has its place
// among the children.
std::shared_ptr<EditorPanel> createPanel(PanelKind kind, Editor& edit) {
    if (kind == PanelKind::Terrain)
        return make<TerrainEditor>(edit);
    if (kind == PanelKind::Environment)
        return make<EnvironmentEditor>(edit);
    return make<DizeroEditor>(edit);
}

} // namespace

Editor::Editor(std::shared_ptr<GameContext> context, BuilderMemory& memory)
    : Screen(std::move(context), "Editor"), memory(memory) {}

void Editor::init(Popups& rootPopups, std::string name, std::string_view code,
                  const std::vector<std::string>& savedDizeros) {
    popups = &rootPopups;
    toolTip = addChild(make<ToolTip>(context()));
    pointer = addChild(make<EditorCursor>(context()));
    area.emplace(context(), clip("workArea_mc"));
    // The castle is built on the work area, so the area has to exist first.
    edited.emplace(context(), *area);
    // Must come before `wireGlobalBar`, whose callbacks bind to this object as it is at that
    // moment.
    commands = make<EditorCommands>(*this, rootPopups, savedDizeros);
    wireGlobalBar();

    Stage& stage = Stage::current();
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &Editor::onKeyDown});
    stage.addEventListener(KeyboardEvent::KEY_UP, {this, &Editor::onKeyUp});
    stage.addEventListener(MouseEvent::MOUSE_DOWN, {this, &Editor::onMouseDown});
    stage.addEventListener(MouseEvent::MOUSE_UP, {this, &Editor::onMouseUp});

    // A panel has to be there before the import below, which reports its success to `curEditor`.
    setCurEditor(memory.curEditorIndex);
    // Looks up `curEditor` when a block is added, not now, so the hook stays right after a change
    // of panel.
    edited->onBlockAdded = {this, [this](EditorBlock& block) { curEditor->handleBlockAdded(block); }};
    if (!code.empty())
        importCode(std::move(name), code);
    updateGlobalUI();
}

// The commands hold a reference to this screen and go first. With `curEditor` reset, a late
// `update` returns at once.
void Editor::tearDown() {
    destroyAndReset(commands);
    destroyAndReset(curEditor);
    destroyAndReset(toolTip);
    destroyAndReset(pointer);
    Screen::tearDown();
}

void Editor::wireGlobalBar() {
    const auto opening = [this](PanelKind kind) { return Callback<>{this, [this, kind] { setCurEditor(kind); }}; };
    const auto zooming = [this](int steps) { return Callback<>{this, [this, steps] { zoomBy(steps); }}; };
    const auto asking = [this](EventType<KPS2Event> type) {
        return Callback<>{this, [this, type] { announce(type); }};
    };
    // One row ties a button, its tip, its key and its action together, so click and shortcut run
    // the same callback. A letter stands for its own key code.
    const struct {
        std::string_view button, rollOver;
        int key;
        Callback<> action;
    } controls[] = {
        {"dizero_btn", "Edit Dizero (C)", 'C', opening(PanelKind::Dizero)},
        {"terrain_btn", "Edit Terrain (T)", 'T', opening(PanelKind::Terrain)},
        {"environment_btn", "Edit Environment (E)", 'E', opening(PanelKind::Environment)},
        {"new_btn", "New Dizero (N)", 'N', asking(KPS2Event::RESTART)},
        {"save_btn", "Save Dizero (S)", 'S', {commands, &EditorCommands::showSave}},
        {"load_btn", "Load Dizero (L)", 'L', {commands, &EditorCommands::showLoad}},
        {"share_btn", "Share Dizero (H)", 'H', {commands, &EditorCommands::showShare}},
        {"zoomIn_btn", "Zoom In (=)", Key::EQUAL, zooming(1)},
        {"zoomOut_btn", "Zoom Out (-)", Key::MINUS, zooming(-1)},
        {"help_btn", "Tutorial", NO_KEY, {commands, &EditorCommands::showTutorial}},
        {"test_btn", "Settle Physics (P)", 'P', {commands, &EditorCommands::settle}},
        {"play_btn", "Test Dizero", NO_KEY, {commands, &EditorCommands::play}},
        {"menu_btn", "Leave Editor", NO_KEY, asking(KPS2Event::GOTO_MAIN_MENU)},
    };
    for (const auto& [name, rollOver, key, action] : controls) {
        const auto button = clip("globalNav_mc")->child(name);
        button->addEventListener(MouseEvent::CLICK, action);
        addButtonRollOver(button, rollOver);
        if (key != NO_KEY)
            shortcuts.emplace_back(key, action);
    }
    // A shortcut with no button in the table above.
    shortcuts.emplace_back('O', asking(KPS2Event::GOTO_SHARE));
}

// Choosing the panel that is already open also rebuilds it from scratch.
void Editor::setCurEditor(PanelKind kind) {
    memory.curEditorIndex = kind;
    destroyAndReset(curEditor);
    curEditor = createPanel(kind, *this);
    curEditor->setY(PANEL_Y);
    // Inserting at the tip's index pushes the tip and the pointer up: with the tip at 5 and the
    // pointer at 6, the panel takes 5 and they move to 6 and 7, still in front.
    addChildAt(curEditor, getChildIndex(toolTip));
    curEditor->init();

    for (const auto& [itsKind, name] : PANEL_BUTTONS) {
        const auto button = clip("globalNav_mc")->clip(name);
        if (itsKind == kind)
            selectButton(*button, 0xFFFFFF, BlendMode::Overlay);
        else
            defaultButton(*button);
    }
}

void Editor::importCode(std::string name, std::string_view code, std::size_t mostPieces) {
    if (edited->importCode(std::move(name), code, mostPieces))
        curEditor->handleDizeroCodeImport();
    else
        refuseCode();
}

void Editor::refuseCode() {
    popups->showOKPopup("The Dizero Code entered is formatted improperly. Please enter a valid code and try again.");
}

void Editor::showSubmitResponse(const GameShareReply& reply) {
    commands->showSubmitResponse(reply);
}

void Editor::addButtonRollOver(const std::shared_ptr<DisplayObject>& button, std::string_view text) {
    toolTip->addButtonRollOver(button, text);
}

// Moving the layer by its scroll rectangle's corner cancels the scroll, so drawing uses the
// screen's coordinates: with a corner at y 60, a point drawn at y 200 shows at 200 - 60 + 60 =
// 200. It lies just beneath the global bar and lets the mouse through.
std::shared_ptr<Sprite> Editor::addLayer() {
    auto layer = make<Sprite>();
    layer->setScrollRect(WorkArea::editingScreenArea);
    layer->setPosition(WorkArea::editingScreenArea.topLeft());
    layer->setMouseEnabled(false);
    addChildAt(layer, getChildIndex(child("globalNav_mc")));
    return layer;
}

void Editor::zoomBy(int steps) {
    area->world->setCameraZoom(WorkArea::zoomRange.stepped(area->world->cameraZoom(), steps));
    area->updateCamera();
    curEditor->handleCameraZoom();
    updateGlobalUI();
}

void Editor::updateGlobalUI() {
    setFieldText("globalNav_mc.zoom_txt", WorkArea::zoomRange.readout(area->world->cameraZoom()));
}

void Editor::update() {
    if (!curEditor)
        return;
    ++frameCount;
    const bool hasPopup = popups->hasPopup();
    pointer->followPointer();
    pointer->setShown(!hasPopup);
    if (hasPopup)
        return;

    // Reached only without a popup, so a text field in a dialog keeps its focus.
    Stage::current().setFocus(nullptr);
    toolTip->update();
    // The pan goes before the panel, so that `cameraMoving` is right for this frame, and rendering
    // comes last to show what both changed.
    updatePan();
    curEditor->update();
    area->render();
}

void Editor::updatePan() {
    // `exchange` yields last frame's state, which reveals the frame on which a pan ends. The
    // scenery may lag by then: at an interval of 5 it moves on frames 5 and 10, so a pan that ends
    // after frame 12 needs one more camera update to catch up.
    const bool wasPanning = std::exchange(panning, spacebarDown && mouseDown);
    if (!panning) {
        if (wasPanning)
            area->updateCamera();
        return;
    }
    pointer->setTo(KPS2Globals::screenArea.contains(mouse()) ? EditorCursor::MOVE : EditorCursor::NORMAL);
    // The offset is fixed at the press: centre 500 plus pointer 200 gives 700, so a pointer at 260
    // puts the centre at 440.
    area->world->lookAt(blockCamOffset - mouse(), area->world->cameraZoom());
    if (frameCount % BuilderEdition::of(context()).sceneryInterval == 0)
        area->updateCamera();
    curEditor->handleCameraMove();
}

void Editor::onKeyDown(const KeyboardEvent& event) {
    if (popups->hasPopup())
        return;
    if (event.keyCode == Key::SPACE) {
        spacebarDown = true;
        pointer->setTo(EditorCursor::MOVE);
    }
    curEditor->handleKeyDown(event);
}

// Shortcuts run on release, so a held key does not repeat them.
void Editor::onKeyUp(const KeyboardEvent& event) {
    if (popups->hasPopup())
        return;
    if (event.keyCode == Key::SPACE) {
        spacebarDown = false;
        pointer->setTo(EditorCursor::NORMAL);
    }
    for (const auto& [key, action] : shortcuts)
        if (key == event.keyCode)
            action();
    // A shortcut may have made the root destroy this screen. After a panel shortcut, the release
    // goes to the new panel.
    if (!isDestroyed())
        curEditor->handleKeyUp(event);
}

void Editor::onMouseDown(const MouseEvent& event) {
    // Set before the panel hears of the press, so that a `forbidPan` from within its handler
    // holds.
    mouseDown = true;
    // The shell's controls lie over the work area, and a press on them must not build anything.
    if (popups->hasPopup() || !contains(event.targetAs<DisplayObject>()))
        return;
    blockCamOffset = Point{area->world->cameraX(), area->world->cameraY()} + mouse();
    curEditor->handleMouseDown();
}

// A popup may have opened during the press, in which case the panel drops the press instead of
// completing it.
void Editor::onMouseUp() {
    mouseDown = false;
    if (popups->hasPopup())
        curEditor->cancelPress();
    else
        curEditor->handleMouseUp();
}

} // namespace ks::classic::game2
