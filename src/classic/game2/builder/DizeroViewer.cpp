/*
 * Builds a physics world from a castle code, lets it settle and can write the resulting poses back
 * into that code. `init` parses the code and builds the scene, then `update` steps the space and
 * drags the camera once a frame. The parsed code is what leaves with the screen, so a pose that
 * was not saved into it is not passed on.
 */
#include "classic/game2/builder/DizeroViewer.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/Popups.h"
#include "classic/game2/builder/controls/EditorCursor.h"
#include "classic/game2/builder/controls/ZoomRange.h"
#include "classic/game2/core/CastleSpace.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "classic/game2/utils/Scenery.h"
#include "classic/game2/utils/TextureTerrain.h"
#include "classic/physics/space/Space.h"
#include "platform/display/Stage.h"

#include <utility>

namespace ks::classic::game2 {
namespace {

constexpr ZoomRange ZOOM{.minZoom = 0.75, .maxZoom = 1.25};
constexpr Rectangle SCREEN = KPS2Globals::screenArea, WORLD = KPS2Globals::worldArea;
constexpr Rectangle VIEW_AREA{0, 0, 800, 510};

} // namespace

void DizeroViewer::init(Popups& rootPopups, std::string name, std::string_view code) {
    popups = &rootPopups;
    dizeroName = std::move(name);
    dizeroCode.fromString(code);
    // Needs the code parsed above. The pointer is added after it.
    initWorld();
    pointer = addChild(make<EditorCursor>(context()));
    pointer->setTo(EditorCursor::MOVE);

    onClick("play_btn", {this, [this] { leaveWith(KPS2Event::GOTO_GAME); }});
    onClick("back_btn", {this, [this] { leaveWith(KPS2Event::GOTO_EDITOR); }});
    onClick("zoomIn_btn", {this, [this] { zoomBy(1); }});
    onClick("zoomOut_btn", {this, [this] { zoomBy(-1); }});
    onClick("savePositions_btn", {this, &DizeroViewer::askToSavePositions});

    Stage& stage = Stage::current();
    // At zoom 1 the world sticks to the pointer: with the centre at x 400 and a press at 300 the
    // sum is 700, and moving the pointer to 250 puts the centre at 450.
    stage.addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { mouseDownCamOffset = cameraCentre() + mouse(); }});
    stage.addEventListener(MouseEvent::MOUSE_UP, {this, [this] { mouseDownCamOffset.reset(); }});
}

void DizeroViewer::initWorld() {
    const Landscape landscape = Landscape::of(dizeroCode);
    const std::vector<Point> ground = TextureTerrain::getPointsFromYData(landscape.heights);
    const auto scene = clip("world_mc");
    scene->setScrollRect(SCREEN);

    scene->addChild(Scenery::createSky(context(), landscape));
    // The furthest zoom shows the most world, so the backdrop is sized for it: a screen 600 wide
    // shows 800 units at 0.75.
    parallax = scene->addChild(Scenery::createParallax(context(), landscape, SCREEN.width / ZOOM.minZoom));
    Scenery::addGround(*parallax, context(), landscape, ground, WORLD.width);
    world = scene->addChild(make<CameraSprite>(SCREEN.width, SCREEN.height));
    // Gives the blocks the same tint as the backdrop behind them.
    world->setColorTransform(parallax->colorTransform());
    world->cameraEdge = WORLD;
    if (const auto weather = Scenery::createWeather(context(), landscape))
        scene->addChild(weather);

    space = createCastleSpace(context(), ground);
    for (const std::string& data : dizeroCode.dizeroData) {
        // An entry that does not parse or yields no block is skipped, so `blocks` can be shorter
        // than the code's data.
        const auto entry = CastleEntry::parse(data, context().rules);
        if (const auto block = entry ? GameBlock::fromEntry(context(), nullptr, *entry, *space) : nullptr) {
            blocks.push_back(block);
            world->addChild(block->graphic);
        }
    }
    // Comes last because it uses both the world with its edge and the parallax.
    updateCamera({WORLD.left(), WORLD.bottom()}, ZOOM.minZoom);
}

// The blocks were made in the space, so they go before it. The empty space then tells `update`
// that there is nothing left to run.
void DizeroViewer::tearDown() {
    for (const auto& block : std::exchange(blocks, {}))
        block->destroy();
    space.reset();
    destroyAndReset(pointer);
    Screen::tearDown();
}

void DizeroViewer::update() {
    if (!space)
        return;
    const bool hasPopup = popups->hasPopup();
    pointer->followPointer();
    pointer->setTo(VIEW_AREA.contains(mouse()) ? EditorCursor::MOVE : EditorCursor::NORMAL);
    pointer->setShown(!hasPopup);
    // The castle stands still under a popup, so the poses do not drift while the question about
    // saving them is open.
    if (hasPopup)
        return;

    space->step();
    if (mouseDownCamOffset)
        updateCamera(*mouseDownCamOffset - mouse(), world->cameraZoom());
}

Point DizeroViewer::cameraCentre() const {
    return {world->cameraX(), world->cameraY()};
}

// The camera is moved here and nowhere else in the class, which keeps the backdrop and the zoom
// text in step. The parallax reads the world's camera, so `lookAt` comes first.
void DizeroViewer::updateCamera(Point centre, double zoom) {
    world->lookAt(centre, zoom);
    parallax->follow(*world);
    setFieldText("zoom_txt", ZOOM.readout(zoom));
}

void DizeroViewer::zoomBy(int steps) {
    updateCamera(cameraCentre(), ZOOM.stepped(world->cameraZoom(), steps));
}

void DizeroViewer::askToSavePositions() {
    popups->showYesNoPopup("Are you sure you want to save positions?\nThis will overwrite your current castle.",
                           {this, &DizeroViewer::savePositions});
}

// Changes only the code held by this screen. The simulation runs on, and later movement needs
// another save.
void DizeroViewer::savePositions() {
    dizeroCode.dizeroData->clear();
    for (const auto& block : blocks)
        dizeroCode.dizeroData->push_back(block->toString());
}

// The root may destroy the screen during the announcement, so nothing may follow it here.
void DizeroViewer::leaveWith(EventType<KPS2Event> type) {
    announce(type, {.dizeroName = dizeroName, .dizeroCode = dizeroCode.toString()});
}

} // namespace ks::classic::game2
