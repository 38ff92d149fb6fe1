/*
 * Runs the screen of one level, from its data to its end. The two initFrom methods pass the
 * level's bundle to init, which makes the kernel and the view; the rest waits in handleViewReady
 * until the view reports that it is ready. After that, HUD events lead to short methods that
 * dispatch a GameEvent for whoever listens to this screen, most of them after saving a win. A lost
 * context or a view error ends the level through killGame, and tearDown also gives up the view and
 * the kernel.
 */
#include "games/Game.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "engine/events/HUDEvent.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views3d/GpuView.h"
#include "game/GameEvent.h"
#include "games/GameKernel.h"
#include "games/LevelHud.h"
#include "games/common/LevelSounds.h"
#include "games/controls/WeaponControl.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/modifiers/BlockModifier.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "sound/SoundEngine.h"

namespace ks::games {

using common::Global;
using debug::Debug;
using engine::HUDEvent;
using game::GameEvent;
using sound::SoundEngine;

namespace {

constexpr Rectangle VIEWPORT{0, 0, Global::BASE_WIDTH, Global::BASE_HEIGHT};
constexpr Seconds AMBIENCE_FADE_IN = 0.5;
constexpr std::string_view START_MUSIC = "LevelStartMusic";

// Null when no such service is registered; callers then use a plain view and HUD and show no sky.
Presentation* presentation() {
    return Runtime::current().findService<Presentation>();
}

} // namespace

Game::Game(bool wasRestarted) : wasRestarted(wasRestarted), levelHud(std::make_shared<LevelHud>()) {}

Game::~Game() = default;

void Game::initFromLevel(std::shared_ptr<common::Level> level) {
    // An existing kernel means the game has begun, so a second call changes nothing, not even the
    // names.
    if (gameKernel)
        return;
    curLevel = std::move(level);
    dizeroName = curLevel->prettyName;
    init(curLevel->getCodeAsBundle());
}

void Game::initFromBundle(const Bundle& bundle) {
    if (gameKernel)
        return;
    bundle.read("name", dizeroName);
    bundle.read("player", creatorName);
    // Without "data" no kernel is made, so a later call can still start the game.
    if (bundle.contains("data"))
        init(bundle.getBundle("data"));
    else
        Debug::warn("Failed to initialized level. Missing 'data' value on Bundle.");
}

void Game::init(engine::BundlePtr levelBundle) {
    if (gameKernel)
        return;
    // Stays up until handleViewReady completes the set-up or killGame ends the level.
    Global::showLoading();
    code = std::move(levelBundle);
    gameKernel = make<GameKernel>(&Stage::current());
    gameView = presentation() ? presentation()->createView(VIEWPORT)
                              : make<engine::GpuView>(VIEWPORT.x, VIEWPORT.y, VIEWPORT.width, VIEWPORT.height);
    // The handlers are in place before the view joins the manager, so whatever it reports from
    // then on finds them.
    gameView->onReady = {this, &Game::handleViewReady};
    gameView->onContextLost = {this, &Game::handleContextLost};
    gameView->onError = {this, &Game::handleViewError};
    gameKernel->viewManager->add(gameView);
    gameView->boundedCamera().setBounds(Global::WORLD_BOUNDS);
    camera.emplace(shared(&gameView->boundedCamera()));
    addChild(gameView->container);
}

void Game::handleViewReady(bool success) {
    if (initialized)
        return Debug::warn("Game already initialized. Possible lost context.");
    if (!success) {
        Global::showOk("This game has failed to initialize the view.\nRefresh the page and try again.");
        return Debug::warn(Global::GAME_NAME, "failed to initialize. Please refresh the page.");
    }
    // onReady is still set here, so a later ready call would be answered.
    if (!stage())
        return;
    if (const std::string driver = Host::current().driverInfo(); !driver.empty())
        Debug::out("Driver Info:", driver);
    gameView->onReady = nullptr;
    gameKernel->init();
    const auto made = Siege::setUp(*gameKernel, code.get(), curLevel, Global::savedSiegeWeapon());
    if (!made)
        return;

    siege = *made;
    // Reading a sound can take a millisecond, which the opening can spare and the frames of a collapse cannot.
    prepareSounds(*gameKernel->prototypeManager, gameKernel->entityManager->entities(), code.get());
    prepareScores();
    control = WeaponControl::forWeaponOf(*this);
    gameKernel->addListener(engine::KernelEvent::PRE_RENDER, {this, &Game::handlePreRender});
    player()->addListener(engine::StateEntityEvent::START_STATE, {this, &Game::handlePlayerStateChange});
    Global::onResize() = {this, &Game::handleResize};
    showSurroundings();
    createHud();
    listenToStage(true);

    Global::unshowLoading();
    // Set before START goes out, so its listeners meet a game that counts as initialized.
    initialized = true;
    dispatchEvent(GameEvent(GameEvent::START));
    // A restart does not play the opening music again, nor does a game that begins while it is
    // still sounding.
    if (!wasRestarted && !SoundEngine::isPlaying(START_MUSIC))
        SoundEngine::play(START_MUSIC);
}

void Game::prepareScores() {
    std::vector<GameKernel::ShownScore> scores = player()->awardsShown();
    // One entry covers all chests, since each gives the same reward; a level without chests
    // prepares none.
    if (!gameKernel->entityManager->findAll<BlockChest>().empty())
        scores.push_back({"explodeScore", BlockChest::REWARD});
    gameKernel->prepareScores(scores);
}

void Game::showSurroundings() {
    if (const std::string sky = environment()->getSkyAssetKey(); presentation() && !sky.empty())
        presentation()->createSkyLayer(*gameView, sky);
    // A sound that is already looping is left alone, so it neither doubles nor fades in again.
    for (const std::string& name : environment()->ambientSoundEffects)
        if (!SoundEngine::isPlaying(name))
            SoundEngine::loop(name, {.fadeTime = AMBIENCE_FADE_IN});
    gameView->scaleContent();
    camera->showCastle(gameKernel->dizeroBounds);
}

void Game::createHud() {
    if (presentation())
        levelHud = presentation()->createHud(*this);
    // A HUD may have no node, in which case there is nothing to listen to and the game runs
    // without these events.
    engine::HUDRenderer* node = hud().node();
    if (!node)
        return;
    node->addListener(HUDEvent::EXIT, {this, &Game::leaveThroughHud});
    node->addListener(HUDEvent::RESET, {this, &Game::reset});
    node->addListener(HUDEvent::REPLAY, {this, &Game::replay});
    node->addListener(HUDEvent::FINISH, {this, &Game::finish});
    node->addListener(HUDEvent::LEVEL_UP, {this, &Game::levelUp});
}

void Game::handleResize() {
    gameView->scaleContent();
    if (engine::HUDRenderer* node = hud().node())
        node->invalidate();
}

// Called before the events are dispatched, so the win is stored before a listener can replace this
// screen. killGame calls it again, so saveLevel may run more than once for one win.
void Game::recordWin() {
    if (isWon && player())
        siege.saveLevel();
}

void Game::exit() {
    recordWin();
    dispatchEvent(GameEvent(GameEvent::EXIT));
}

void Game::edit() {
    dispatchEvent(GameEvent(GameEvent::EDIT));
}

void Game::reset() {
    recordWin();
    dispatchEvent(GameEvent(GameEvent::RESET));
}

void Game::replay() {
    recordWin();
    dispatchEvent(GameEvent(GameEvent::PLAY));
}

void Game::leaveThroughHud() {
    if (fromEditor)
        edit();
    else
        exit();
}

void Game::finish() {
    // Ignored while the level is still being played; levelUp keeps the same rule.
    if (!ended())
        return;
    recordWin();
    dispatchEvent(GameEvent(fromEditor ? GameEvent::EDIT : GameEvent::LEVEL));
}

void Game::levelUp() {
    if (!ended())
        return;
    recordWin();
    dispatchEvent(GameEvent(GameEvent::LEVEL_UP));
}

void Game::handleContextLost() {
    Global::showOk("The game has lost the GPU context.\nClick OK to reload the level and play again.",
                   unowned([screen = weak(this)] {
                       // The message can outlive this screen, so it holds only a weak reference
                       // and does nothing once the game is gone or destroyed.
                       if (const auto game = screen.lock(); game && !game->isDestroyed())
                           game->reset();
                   }));
    Debug::warn(Global::GAME_NAME, "has lost the GPU context!.");
    killGame();
}

void Game::handleViewError(const std::string& message) {
    Global::showOk("This game has not been embedded properly (no GPU context).\n"
                   "Contact a site Admin and let them know the issue.");
    Debug::warn(Global::GAME_NAME, "encountered a rendering error. Please refresh the page.", message);
    killGame();
}

/// Ends the level but leaves the kernel and the view.
void Game::killGame() {
    // Comes first, because the siege that saves the win is emptied below and the entities are
    // removed.
    recordWin();
    initialized = false;
    listenToStage(false);
    // The handler is global, and another screen may have put its own there by now; only this
    // game's is cleared.
    if (Global::onResize().isOwnedBy(this))
        Global::onResize() = nullptr;
    gameView->onReady = nullptr;
    gameView->onContextLost = nullptr;
    gameView->onError = nullptr;
    // The camera is filled in init, so killGame may run only after that.
    camera->stopCameraPanning();
    GameKernel::cancel(backupTask);

    // The HUD goes before the king's speech does, so that the end of one line does not start the next.
    const auto oldHud = std::exchange(levelHud, std::make_shared<LevelHud>());
    // The shared handle keeps the node alive once its parent has let go of it, so that destroy can
    // still be called.
    if (const auto node = shared(oldHud->node())) {
        if (node->parent)
            node->parent->removeChild(node);
        node->destroy();
    }
    Global::unshowCharacterSpeech();
    Global::unshowLoading();

    // The level may end before its set-up is complete, when there may be no environment yet.
    if (environment())
        for (const std::string& name : environment()->ambientSoundEffects)
            SoundEngine::stop(name);
    BlockModifier::stopAllActiveSounds();
    siege = {};
    // Comes after the steps above that still read the player and the environment.
    gameKernel->entityManager->removeAll();
}

void Game::tearDown() {
    if (gameKernel) {
        // This may be the second run, after a lost context or a view error, so every step of
        // killGame must bear repeating.
        killGame();
        gameView->container->removeFromParent();
        gameView = nullptr;
        // The member is cleared before the kernel is destroyed, so code that runs during the
        // destruction finds no kernel here.
        std::exchange(gameKernel, nullptr)->destroy();
    }
    Sprite::tearDown();
}

} // namespace ks::games
