/*
 * Builds the field and then drives it frame by frame. `initWorld` lays scenery, particles,
 * physics, bodies and trebuchet in that order, and `beginListening` opens the input and sets
 * `initialized`, without which `update` and `changeState` do nothing. Each `update` steps the
 * physics, gives the subclass its turn through the hooks and now and then clears away strays. It
 * tests the flag again in between, because any of those calls may tear the level down.
 */
#include "classic/game2/core/Level.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/CastleSpace.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/polytween/DisplayObjectRenderer.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "classic/game2/utils/Scenery.h"
#include "classic/game2/utils/TextureTerrain.h"
#include "classic/physics/space/Space.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/library/MovieClip.h"
#include "utils/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2 {
namespace {

constexpr double TREBUCHET_X = 300;
constexpr unsigned FRAMES_PER_DELAY_SECOND = 40, OPENING_FRAMES = 60;
constexpr unsigned FRAMES_PER_CULL = 100;
/// How far beyond the right edge of the world the ground goes on, and how far pieces and projectiles last.
constexpr double GROUND_MARGIN = 500, PROJECTILE_MARGIN = 100;

/// The castle's ground, with level stretches before and behind it.
std::vector<Point> groundOf(const Landscape& landscape) {
    auto points = TextureTerrain::getPointsFromYData(landscape.heights);
    for (Point& point : points)
        point.x += Level::terrainOffset;
    // The added points repeat the height of their neighbours, which keeps both stretches level.
    // The first one, from x 0, carries the trebuchet, and its height is the one `initWorld` places
    // it at. There must be at least one height, as `front` and `back` need a point.
    points.insert(points.begin(), {0, points.front().y});
    points.push_back(points.back() + Point{GROUND_MARGIN, 0});
    return points;
}

/// Nothing is too high to come down again.
bool isOutOfBounds(const physics::RigidBody& body, double margin) {
    // Written as a negation so that a position that is not a number, for which every comparison is
    // false, counts as out of bounds. The margin widens only the right side.
    return !(body.p.x >= 0 && body.p.x <= Level::worldArea.right() + margin && body.p.y <= Level::worldArea.bottom());
}

} // namespace

void Level::initWorld(const Landscape& landscape, const FieldStyle& style, std::string_view projectile) {
    setScrollRect(KPS2Globals::screenArea);
    const std::vector<Point> ground = groundOf(landscape);
    addScenery(landscape, style, ground);
    Scenery::loopAmbientSounds(context(), landscape);

    particleRenderer = std::make_shared<polytween::DisplayObjectRenderer>(frontLayer);
    if (const auto rate = context().rules.look.particleRate)
        context().particleEngine.setFps(*rate);
    else
        context().particleEngine.init();

    space = createCastleSpace(context(), ground);
    // Needs the space from the line above, into which the subclass puts its bodies.
    populate();
    space->sync();
    trebuchet = make<Trebuchet>(*this, Point{TREBUCHET_X, ground.front().y}, style.upgradedTrebuchet);
    trebuchet->reload(projectile);
}

void Level::addScenery(const Landscape& landscape, const FieldStyle& style, std::span<const Point> ground) {
    std::shared_ptr<ParallaxBackground> parallax;
    if (context().makesPictures) {
        const auto sky = Scenery::createSky(context(), landscape);
        if (const auto picture = std::dynamic_pointer_cast<Bitmap>(sky); picture && style.bleed > 0) {
            // The same sky a little larger, beneath it, shows only where a shake uncovers the edges.
            const auto fringe = addChild(make<Bitmap>(picture->texture()));
            const Rectangle covered = KPS2Globals::screenArea.inflated(style.bleed, style.bleed);
            fringe->setPosition(covered.x, covered.y);
            fringe->setWidth(covered.width);
            fringe->setHeight(covered.height);
        }
        addChild(sky);
        // Dividing by the zoom turns screen units into world units, and rounding up keeps the
        // scenery from falling short: 10 at a zoom of 0.75 is 13.3 and becomes 14.
        const double sceneryBleed = std::ceil(style.bleed / style.zoom);
        parallax = addChild(Scenery::createParallax(context(), landscape, style.sceneryWidth, sceneryBleed));
        Scenery::addGround(*parallax, context(), landscape, ground, worldArea.width);
    } else {
        // Presses need something of the level's to land on.
        graphics().beginFill(0);
        graphics().drawRect(KPS2Globals::screenArea);
    }
    for (auto* layer : {&backLayer, &world, &frontLayer}) {
        *layer = addChild(make<CameraSprite>(KPS2Globals::screenArea.width, style.viewHeight));
        (*layer)->setMouseEnabled(false);
        (*layer)->setMouseChildren(false);
        (*layer)->setColorTransform(
            ColorTransform::multiply(utils::ColorUtil::lighten(landscape.tint(), style.bodyLightening)));
    }
    world->autoUpdateCamera = false;
    world->cameraEdge = worldArea;
    // `parallax` is null here when no pictures are made.
    levelCamera = make<LevelCamera>(context().tweener(), world, parallax);
    levelCamera->addFollower(backLayer);
    levelCamera->addFollower(frontLayer);
}

void Level::beginListening(EventDispatcher& pressTarget) {
    pressTarget.addEventListener(MouseEvent::MOUSE_DOWN, {this, &Level::onMouseDown});
    Stage::current().addEventListener(KeyboardEvent::KEY_UP, {this, &Level::onKeyUp});
    Stage::current().setFocus(nullptr);
    // Comes last because `update` now starts to act, and it uses the space and the trebuchet
    // without testing them for null.
    initialized = true;
}

void Level::tearDown() {
    // Cleared first, so that an `update` still on the call stack stops at its next test.
    initialized = false;
    context().dropTweensAndCalls();
    LevelHost::tearDown();
}

void Level::announce(EventType<KPS2Event> type, KPS2Params params) {
    dispatchEvent(KPS2Event(type, std::move(params)));
}

void Level::gotoBack() {
    announce(KPS2Event::GOTO_BACK, {.dizeroName = dizeroName, .dizeroCode = dizeroCode.toString()});
}

void Level::start(double delay) {
    announce(KPS2Event::GAME_START);
    // Tested after the announcement, since a listener may have destroyed the level by then. A
    // second `start` gets no further than this.
    if (!initialized || current != State::Unstarted)
        return;
    current = State::Starting;
    const unsigned delayFrames = toUint32(delay * FRAMES_PER_DELAY_SECOND);
    onStarting(delayFrames, delayFrames + OPENING_FRAMES);
    context().caller().addFrameCall(delayFrames + OPENING_FRAMES,
                                    {this, [this] { announce(KPS2Event::GAME_STARTED); }});
}

void Level::play() {
    announce(KPS2Event::GAME_PLAY);
    changeState(State::Playing);
}

void Level::changeState(State state) {
    // Ended is final, and repeating the current state does nothing, so `onPlaying` is not called
    // again for a level already in play.
    if (!initialized || current == state || current == State::Ended)
        return;
    current = state;
    if (state == State::Playing)
        onPlaying();
}

void Level::update() {
    // The root may destroy the level, and let go of it, in any of the calls below.
    const auto self = shared(this);
    if (!initialized || !beginFrame())
        return;
    ++frame;
    // Physics runs in every state, so the castle moves during the opening and after the end too.
    // The trebuchet's update and the culling wait for Playing.
    space->step();
    if (initialized && current == State::Playing) {
        trebuchet->update();
        updatePlaying();
    }
    if (initialized && current == State::Playing && frame % FRAMES_PER_CULL == 0)
        cullOutOfBoundsObjects();
    if (!initialized)
        return;
    updateEffects();
    updateDebugRenderer();
    endFrame();
}

// Each pass walks a copy, because killing and removing may change the lists. People die as soon as
// they are past the edge, while blocks last up to 500 units beyond the right one: a person 10
// units out is killed but not removed by the second pass.
void Level::cullOutOfBoundsObjects() {
    for (const auto& block : std::vector(blocks))
        if (block->isPerson() && isOutOfBounds(*block, 0))
            block->kill();
    for (const auto& block : std::vector(blocks))
        if (isOutOfBounds(*block, GROUND_MARGIN))
            removeGameBlock(*block);
    for (const auto& projectile : std::vector(projectiles))
        if (isOutOfBounds(*projectile, PROJECTILE_MARGIN))
            removeProjectile(*projectile);
    if (!isTrebuchetVisible())
        trebuchet->sleepBodies();
}

void Level::cullOffScreen() {
    if (!context().rules.look.cullsOffScreen)
        return;
    const Rectangle view = world->view();
    const physics::AABB seen{view.left(), view.bottom(), view.right(), view.top()};
    const auto showIfSeen = [&](const physics::RigidBody& body, const std::shared_ptr<Sprite>& picture) {
        // One shape touching the view is enough to keep the whole picture. A body with no shapes
        // counts as unseen.
        if (std::ranges::none_of(body.memberShapes(), [&](const auto& shape) { return shape->aabb.intersects(seen); }))
            picture->removeFromParent();
        else if (!picture->parent())
            world->addChild(picture);
    };
    for (const auto& block : blocks)
        showIfSeen(*block, block->graphic);
    for (const auto& projectile : projectiles)
        showIfSeen(*projectile, projectile->graphic());
}

bool Level::isTrebuchetVisible() const {
    return levelCamera->isOnScreen({trebuchet->x(), trebuchet->y()});
}

// F1 only flips `debug`; the layer is made or destroyed here, at the next frame that gets this
// far. It is cleared and painted afresh each time, and follows the camera like the other layers.
void Level::updateDebugRenderer() {
    if (!debug) {
        destroyAndReset(debugRenderer);
        return;
    }
    if (!debugRenderer) {
        debugRenderer = addChild(make<CameraSprite>(world->cameraWidth(), world->cameraHeight()));
        debugRenderer->setMouseEnabled(false);
        levelCamera->addFollower(debugRenderer);
    }
    debugRenderer->graphics().clear();
    space->paint(debugRenderer->graphics(), true);
}

void Level::onMouseDown(const MouseEvent& event) {
    // `claimsPress` is asked in every state, before the state itself is looked at.
    if (!claimsPress(globalToLocal(event.stagePoint())) && current == State::Playing)
        nextTrebuchetState();
}

void Level::onKeyUp(const KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::F1: debug = !debug; break;
    case Key::SPACE: nextTrebuchetState(); break;
    case 'R': reset(); break;
    case Key::LEFT:
    case Key::RIGHT:
        if (trebuchet->curState() != Trebuchet::State::Loaded || levelCamera->isCameraMoving())
            break;
        onArrowKey(event.keyCode);
        // Going left during the opening starts play at once. The `play` that follows
        // `GAME_STARTED` then finds the state already set and leaves it alone.
        if (event.keyCode == Key::LEFT && current == State::Starting)
            changeState(State::Playing);
        break;
    default: break;
    }
}

} // namespace ks::classic::game2
