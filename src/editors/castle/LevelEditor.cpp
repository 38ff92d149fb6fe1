/*
 * Runs the castle editor on top of SceneEditor, from the loading label to a castle that can be
 * edited, settled and played. Starting is split in two: initFromBundle makes the kernel and the
 * view and returns, then the view's ready callback carries on in handleViewReady, which checks and
 * restores the castle, places the camera and brings up the HUD. The environment and the player are
 * looked up among the kernel's entities at each use, so a replaced one is picked up at once.
 * Settling lets the kernel run; a view that fails ends in killEditor.
 */
#include "editors/castle/LevelEditor.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "editors/Layout.h"
#include "editors/castle/CastleCatalogue.h"
#include "editors/castle/LevelEditorHud.h"
#include "editors/castle/OnlineCastles.h"
#include "editors/dialogs/LinesDialogBoxes.h"
#include "editors/dialogs/ObjectivesDialogBox.h"
#include "editors/dialogs/ProjectilesDialogBox.h"
#include "editors/dialogs/SwapperDialogBox.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/PrototypeManager.h"
#include "engine/managers/RenderManager.h"
#include "engine/managers/ViewManager.h"
#include "game/GameEvent.h"
#include "games/GameKernel.h"
#include "games/display3d/GridRenderer.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/views3d/GameView3D.h"
#include "platform/display/BitmapData.h"
#include "platform/widgets/Label.h"

namespace ks::editors {

using common::Global;
using debug::Debug;
using engine::BundlePtr;
using engine::Entity;
using games::Block;

namespace {

// Adds nothing to EditorMemory but a distinct type, by which the constructor asks for this
// editor's own memory.
struct LevelEditorMemory : EditorMemory {};

constexpr std::string_view SCENE_CLASSES[] = {"Block", "Joint", "Environment", "Player"};
constexpr std::string_view FIRST_ENVIRONMENT = "grassland";
constexpr std::string_view CASTLE_KEY = "data";
/// Taken off the zoom at which a castle would just fit.
constexpr double FRAMING_MARGIN = 0.1;
/// Long enough for the physics to take in what was placed, too short to move it.
constexpr Seconds NUDGE = 0.00001;
constexpr double LOADING_FONT_SIZE = 15;
/// Three times the largest castle of the campaign, which has 167 entities. Piled on one spot, each block touches all
/// the others, so a few thousand would take minutes to settle.
constexpr std::size_t MOST_IMPORTED_ENTITIES = 500;
/// Eight times the text of the largest castle of the campaign (30 kB): room for the most entities, with long lines
/// for their people. A field takes about a second to lay out a megabyte.
constexpr std::size_t LONGEST_IMPORTED_TEXT = 250'000;

struct ToolKeys {
    char letter;
    char digit;
    std::string_view tool;
};

// Key codes of letters and digits equal their uppercase ASCII characters, so handleToolKey can
// compare them directly: 66 ('B') and 50 ('2') both pick the build tool.
constexpr ToolKeys TOOL_KEYS[] = {{'V', '1', SELECTION_TOOL},   {'B', '2', BUILD_TOOL},  {'J', '3', JOINT_TOOL},
                                  {'E', '4', ENVIRONMENT_TOOL}, {'C', '5', CAMERA_TOOL}, {'S', '6', SETTINGS_TOOL}};

/// Keeps the speaker alive for as long as its lines are held.
template <class Speaker>
std::shared_ptr<std::vector<games::Dialog>> linesOf(const std::shared_ptr<Speaker>& speaker,
                                                    std::vector<games::Dialog> Speaker::*lines) {
    // The aliasing constructor shares the speaker's reference count but points at its member, so
    // nothing is copied and a change made through the result lands in the speaker itself. A null
    // speaker gives a null pointer, without the member being touched.
    return {speaker, speaker ? &(*speaker.*lines) : nullptr};
}

} // namespace

LevelEditor::LevelEditor()
    : SceneEditor({.sceneClasses = SCENE_CLASSES,
                   .sceneryClass = "Background",
                   .steppedZoomLimits = ZOOM_LIMITS,
                   .shortcutsNeedControl = true,
                   .sceneName = "castle",
                   .mostImportedEntities = MOST_IMPORTED_ENTITIES,
                   .longestImportedText = LONGEST_IMPORTED_TEXT},
                  service<LevelEditorMemory>()) {}

LevelEditor::~LevelEditor() = default;

void LevelEditor::setUp() {
    SceneEditor::setUp();
    // The same order as the digits in TOOL_KEYS and the buttons of LevelEditorHudTop; keep the
    // three in step.
    addTools({SELECTION_TOOL, BUILD_TOOL, JOINT_TOOL, ENVIRONMENT_TOOL, CAMERA_TOOL, SETTINGS_TOOL});
    online = make<OnlineCastles>(*this);
}

void LevelEditor::tearDown() {
    // Goes before the base class is torn down, the reverse of setUp.
    online->destroy();
    SceneEditor::tearDown();
}

games::GameKernel& LevelEditor::gameKernel() const {
    // The unchecked cast holds because initFromBundle makes the kernel as a GameKernel. Before
    // that call there is no kernel to refer to.
    return static_cast<games::GameKernel&>(*kernel);
}

games::GameView3D& LevelEditor::gameView() const {
    return static_cast<games::GameView3D&>(*view);
}

std::shared_ptr<games::Environment> LevelEditor::environment() const {
    return entities().find<games::Environment>();
}

std::shared_ptr<games::Player> LevelEditor::player() const {
    return entities().find<games::Player>();
}

// Only the first call counts, since the kernel is set from then on. The castle is just stored
// here, because it can't be restored until the view reports that it is ready.
void LevelEditor::initFromBundle(BundlePtr bundle) {
    if (kernel)
        return;
    showLoading();
    levelBundle = std::move(bundle);
    kernel = make<games::GameKernel>(&Stage::current(), STEPS_PER_SECOND);
    view = make<games::GameView3D>(VIEW_AREA.x, VIEW_AREA.y, VIEW_AREA.width, VIEW_AREA.height);
    // The callbacks are in place before the view is added, so nothing it reports from then on is
    // missed.
    gameView().onReady = {this, &LevelEditor::handleViewReady};
    gameView().onContextLost = {this, &LevelEditor::handleContextLost};
    gameView().onError = {this, &LevelEditor::handleViewError};
    kernel->viewManager->add(view);
    // Provisional bounds: adoptScene widens them once the height of the ground is known.
    camera().setBounds(Global::DIZERO_BOUNDS);
}

void LevelEditor::showLoading() {
    loading = make<Label>(this, 0, 0, "Loading...");
    loading->setTextColor(0xFFFFFF);
    loading->setFontSize(LOADING_FONT_SIZE);
    // The label is placed last because its width and height depend on the text and the font size.
    loading->move(Stage::WIDTH - SPACING - loading->width(), Stage::HEIGHT - SPACING - loading->height());
}

void LevelEditor::handleViewReady(bool ok) {
    // The view can report ready again after its context was lost. Going on would prepare the
    // kernel and restore the stored castle a second time, over the user's work.
    if (initialized) {
        Debug::warn("Editor already initialized. Possible lost context.");
        return;
    }
    if (!ok) {
        Debug::fatal(Global::GAME_NAME, "failed to initialize. Please refresh the page.");
        return;
    }
    // The editor may have left the stage while the view was getting ready.
    if (!stage())
        return;

    gameKernel().init();
    gameKernel().isEditing = true;
    prepareKernel();
    if (!restoreLevelBundle())
        return;

    // Even a new castle holds an environment and a player, so it is the lack of blocks that makes
    // it empty.
    const bool isEmpty = !entities().find<Block>();
    gameView().scaleContent();
    if (!recallCamera())
        frameCastle(isEmpty);
    view->update(0);
    startEditing(make<LevelEditorHud>(*this), isEmpty ? BUILD_TOOL : SELECTION_TOOL);
    destroyAndReset(loading);
}

// No bundle at all means a new castle, and null is passed on to restoreFromSaveData. A bundle
// without a castle, or with one that faultOf rejects, is reported and gives false before anything
// is restored.
bool LevelEditor::restoreLevelBundle() {
    const BundlePtr castle = levelBundle ? levelBundle->getBundle(CASTLE_KEY) : nullptr;
    if (levelBundle && !castle) {
        Debug::error("Failed to restore castle from bundle. No data exists.");
        return false;
    }
    if (const auto fault = castle ? faultOf(*castle) : std::nullopt) {
        Debug::error(*fault);
        return false;
    }
    restoreFromSaveData(castle.get());
    return true;
}

// The bounds of the castle must be worked out before the zoom that fits them. If a castle would
// just fit at 0.8, the camera gets 0.7, unless ZOOM_LIMITS clamps it. An empty castle has nothing
// to fit and is shown at 1.
void LevelEditor::frameCastle(bool isEmpty) {
    gameKernel().calcDizeroBounds();
    const double zoom = isEmpty ? 1 : camera().getZoomToFitRect(gameKernel().dizeroBounds) - FRAMING_MARGIN;
    camera().setTo(0, Global::DIZERO_BOUNDS.bottom(), ZOOM_LIMITS.clamped(zoom));
}

void LevelEditor::handleContextLost() {
    Debug::fatal(Global::GAME_NAME, "has lost the GPU context! Please refresh the page.");
    killEditor();
}

void LevelEditor::handleViewError(const std::string& message) {
    Debug::fatal(Global::GAME_NAME, "encountered a rendering error. Please refresh the page.", message);
    killEditor();
}

// Clearing the callbacks keeps a late report from the view from reaching an editor that has
// stopped. The kernel and the view themselves are not released here.
void LevelEditor::killEditor() {
    Global::onResize() = {};
    gameView().onReady = {};
    gameView().onContextLost = {};
    gameView().onError = {};
    stopEditing();
    destroyAndReset(loading);
}

// Returns the first fault found, or nothing if the castle can be restored. The base class checks
// first, then come the two entities that the rest of the editor dereferences without a test, then
// the prototypes.
std::optional<std::string> LevelEditor::faultOf(const engine::Bundle& scene) const {
    if (auto fault = SceneEditor::faultOf(scene))
        return fault;
    if (!holdsClass(scene, "Environment"))
        return "No Environment specified. Failed to initialize level.";
    if (!holdsClass(scene, "Player"))
        return "No Player specified. Failed to initialize level.";
    for (const BundlePtr& saved : scene.bundles("entities")) {
        const engine::EntityBundle& entity = *saved->asEntity();
        // Other entities need a prototype under their class and target name. A Player is exempt;
        // adoptScene likewise creates one without naming any.
        if (entity.classname != "Player" &&
            !kernel->prototypeManager->findByClassnameAndTargetname(entity.classname, entity.targetname))
            return fmt::format("Failed to restore castle. There is no {} named '{}'.", entity.classname,
                               entity.targetname);
    }
    return std::nullopt;
}

void LevelEditor::adoptScene() {
    // Only a scene with no entities gets the defaults. A saved castle already has both, or faultOf
    // would have refused it.
    if (entities().total() == 0) {
        entities().create<games::Environment>(FIRST_ENVIRONMENT);
        entities().create<games::Player>();
    }
    gameView().createSkyLayer(environment()->getSkyAssetKey());
    constexpr Rectangle AREA = Global::DIZERO_BOUNDS;
    const double ground = environment()->groundHeight;
    // Raises the top edge by the ground's height and leaves the bottom where it was: with a ground
    // of 50, y drops by 50 and the height grows by 50.
    camera().setBounds(AREA.x, AREA.y - ground, AREA.width, AREA.height + ground);
}

void LevelEditor::render() {
    view->showBounds = settings.showBounds;
    updateGrid();
    SceneEditor::render();
    if (settings.showShapes)
        gameKernel().drawBodies(*view, true, false);
}

void LevelEditor::updateGrid() {
    // The grid is made anew when its size setting changes, on the first frame, and after
    // takePicture has dropped it.
    if (!grid || grid->gridSize != settings.gridSize) {
        if (grid)
            kernel->renderManager->remove(grid);
        grid = make<games::GridRenderer>();
        grid->gridSize = settings.gridSize;
        kernel->renderManager->initialize(grid);
    }
    // The grid needs both settings and a paused kernel, so it disappears while the castle settles.
    const bool shown = settings.showGrid && settings.gridOn && kernel->isPaused();
    if (grid->visible != shown)
        grid->setVisible(shown);
}

void LevelEditor::handleToolKey(int keyCode) {
    for (const auto& [letter, digit, tool] : TOOL_KEYS)
        if (keyCode == letter || keyCode == digit)
            changeTool(tool);
}

const Entity* LevelEditor::backdrop() const {
    return environment().get();
}

// Taking the ground off the height lifts the bottom edge and leaves the top alone: a ground of 50
// ends the area 50 above the castle's bottom. There is a value in every case, and
// LevelEditorHud::update relies on that.
std::optional<Rectangle> LevelEditor::buildArea() const {
    Rectangle area = Global::DIZERO_BOUNDS;
    area.height -= environment()->groundHeight;
    return area;
}

Rectangle LevelEditor::boundsOf(const Entity& entity) const {
    const auto* block = dynamic_cast<const Block*>(&entity);
    return block ? block->getBounds().toRectangle() : SceneEditor::boundsOf(entity);
}

// A block whose body forbids rotation is refused at once; for anything else the base class
// decides.
bool LevelEditor::mayRotate(const Entity& entity) const {
    const auto* block = dynamic_cast<const Block*>(&entity);
    return (!block || block->body.allowRotation()) && SceneEditor::mayRotate(entity);
}

// Blocks come first, then joints. The environment and the player are left out, so an action on
// everything can't take them along.
Selection::Entities LevelEditor::everythingSelectable() const {
    Selection::Entities all = entities().findAll("Block");
    for (const engine::EntityPtr& joint : entities().findAllByClassname("Joint"))
        all.push_back(joint);
    return all;
}

void LevelEditor::setEnvironment(std::string name, int timeOfDay) {
    // Comes before the change, so that undo brings back the old environment.
    addUndoState();
    // The present time of day has to be read before the old environment is removed, since
    // environment() would not find it afterwards.
    if (timeOfDay < 0)
        timeOfDay = environment()->timeOfDay;
    entities().remove(environment());
    const auto created = entities().create<games::Environment>(name);
    created->timeOfDay = timeOfDay;
    gameView().createSkyLayer(created->getSkyAssetKey());
}

void LevelEditor::swapSelectedEntity(std::string_view classname, std::string_view targetname) {
    Entity* old = selection.single();
    if (!old)
        return;
    // The replacement copies from the old entity, so it is made before that is removed. The
    // selection then moves to the new entity and no longer points at the old one.
    const engine::EntityPtr replacement = createLike(*old, classname, targetname);
    removeEntity(old);
    selection.set({entities().add(replacement)});
}

// Toggles between editing and settling. Whether this call starts or stops is noted before the
// kernel is switched, because isPaused gives the opposite answer afterwards.
void LevelEditor::settle() {
    preview.removePreviewEntity();
    const bool starting = kernel->isPaused();
    // Taken before the physics moves anything, so that undo returns to the castle as it was built.
    if (starting)
        addUndoState();
    starting ? kernel->resume() : kernel->pause();
    // The step comes before the joints are linked, so the physics already knows the placed bodies
    // by then.
    gameKernel().stepPhysics(NUDGE);

    if (starting)
        changeTool(SELECTION_TOOL);
    // Joints hold their entities together only while the castle settles; stopping unlinks them
    // again. The cast gives both branches type void, as the conditional operator requires.
    for (const auto& joint : entities().findAll<games::Joint>())
        starting ? void(joint->linkEntities()) : joint->unlinkEntities();
}

void LevelEditor::play() {
    preview.removePreviewEntity();
    if (!entities().find<games::BlockPerson>()) {
        Debug::error("No people placed in the editor. Cannot test the castle.");
        return;
    }
    // The castle travels under the same key that initFromBundle reads, so the payload can be
    // handed back to open it again.
    dispatchEvent(game::GameEvent(game::GameEvent::PLAY, {}, engine::makeBundle({{CASTLE_KEY, snapshot()}})));
}

void LevelEditor::newDizero() {
    confirmNewScene(
        "Are you sure you want to create a new castle? This will erase your current castle which cannot be undone.");
}

std::shared_ptr<BitmapData> LevelEditor::takePicture() {
    // An opaque black bitmap of the view's size, so no part of the picture is see-through.
    auto picture = std::make_shared<BitmapData>(toInt32(VIEW_AREA.width), toInt32(VIEW_AREA.height), false, 0xFF000000);
    preview.takeOut();
    // The next frame makes a new grid.
    if (grid)
        kernel->renderManager->remove(std::exchange(grid, nullptr));
    gameView().drawToBitmpaData(*picture);
    preview.putBack();
    return picture;
}

void LevelEditor::showObjectives() {
    // The player is dereferenced untested, here and in showProjectiles: a castle under edit has
    // one, by faultOf or by adoptScene.
    showDialogBox(make<ObjectivesDialogBox>(*this, *player(), closer()));
}

void LevelEditor::showProjectiles() {
    showDialogBox(make<ProjectilesDialogBox>(*this, *player(), closer()));
}

void LevelEditor::showStartDialog() {
    showDialogBox(
        make<CharacterStartEndDialogDialogBox>(*this, linesOf(player(), &games::Player::startLevelDialog), closer()));
}

void LevelEditor::showEndDialog() {
    showDialogBox(
        make<CharacterStartEndDialogDialogBox>(*this, linesOf(player(), &games::Player::endLevelDialog), closer()));
}

void LevelEditor::showCharacterDialog() {
    const auto character = shared(selection.single<games::BlockCharacter>());
    showDialogBox(make<CharacterDialogDialogBox>(*this, linesOf(character, &games::BlockCharacter::dialogs), closer()));
}

void LevelEditor::showSwapperDialog() {
    const Callback<const CatalogueItem&> swap{
        this, [this](const CatalogueItem& item) { swapSelectedEntity(item.classname, item.targetname); }};
    showDialogBox(make<SwapperDialogBox>(*this, buildItemsList(), swap, closer()));
}

void LevelEditor::showHelp() {
    showOKDialogBox("HELP", "Help is on the way.", closer());
}

} // namespace ks::editors
