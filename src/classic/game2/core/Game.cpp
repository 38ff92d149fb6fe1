/*
 * Takes one castle from its code to victory, on top of the field and the frame loop that Level
 * provides. `init` repairs the decoded castle, settles the projectile, builds the world, in which
 * `populate` counts the people, and puts the HUD on last. From then on presses take the trebuchet
 * through launch, release and reload, while the camera pans between it and the castle. Removed
 * blocks arrive in `onBlockRemoved`, and `endFrame` ends the level once `peopleKilled` reaches
 * `totalPeople`.
 */
#include "classic/game2/core/Game.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/hud/GameHud.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/polytween/DisplayObjectRenderer.h"
#include "classic/game2/utils/Scenery.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

using PM = ProjectileMaterial;
using People = CharacterMaterial;

constexpr Rectangle SCREEN = KPS2Globals::screenArea;
constexpr double CASTLE_ZOOM = 0.75, TREBUCHET_ZOOM = 0.9;
// Half the screen divided by the zoom is half the view in world units, so the view's left edge
// falls where the castle's ground starts. A screen 600 wide shows 800 units, and its centre lies
// 400 beyond `terrainOffset`.
constexpr LevelCamera::View CASTLE_VIEW{
    {Level::terrainOffset + SCREEN.width / 2 / CASTLE_ZOOM, Level::worldArea.height - SCREEN.height / 2}, CASTLE_ZOOM};
constexpr double VIEW_ABOVE_TREBUCHET = 200;
constexpr unsigned SLOW_PAN_FRAMES = 80, QUICK_PAN_FRAMES = 20;
constexpr unsigned FRAMES_PER_PARTICLE_SWEEP = 5;

/// How many it takes to count as a feat.
constexpr unsigned BURNT_CROWD = 5, ELECTROCUTED_CROWD = 5, FROZEN_CROWD = 3;
constexpr int MANY_PORTALS = 5, MANY_REMOTE_BOMBS = 10;

} // namespace

void Game::init(std::string_view name, std::string_view code, const Options& options) {
    dizeroName = name;
    dizeroCode.fromString(code);
    if (dizeroCode.throws <= 0)
        dizeroCode.throws = DizeroCode::NO_GOLD;
    // Must come before `initWorld`, which loads the trebuchet with whatever `selectedProjectile`
    // then returns.
    selectProjectile(options);

    const Landscape landscape = Landscape::of(dizeroCode);
    isVolcanicLevel = landscape.isVolcanic();
    // `createCastleSpace` reads this from the context, so it has to be set before `initWorld`.
    context().sleepEpsilon = context().rules.bodies.sleepEpsilon;
    initWorld(landscape,
              {.viewHeight = SCREEN.height,
               .sceneryWidth = SCREEN.width / CASTLE_ZOOM,
               .bodyLightening = 0.4,
               .upgradedTrebuchet = options.upgradedTrebuchet},
              selectedProjectile());
    particleRenderer->firstInFront = true;
    // `weather` stays null without pictures or when `createWeather` returns nothing, so later uses
    // have to test it.
    if (context().makesPictures && (weather = Scenery::createWeather(context(), landscape)))
        addChild(weather);
    camera().jumpTo(CASTLE_VIEW);

    initHud(options.notCampaign);
    if (context().rules.controls.hearsWholeStage)
        beginListening(Stage::current());
    else
        beginListening(*this);
}

// Leaves the context's index on a projectile that the castle allows, if the catalogue has one. The
// index outlives the level, so an earlier choice is kept where it is still allowed.
void Game::selectProjectile(const Options& options) {
    const auto& catalogue = context().rules.projectileMaterial().projectiles;
    std::vector<std::string>& allowed = *dizeroCode.projectiles;
    // A list longer than the catalogue must hold duplicates or unknown codes, so the whole
    // catalogue takes its place.
    if (allowed.empty())
        allowed.emplace_back(catalogue.front());
    else if (allowed.size() > catalogue.size())
        allowed.assign(catalogue.begin(), catalogue.end());

    int& selected = context().curProjectileIndex;
    // The default index of -1 fails the lower bound, and the choice already in the context stands.
    if (!options.notCampaign && options.newProjectileIndex >= 0 &&
        std::cmp_less(options.newProjectileIndex, catalogue.size()))
        selected = options.newProjectileIndex;
    const auto isAllowed = [&](std::string_view code) { return std::ranges::find(allowed, code) != allowed.end(); };
    if (isAllowed(selectedProjectile()))
        return;
    // Searching backwards finds the last allowed entry of the catalogue. With ten entries and a
    // match at index 3, `rend() - best` is 4, and taking off 1 gives 3 again. Without a match the
    // index stays as it was.
    if (const auto best = std::find_if(catalogue.rbegin(), catalogue.rend(), isAllowed); best != catalogue.rend())
        selected = static_cast<int>(catalogue.rend() - best) - 1;
}

// `at` throws on an index outside the catalogue, so the context must hold a valid one before the
// first call.
std::string_view Game::selectedProjectile() const {
    return context().rules.projectileMaterial().projectiles.at(context().curProjectileIndex);
}

// Runs inside `initWorld`, once the space exists. An entry that does not parse, or from which no
// body can be made, is passed over and does not count towards `totalPeople`.
void Game::populate() {
    const auto& peopleLimitX = context().rules.bodies.peopleLimitX;
    for (const std::string& text : dizeroCode.dizeroData) {
        auto entry = CastleEntry::parse(text, context().rules);
        if (!entry)
            continue;
        // Entries measure x from the castle's own edge, so 200 becomes 1350 in the world. The
        // limit for people is compared with this shifted value.
        entry->x += terrainOffset;
        if (People::isCharacterMaterial(entry->code) && peopleLimitX && entry->x > *peopleLimitX)
            continue;
        if (const auto body = GameBlock::fromEntry(context(), this, *entry, *space)) {
            addGameBlock(body);
            totalPeople += body->isPerson();
        }
    }
}

void Game::initHud(bool notCampaign) {
    hud = addChild(make<GameHud>(*this));
    // The list is the one that `selectProjectile` has already repaired, so it is not empty here.
    hud->init(notCampaign, *dizeroCode.projectiles);
    hud->setProjectileIndex(context().curProjectileIndex);
    hud->setFieldText("dizeroName_txt", dizeroName);
    hud->setFieldText("creator_txt", dizeroCode.playerName.empty() ? "" : "By " + dizeroCode.playerName);
}

void Game::setPlayerLink(std::string_view link) {
    if (hud)
        hud->setPlayerLink(link);
}

// `hud` is null when `init` never ran. The base class comes last, so the HUD and the weather go
// while the rest of the level still stands.
void Game::tearDown() {
    if (hud)
        hud->destroy();
    destroyAndReset(weather);
    Level::tearDown();
}

void Game::panCameraToTrebuchet(unsigned frames, unsigned delayFrames) {
    // Puts the view's left edge at the world's: a screen 540 wide gives a centre at 300 and a view
    // 600 wide.
    const Point centre{SCREEN.width / 2 / TREBUCHET_ZOOM, trebuchet->y() - VIEW_ABOVE_TREBUCHET};
    camera().moveCameraTo({centre, TREBUCHET_ZOOM}, frames, delayFrames);
}

void Game::panCameraToDizero(unsigned frames) {
    camera().moveCameraTo(CASTLE_VIEW, frames);
}

// With the default delay of one second, the pan waits 40 frames and takes 80, while the aiming
// controls are due after 100.
void Game::onStarting(unsigned delayFrames, unsigned openingFrames) {
    panCameraToTrebuchet(SLOW_PAN_FRAMES, delayFrames);
    context().caller().addFrameCall(openingFrames, {hud, &GameHud::showAimingControls});
}

bool Game::beginFrame() {
    // `oldQ` starts empty and so differs from any quality, which makes the first frame arrange the
    // weather too. After that only a change of quality does.
    if (std::exchange(oldQ, context().quality) != context().quality) {
        camera().updateCamera();
        if (weather) {
            weather->setVisible(context().quality == GameQuality::High);
            weather->visible() ? weather->play() : weather->stop();
        }
    }
    return true;
}

void Game::updatePlaying() {
    if (trebuchet->curState() != Trebuchet::State::Loaded)
        hud->hideAimingControls();
}

void Game::endFrame() {
    if (frame % FRAMES_PER_PARTICLE_SWEEP == 0)
        context().particleEngine.removeInactiveParticleSystems();
    // Without the first test a castle with no people would be won in its first frame of play,
    // since 0 >= 0 holds.
    if (totalPeople > 0 && peopleKilled >= totalPeople && state() == State::Playing)
        startEnd();
}

void Game::startEnd() {
    // Leaving Playing first keeps `endFrame` from ending the level a second time.
    changeState(State::Ended);
    panCameraToDizero(SLOW_PAN_FRAMES);
    hud->showShotsPanel();
    hud->closeWheel();

    const bool completesFirst = context().rules.controls.completesBeforeAchievements;
    if (!completesFirst)
        reportWin();
    // A listener may destroy the level here. `update` still holds a reference to it, so the
    // members that a later `reportWin` reads remain alive.
    announce(KPS2Event::GAME_COMPLETE, {.shots = shots});
    if (completesFirst)
        reportWin();
}

void Game::reportWin() const {
    // `thrownOnlyLogs` starts out true, so a castle that falls without a throw has to be ruled out
    // by `shots`.
    if (shots > 0 && thrownOnlyLogs)
        context().report(Feat::WonWithOnlyLogs);
    if (shots == 1 && lastThrown == PM::STONE_LARGE)
        context().report(Feat::WonWithOneBigRock);
    if (shots == 1 && lastThrown == PM::PORTAL)
        context().report(Feat::WonWithOnePortal);
}

bool Game::claimsPress(Point point) {
    return hud->containsXY(point);
}

void Game::onArrowKey(int keyCode) {
    const bool servesAnyBomb = context().rules.controls.detonatesAnyRemoteBomb;
    if (keyCode == Key::LEFT) {
        if (servesAnyBomb)
            hud->unshowDetonatePanel();
        panCameraToTrebuchet(QUICK_PAN_FRAMES);
        hud->showAimingControls();
    } else {
        if (offersDetonation())
            hud->showDetonatePanel();
        panCameraToDizero(QUICK_PAN_FRAMES);
        hud->hideAimingControls();
    }
}

void Game::nextTrebuchetState() {
    if (!trebuchet || isDestroyed())
        return;
    switch (trebuchet->curState()) {
    case Trebuchet::State::Loaded:
        if (isTrebuchetVisible()) {
            hud->hideAimingControls();
            trebuchet->launch();
        }
        break;
    case Trebuchet::State::Launching: release(); break;
    case Trebuchet::State::Released:
        // Reloading waits until the camera has left the trebuchet. With the parachute bomb
        // selected, the projectiles are offered the press first, and only if `clickProjectiles`
        // returns false does it reload.
        if (!isTrebuchetVisible() && !(selectedProjectile() == PM::PARACHUTE_BOMB && clickProjectiles()))
            reload();
        break;
    }
}

void Game::release() {
    // The counts belong to the time between two releases: someone whom an earlier shot's fire
    // reaches after this point counts for the new shot.
    tally = {};
    ++shots;
    lastThrown = selectedProjectile();
    // One throw of anything but the two wooden kinds makes this false for the rest of the level.
    thrownOnlyLogs = thrownOnlyLogs && (lastThrown == PM::WOOD || lastThrown == PM::WOOD_CLUSTER);
    hud->updateText();
    hud->hideAimingControls();
    trebuchet->release();
    panCameraToDizero(SLOW_PAN_FRAMES);

    if (offersDetonation())
        hud->showDetonatePanel();
    if (lastThrown == PM::PARACHUTE_BOMB)
        hud->showParachuteText();
    if (lastThrown == PM::FREEZE && isVolcanicLevel)
        context().report(Feat::ThrewIceOnVolcano);
}

void Game::reload() {
    trebuchet->reload(selectedProjectile());
    panCameraToTrebuchet(QUICK_PAN_FRAMES);
    const auto onArrival = [this] {
        hud->showAimingControls();
        hud->unshowDetonatePanel();
        hud->unshowParachuteText();
    };
    // Waits as many frames as the pan takes, so the controls appear as the camera arrives.
    context().caller().addFrameCall(QUICK_PAN_FRAMES, {this, onArrival});
}

bool Game::offersDetonation() const {
    return selectedProjectile() == PM::REMOTE_BOMB ||
           (context().rules.controls.detonatesAnyRemoteBomb && hasProjectile(PM::REMOTE_BOMB));
}

void Game::detonate(std::string_view shown) {
    context().report(Feat::PressedDetonate);
    const bool servesAnyBomb = context().rules.controls.detonatesAnyRemoteBomb;
    if (!servesAnyBomb && shown != PM::REMOTE_BOMB)
        return;
    int remoteBombs = 0;
    // Walks a copy from last to first, so a click action may take projectiles out of the list
    // without upsetting the loop.
    for (const auto& projectile : std::vector(projectiles.rbegin(), projectiles.rend())) {
        const bool isRemote = projectile->material == PM::REMOTE_BOMB;
        remoteBombs += isRemote;
        // Where the rules serve any remote bomb, only those bombs go off. Otherwise the remote
        // bomb is the one shown, and every projectile gets its click action.
        if (isRemote || !servesAnyBomb)
            projectile->performClickAction();
    }
    if (remoteBombs >= MANY_REMOTE_BOMBS)
        context().report(Feat::DetonatedTenBombs);
}

void Game::setLoadedProjectile(int index) {
    if (trebuchet->curState() != Trebuchet::State::Loaded)
        return;
    trebuchet->reload(context().rules.projectileMaterial().projectiles.at(index));
    // Stored last, so that an index on which `at` throws leaves the earlier choice in place.
    context().curProjectileIndex = index;
}

void Game::addProjectile(const std::shared_ptr<Projectile>& projectile) {
    Level::addProjectile(projectile);
    if (projectile->material == PM::CHICKEN)
        context().report(Feat::LoadedChicken);
}

void Game::addEffect(std::string_view symbol, physics::Vector2D position, double scale, CameraSprite* layer) {
    Level::addEffect(symbol, position, scale, layer);
    // Counts what `effects` holds at this moment, not all the portals opened during the level.
    if (std::ranges::count(effects, PORTAL_EFFECT, &MovieClip::symbol) >= MANY_PORTALS)
        context().report(Feat::OpenedFivePortals);
}

void Game::personAfflicted(Element element) {
    // The counter rises only for its own element, since the left side is tested first. The fifth
    // person burnt reports the feat, and so does each one after that until the next release.
    if (element == Element::Fire && ++tally.enemiesBurntInOneShot >= BURNT_CROWD)
        context().report(Feat::BurntCrowd);
    if (element == Element::Electricity && ++tally.enemiesElectrocutedInOneShot >= ELECTROCUTED_CROWD)
        context().report(Feat::ElectrocutedCrowd);
    if (element == Element::Ice && ++tally.enemiesFrozenInOneShot >= FROZEN_CROWD)
        context().report(Feat::FrozeCrowd);
}

void Game::onBlockRemoved(const GameBlock& block) {
    if (block.isPerson()) {
        hud->updateText();
        // These tests take `peopleKilled` to include this person already, so 1 means the first to
        // die and `totalPeople` the last.
        if (peopleKilled == 1 && block.material == People::KING)
            context().report(Feat::KilledKingFirst);
        if (peopleKilled == 1 && People::isFemale(block.material))
            context().report(Feat::KilledLadyFirst);
        if (peopleKilled == totalPeople && block.material == People::JESTER)
            context().report(Feat::KilledJesterLast);
    }
    if (totalPeople - peopleKilled == 1 && std::ranges::count(blocks, People::PEASANT, &GameBlock::material) == 1)
        context().report(Feat::LeftOnePeasant);
}

} // namespace ks::classic::game2
