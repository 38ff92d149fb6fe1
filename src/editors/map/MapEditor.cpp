/*
 * Opens one area of the world map for editing and leaves the shared editing work to SceneEditor.
 * The constructor hands over the map's scene classes and limits; init then builds a MapKernel,
 * puts a view on it, restores from no save data, places the camera and starts the HUD with the
 * build tool. adoptScene sees to it that a scene has a background, and the camera's bounds and
 * zoom are taken from that ground, here as well as in setBackground.
 */
#include "editors/map/MapEditor.h"

#include "editors/Layout.h"
#include "editors/dialogs/NodeNeighborsDialogBox.h"
#include "editors/map/MapEditorHud.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/DisplayObjectView.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/MapBackground.h"
#include "maps/dynamics/Node.h"

namespace ks::editors {

namespace {

// A type of its own, so that service<MapEditorMemory>() asks for something other than the plain
// EditorMemory.
struct MapEditorMemory : EditorMemory {};

constexpr std::string_view SCENE_CLASSES[] = {"MapEntity", "MapBackground", "MapPlayer", "TrailNode"};
constexpr std::string_view FIRST_BACKGROUND = "grassland";
constexpr Range STEPPED_ZOOM_LIMITS{0.1, 3};
/// Four times the largest area of the world map, which has 26 entities.
constexpr std::size_t MOST_IMPORTED_ENTITIES = 100;
/// Eight times the text of the largest area (8 kB), and room for the most entities with long names.
constexpr std::size_t LONGEST_IMPORTED_TEXT = 70'000;

} // namespace

MapEditor::MapEditor()
    : SceneEditor({.sceneClasses = SCENE_CLASSES,
                   .sceneryClass = "MapBackground",
                   .steppedZoomLimits = STEPPED_ZOOM_LIMITS,
                   .shortcutsNeedControl = false,
                   .sceneName = "map",
                   .mostImportedEntities = MOST_IMPORTED_ENTITIES,
                   .longestImportedText = LONGEST_IMPORTED_TEXT},
                  service<MapEditorMemory>()) {}

void MapEditor::init() {
    // A kernel that is already there means init has run, so a second call changes nothing.
    if (kernel)
        return;
    const auto world = make<maps::MapKernel>(&Stage::current(), STEPS_PER_SECOND);
    kernel = world;
    view = make<engine::DisplayObjectView>(VIEW_AREA.x, VIEW_AREA.y, VIEW_AREA.width, VIEW_AREA.height);
    world->viewManager->add(view);
    world->init();
    world->isEditing = true;
    prepareKernel();

    restoreFromSaveData(nullptr);
    // A remembered camera wins; the fixed pose is only for when there is none to recall.
    if (!recallCamera())
        camera().setTo(0, 0, 1);
    view->update(0);
    addTools({SELECTION_TOOL, BUILD_TOOL, BACKGROUND_TOOL, CAMERA_TOOL, SETTINGS_TOOL});
    startEditing(make<MapEditorHud>(*this), BUILD_TOOL);
}

std::shared_ptr<maps::MapBackground> MapEditor::background() const {
    return entities().find<maps::MapBackground>();
}

const engine::Entity* MapEditor::backdrop() const {
    return background().get();
}

void MapEditor::adoptScene() {
    // fitCameraTo needs a ground to dereference, so a scene without one first gets
    // FIRST_BACKGROUND.
    if (!background())
        entities().create<maps::MapBackground>(FIRST_BACKGROUND);
    fitCameraTo(*background());
}

void MapEditor::setBackground(std::string_view classname, std::string_view targetname) {
    // The snapshot comes before the removal, so that it still holds the old background. The
    // classname must create a MapBackground, because the cast to a reference throws std::bad_cast
    // for anything else.
    addUndoState();
    removeEntity(background().get());
    fitCameraTo(dynamic_cast<maps::MapBackground&>(*entities().create(classname, targetname)));
}

void MapEditor::fitCameraTo(const maps::MapBackground& ground) {
    camera().setBounds(ground.bounds);
    camera().zoom = camera().getZoomToFitRect(ground.bounds);
}

Selection::Entities MapEditor::everythingSelectable() const {
    Selection::Entities nodes;
    // The cast lets through Node and the types derived from it; whatever else the scene holds is
    // left out.
    for (const engine::EntityPtr& entity : entities().entities())
        if (dynamic_cast<const maps::Node*>(entity.get()))
            nodes.push_back(entity);
    return nodes;
}

void MapEditor::newMap() {
    confirmNewScene(
        "Are you sure you want to create a new map? This will erase your current map which cannot be undone.");
}

void MapEditor::showNodeNeighbors() {
    if (maps::Node* node = selection.single<maps::Node>())
        showDialogBox(make<NodeNeighborsDialogBox>(*this, *node, closer()));
}

} // namespace ks::editors
