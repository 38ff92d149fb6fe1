/*
 * Runs one battle from its set-up to its scheduled end. `init` and `customInit` store the castle
 * and upgrade and go on to `begin`, which builds the world; `reset` clears it and begins again
 * with what was stored. Input stays shut until the opening camera move calls `start`. From then on
 * a click or the space bar takes the trebuchet through launch, release and reload, while each
 * `update` steps the physics space before the things that show it. `clear` cancels delayed calls
 * and tweens before it destroys what they may refer to.
 */
#include "classic/game1/battle/Battle.h"

#include "classic/game1/battle/BattleHud.h"
#include "classic/game1/battle/GameKPS1BZ.h"
#include "classic/game1/battle/KPS1_Game.h"
#include "classic/game1/battle/PlayArea.h"
#include "classic/game1/battle/PopUps.h"
#include "classic/game1/battle/Scenery.h"
#include "classic/game1/castle/Dizero.h"
#include "classic/game1/trebuchet/Trebuchet.h"
#include "classic/physics/collision/CollisionEvent.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "game/GameEvent.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"
#include "utils/StringUtil.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

using game::GameEvent;
using physics::Vector2D;

constexpr int STEPS_PER_SECOND = 500;
constexpr Vector2D GRAVITY{0, 500};
// With its centre line at y 435 the ground reaches from 425 to 445, so things rest on it at 425.
// Its centre is put at x 2500, so it covers x from 0 to 5000.
constexpr Vector2D GROUND_SIZE{5000, 20};
/// The y of the ground's centre line.
constexpr double FLOOR = 435;
constexpr double GROUND_FRICTION = 5;
constexpr Vector2D PIVOT{270, 270};

constexpr Seconds TEST_DELAY = 3;
constexpr Seconds RESET_DELAY = 1;
constexpr Millis UPGRADE_NOTICE_DELAY = 4000;
/// Keeps a double click from counting twice.
constexpr Millis INPUT_PAUSE = 300;
constexpr Millis LONGEST_SWING = 2000;
/// The longest that the hint over the castle takes to fade once the battle is decided.
constexpr Seconds HINT_FADE = 0.5;
/// From this length of frame the world runs slow, and a timed release would come too early.
constexpr Seconds SLOW_FRAME = 0.1;

std::shared_ptr<physics::Space> makeSpace(const Edition& edition) {
    const auto space =
        std::make_shared<physics::SortAndSweepSpace>(60, STEPS_PER_SECOND, std::nullopt, edition.physics);
    // The space has to be complete before `initWorld` hands it to the trebuchet and the castle,
    // which both build on it.
    space->masslessForce = GRAVITY;
    space->defaultStaticBody().addShape(std::make_shared<physics::Polygon>(
        physics::Polygon::createRectangle(GROUND_SIZE.x, GROUND_SIZE.y), Vector2D{GROUND_SIZE.x / 2, FLOOR},
        physics::Material::create(0, GROUND_FRICTION, 1)));
    return space;
}

bool isPhone() {
    const DeviceProfile& device = Runtime::current().device;
    // Either field may name the system, so both are searched, in lower case because the search
    // heeds case.
    const std::string system = utils::StringUtil::toLowerCase(device.os + " " + device.manufacturer);
    return system.find("iphone") != std::string::npos || system.find("android") != std::string::npos;
}

} // namespace

std::shared_ptr<Battle> Battle::create(const ContextPtr& context) {
    if (context->rules.isExpansion)
        return make<GameKPS1BZ>(context);
    return make<KPS1_Game>(context);
}

// The battle's own calls, tweens and stage listener go first, before the base class takes the
// sprite down.
void Battle::tearDown() {
    clear();
    Sprite::tearDown();
}

void Battle::init(const DizeroCode& newCastle, int level, int upgrade, bool withTutorial) {
    // This has to compare before `curUpgrade` is overwritten below: going from 2 to 3 brings the
    // notice, playing again at 3 does not. A reset within the four seconds drops it, since `clear`
    // removes the pending calls.
    if (upgrade > curUpgrade)
        context->caller().addCall(UPGRADE_NOTICE_DELAY, {this, &Battle::showUpgradePopUp});
    castle = newCastle;
    curLevel = level;
    curUpgrade = selectedStone = upgrade;
    customGame = false;
    begin(openingDelay());
    // The hints are children of the world, so they can only be added once `begin` has made it.
    // `reset` goes straight to `begin` and does not bring them back.
    if (withTutorial)
        addTutorials();
    context->sound().play("BattleHornSnd", HORN_VOLUME);
}

void Battle::customInit(std::string_view code, int upgrade) {
    castle = DizeroCode::fromEditorCode(code, context->rules);
    curUpgrade = upgrade;
    // Keeps `update` from reporting the castle as crushed, so a test goes on after its last piece
    // of royalty falls.
    customGame = true;
    begin(TEST_DELAY);
}

// The castle, the upgrade, the chosen stone and the kind of game all carry over; only the shots
// and the world start afresh.
void Battle::reset() {
    clear();
    begin(RESET_DELAY);
}

// Expects no battle to be standing. `reset` clears the old one first, while `init` and
// `customInit` leave that to their caller.
void Battle::begin(Seconds delay) {
    shots = 0;
    input = inputClosed = endScheduled = paused = false;
    initWorld();
    // Added after the world, so that it lies above it. The container itself ignores the mouse, but
    // its children, such as the HUD, can still be clicked.
    overlays = addChild(make<Sprite>());
    overlays->setMouseEnabled(false);
    ui = overlays->addChild(make<BattleHud>(context, BattleHud::Options{
                                                         .upgrade = curUpgrade,
                                                         .isTest = customGame,
                                                         .onAmmunition = {this, &Battle::selectStone},
                                                         .onReset = {this, &Battle::onResetClicked},
                                                         .onMainMenu = {this, &Battle::handleMainMenuClicked},
                                                     }));
    popUps = addChild(make<PopUps>(context));
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &Battle::handleMouseDown});
    onStarted();

    // `start` is what opens input, so no shot can be fired until this camera move calls back.
    world->cameraDizeroToTrebuchet(delay, {this, &Battle::start});
    ui->fadeIn(delay + PlayArea::SLOW_MOVE);
    // Comes last because it needs the trebuchet, the HUD and the pop-ups. After a reset it gives
    // the new trebuchet the stone that was chosen before.
    selectStone(selectedStone);
}

void Battle::initWorld() {
    Scenery::paintSky(*this, Scenery::skyColour(castle.background), Scenery::battleSky(context->rules));
    context->sound().loopFadeTo(Scenery::ambience(castle.background), 0.3);
    space = makeSpace(context->rules);
    world = addChild(make<PlayArea>(context));
    world->setMouseChildren(false);
    // Children are drawn in the order they are added: the scenery at the back, then the trebuchet,
    // then the castle.
    world->addChild(Scenery::makeStrips(*context, castle.background));
    engine = world->addChild(make<Trebuchet>(context, space, PIVOT));
    engine->projectiles().addEventListener(physics::CollisionEvent::COLLISION_START,
                                           {this, &Battle::handleStoneCollision});
    target = world->addChild(make<Dizero>(context, space));
    target->build(castle.pieces);
}

void Battle::addOverlay(const std::shared_ptr<DisplayObject>& overlay) {
    overlays->addChild(overlay);
}

/// One beside the trebuchet, and one over the castle that appears once the opening shot has left it.
void Battle::addTutorials() {
    constexpr int PHONE_FRAME = 2;
    const auto throwing = world->addChild(context->ownClip("Tutorial1MC"));
    throwing->gotoAndStop(isPhone() ? PHONE_FRAME : 1);
    throwing->setPosition(500, 200);

    const auto reloading = world->addChild(context->ownClip("Tutorial2MC"));
    reloading->gotoAndStop(PHONE_FRAME);
    // That is x 2250 in the base edition and 2050 in the expansion.
    reloading->setPosition(context->rules.dizeroX + 900, 0);
    reloading->setScale(1.6);
    reloading->setAlpha(0);
    context->tweener().to(reloading, 0.2, {.alpha = 1}, {.delay = 4});
    // Held weakly, so the hint dies with the world and `dismissHint` then finds nothing.
    hintOverCastle = reloading;
}

/// The panel of an ending comes where the hint over the castle stands, and the hint has no more to say. It is gone
/// before the panel comes in, which would let it show through while it fades in.
void Battle::dismissHint(Millis before) {
    if (const auto hint = hintOverCastle.lock()) {
        // The fade-in may still be waiting out its four seconds, and would otherwise bring the
        // hint back after it has been dismissed.
        context->tweener().killTweensOf(hint);
        // An ending 300 ms away gives a fade of 0.3 s, and one 2000 ms away gives the full 0.5 s.
        context->tweener().to(hint, std::min(HINT_FADE, before / MILLIS_PER_SECOND), {.alpha = 0});
    }
}

void Battle::clear() {
    context->sound().stopAll();
    context->caller().removeAllCalls();
    context->tweener().killAll();
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Battle::handleMouseDown});
    // The battle may already be off the stage, and then there is no stage to take the listener
    // from.
    if (Stage* const onStage = stage())
        onStage->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &Battle::handleKeyPressed});
    input = false;
    destroyAndReset(engine);
    destroyAndReset(target);
    destroyAndReset(ui);
    destroyAndReset(popUps);
    destroyAndReset(overlays);
    destroyAndReset(world);
    // Let go last, after the trebuchet and the castle that were built on it. `update` does nothing
    // while there is no space.
    space.reset();
}

// Called again each time the camera comes back to the trebuchet, so whatever is added here must
// bear repeating within one battle.
void Battle::start() {
    if (Stage* const onStage = stage()) {
        onStage->setFocus(nullptr);
        onStage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Battle::handleKeyPressed});
    }
    allowInput();
    setInteractive(*ui, true);
}

void Battle::pauseInput() {
    input = false;
    // After a launch click, a second one 200 ms later is ignored, and one after 350 ms releases
    // the stone.
    context->caller().addCall(INPUT_PAUSE, {this, &Battle::allowInput});
}

void Battle::closeInput() {
    input = false;
    // A pending call from `pauseInput` is not cancelled here, so this flag, and not `input` alone,
    // marks the battle as over until `begin` resets it.
    inputClosed = true;
}

void Battle::scheduleEnd(Millis delay, bool success) {
    closeInput();
    // The castle stays crushed on later frames, and this keeps `update` from reporting it again
    // while the end is pending.
    endScheduled = true;
    dismissHint(delay);
    // The outcome is fixed now, not when the delay runs out. A reset in the meantime cancels the
    // ending along with the other calls.
    context->caller().addCall(delay, {this, [this, success] { end(success); }});
}

void Battle::sendLevelComplete(Value result) {
    dispatchEvent(GameEvent(GameEvent::LEVEL_COMPLETE, std::move(result)));
}

void Battle::showUpgradePopUp() {
    ui->enableButtons(false);
    // The buttons stay off until the pop-up runs this callback.
    popUps->showUpgradePopUp(curUpgrade, {this, [this] { ui->enableButtons(true); }});
}

void Battle::update(uint32_t time, Seconds dt) {
    // Stored even while paused, because `launch` reads the latest frame length to decide on the
    // timed release.
    delta = dt;
    if (paused || !space)
        return;
    // The step comes before the score, the trebuchet and the castle are updated, so that they show
    // this frame's bodies and not the last one's.
    space->step();
    showShots();
    ui->showScore(target->deadRoyalty(), target->totalRoyalty());
    engine->update(time, dt);
    target->update(time, dt);
    target->globalSoundFX(world->wayToDizero());
    if (target->isCrushed() && !customGame && !endScheduled)
        onCrushed();
}

void Battle::selectStone(int index) {
    // A stone can't be swapped in mid-swing, nor from behind a pop-up.
    if (engine->getState() == Trebuchet::State::LAUNCHING || popUps->isShowing())
        return;
    selectedStone = index;
    // In the base edition 0 to 7 change the stone. An index of 8 or more is remembered and marked
    // in the HUD, but the trebuchet keeps the stone it had.
    if (index < context->rules.ammunitionKinds)
        engine->setStoneType(static_cast<StoneType>(index));
    ui->markAmmunition(index);
}

// One input serves the whole cycle, and the trebuchet's own state decides what it means.
void Battle::trigger() {
    switch (engine->getState()) {
    case Trebuchet::State::LOADED: return launch();
    case Trebuchet::State::LAUNCHING: return release();
    case Trebuchet::State::RELEASED: return reload();
    }
}

void Battle::launch() {
    context->sound().play("TrebuchetArmStartSnd");
    engine->launch();
    ui->fadeShotCounter(false);
    pauseInput();
    // At 0.02 s a frame the swing is limited to two seconds; at 0.125 s no limit is set, and the
    // player has to release.
    if (delta < SLOW_FRAME)
        context->caller().addCall(LONGEST_SWING, {this, &Battle::onSwingSpent});
}

void Battle::release() {
    // Without this, a release by hand would be followed by the timed one, which belongs to the
    // same swing.
    context->caller().removeCall(Callback<>{this, &Battle::onSwingSpent});
    context->sound().play("TrebuchetReleaseSnd");
    context->sound().play("ImpactWood3Snd");
    engine->release(target->blocks());
    // Counted before `onReleased`, so that it already sees this shot in the total.
    ++shots;
    pauseInput();
    world->cameraTrebuchetToDizero();
    onReleased();
}

void Battle::reload() {
    engine->reload();
    // `start` runs when the camera has arrived, and opens input and the HUD again for the next
    // shot.
    world->cameraBack({this, &Battle::start});
    ui->fadeShotCounter(true);
    onReloaded();
}

void Battle::handleMouseDown(const MouseEvent& event) {
    // The hit test keeps a click on the HUD or another overlay from firing the trebuchet as well.
    if (input && !ui->drawer().isOpen() && !popUps->isShowing() && !overlays->hitTestPoint(event.stagePoint(), true))
        trigger();
}

void Battle::handleKeyPressed(const KeyboardEvent& event) {
    if (!input || popUps->isShowing())
        return;
    // The world rests at x 0 when the trebuchet is in view. While the camera is elsewhere or on
    // its way, only the left arrow moves it.
    const bool atTrebuchet = world->x() == 0;
    if (event.keyCode == Key::SPACE)
        trigger();
    else if (event.keyCode == 'R')
        reset();
    else if (event.keyCode == 'M')
        ui->drawer().toggleSound();
    else if (event.keyCode == Key::RIGHT && atTrebuchet)
        world->cameraTrebuchetToDizero();
    else if (event.keyCode == Key::LEFT && !atTrebuchet)
        world->cameraBack({this, &Battle::start});
}

// `bodyA` is the projectile. A static body plays one of three ground sounds, a castle block may
// set off a bomb, and a hit on anything else, such as another stone, is ignored.
void Battle::handleStoneCollision(const physics::CollisionEvent& event) {
    if (event.bodyB.isStatic)
        context->playVariant("ImpactGround", 1, 3, 0.7);
    else if (target->owns(event.bodyB))
        engine->projectiles().explodeBomb(event.bodyA, target->blocks());
}

void Battle::handleMainMenuClicked() {
    dispatchEvent(GameEvent(GameEvent::MAIN_MENU));
    // Stops `update` from stepping the world behind the menu, until `begin` lifts it.
    paused = true;
}

} // namespace ks::classic::game1
