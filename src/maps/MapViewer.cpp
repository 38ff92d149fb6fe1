/*
 * Builds one map area from its saved entities in a kernel of its own and passes pointer events on
 * its nodes to the HUD. setUp goes from map data to kernel, view, entities and background, and
 * stops with a logged error if the data, the entities or the background are missing. The
 * background is found last, so update and setSize take its presence as proof that the rest is
 * there. Selecting a node or a background area does nothing while a dialog is showing.
 */
#include "maps/MapViewer.h"

#include "common/Global.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "debug/Debug.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/BoundedCamera.h"
#include "engine/views/DisplayObjectView.h"
#include "maps/Map.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/LevelNode.h"
#include "maps/dynamics/MapIslandBackground.h"
#include "maps/dynamics/NodeEvent.h"
#include "maps/hud/MapHUD.h"

namespace ks::maps {
namespace {

using common::Global;
using debug::Debug;

constexpr int STEPS_PER_SECOND = 15;

} // namespace

MapViewer::MapViewer(Map* map, std::string_view name, double width, double height)
    : map(map), areaName(name), firstSize{width, height} {}

void MapViewer::setUp() {
    Sprite::setUp();
    mapData = Global::mapsData().getMap(areaName);
    if (!mapData)
        return Debug::error("Failed to load map '" + areaName + "'. Map does not exist.");

    // The kernel needs no stage: all input comes through the entities' clips.
    kernel = make<MapKernel>(nullptr, STEPS_PER_SECOND);
    kernel->init();
    view = make<engine::DisplayObjectView>(0, 0, firstSize.x, firstSize.y);
    kernel->viewManager->add(view);
    addChild(view->container);
    if (!restoreEntities())
        return Debug::error("Failed to restore map. No entities exist.");

    mapBackground = kernel->entityManager->find<MapBackground>();
    if (!mapBackground)
        return Debug::error("Failed to initialize map. No MapBackground specified.");
    view->boundedCamera().setBounds(mapBackground->bounds);
    mapBackground->addListener(NodeEvent::SELECTED, {this, &MapViewer::handleBackgroundSelected});
    // Needs the background, whose bounds set the zoom, so the size is applied only now.
    setSize(firstSize.x, firstSize.y);
    listenToNodes();
}

void MapViewer::tearDown() {
    removeChildren();
    view = nullptr;
    destroyAndReset(kernel);
    mapBackground = nullptr;
    mapData = nullptr;
    Sprite::tearDown();
}

bool MapViewer::restoreEntities() {
    const auto code = mapData->getCodeAsBundle();
    // Missing code and code that restores no entity both count as failure.
    return code && !kernel->entityManager->restoreFromSaves(*code).empty();
}

void MapViewer::listenToNodes() {
    for (const auto& node : kernel->nodes()) {
        // When the map names a start level, that name decides the flag for every castle; otherwise
        // each keeps the flag it has.
        if (auto* castle = dynamic_cast<LevelNode*>(node.get()); castle && !mapData->startLevel.empty())
            castle->isStartNode = castle->levelName == mapData->startLevel;
        node->addListener(NodeEvent::SELECTED, {this, &MapViewer::handleNodeSelected});
        node->addListener(NodeEvent::ROLL_OVER, {this, &MapViewer::handleNodeRollOver});
        node->addListener(NodeEvent::ROLL_OUT, {this, &MapViewer::handleNodeRollOut});
    }
}

void MapViewer::update() {
    if (mapBackground)
        kernel->update();
}

void MapViewer::setSize(double width, double height) {
    if (!mapBackground)
        return;
    view->setWidth(width);
    view->setHeight(height);
    // Worked out again after each resize so that the whole area still fits.
    view->camera->zoom = view->camera->getZoomToFitRect(mapBackground->bounds);
}

void MapViewer::handleNodeSelected(engine::EventData& event) {
    if (Global::showingDialog())
        return;
    // The tag is saved for a node of any kind, but only a castle opens a dialog.
    Global::setSavedMapNode(event.activatorAs<Node>()->tag);
    if (const auto* castle = event.activatorAs<LevelNode>())
        map->hud()->showLevelDialogBox(castle->level);
}

void MapViewer::handleNodeRollOver(engine::EventData& event) {
    if (const auto* castle = event.activatorAs<LevelNode>(); castle && !Global::showingDialog())
        map->hud()->showNode(*castle);
}

void MapViewer::handleNodeRollOut() {
    if (!Global::showingDialog())
        map->hud()->unshowNode();
}

void MapViewer::handleBackgroundSelected(engine::EventData& event) {
    // Without an area in the event there is nowhere to go.
    const auto area = event.params.getString(MapIslandBackground::AREA_PARAMETER);
    if (!area || Global::showingDialog())
        return;
    // First, since showing the area draws its nodes, and tags repeat from one area to the next.
    Global::lastCompletedNode().clear();
    // The map keeps this viewer in its list, so it outlives the switch made from its own event.
    map->showMap(*area);
}

} // namespace ks::maps
