/*
 * Runs one day from the first batch of zombies to a win or a loss. `init()` builds the world,
 * health bar and HUD, and `onPlaying()` starts the chain of batches. Zombies leave through
 * `removeZombie()`, which books either damage to the trebuchet or gold for a kill. The day is won
 * when the last batch is out and no blocks are left, and lost when the trebuchet's health reaches
 * 0. The selected projectile is kept as an index in the shared context, which the HUD and the
 * reloading both go by.
 */
#include "classic/game2/core/undead/UndeadGame.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/core/undead/UndeadHud.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/polytween/DisplayObjectParticle.h"
#include "classic/game2/polytween/PointEmitter.h"
#include "classic/game2/utils/CameraSprite.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"
#include "utils/ClassicNumberUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

using math::MathEx;

constexpr auto& ARSENAL = ProjectileMaterial::undeadProjectiles;

constexpr double VIEW_HEIGHT = 490;
constexpr double ZOOM = 1.15 * KPS2Globals::screenArea.width / Level::worldArea.width;
/// Just beyond the right edge of the view.
constexpr double SPAWN_X = 0.9 * Level::worldArea.width, SPAWN_SPREAD = 30;
constexpr double SPAWN_Y = Level::worldArea.height - KPS2Globals::terrainHeight - 13;
/// A zombie this near to the trebuchet has arrived.
constexpr double ARRIVAL_DISTANCE = 150;
constexpr double ARRIVAL_DAMAGE = 10;
constexpr unsigned GOLD_PER_KILL = 50;
constexpr double ARRIVAL_SHAKE = 10, KILL_SHAKE = 3;
constexpr Seconds SHAKE_TIME = 0.1;
constexpr unsigned SHORTEST_PROJECTILE_LIFE = 5000, LONGEST_PROJECTILE_LIFE = 6000;
constexpr double HEALTH_BAR_WIDTH = 300, HEALTH_BAR_DROP = 50;
constexpr Millis RESUME_DELAY = 100;

} // namespace

UndeadGame::UndeadGame(std::shared_ptr<GameContext> context) : Level(std::move(context), {.reach = 2, .push = 0.1}) {}

void UndeadGame::init(std::string_view code, const Options& options) {
    dizeroCode.fromString(code);
    gold = options.gold;
    difficulty = options.difficulty;
    const auto owned = options.ownedProjectiles.value_or(std::vector<std::string>(ARSENAL.begin(), ARSENAL.end()));
    // The list is in order of price, so this leaves the dearest selected.
    for (int index = 0; index < std::ssize(ARSENAL); ++index)
        if (std::ranges::find(owned, ARSENAL[index]) != owned.end())
            context().curUndeadProjectileIndex = index;

    // Has to follow the loop, because `selectedProjectile()` reads the index it sets. If nothing
    // owned is in the arsenal, the index keeps its earlier value.
    initWorld(Landscape::of(dizeroCode),
              {.viewHeight = VIEW_HEIGHT,
               .sceneryWidth = SPAWN_X,
               .bodyLightening = 0.8,
               .bleed = ARRIVAL_SHAKE,
               .zoom = ZOOM},
              selectedProjectile());
    camera().jumpTo({{0, worldArea.height}, ZOOM});

    trebuchetHealthBar = world->addChild(context().library().createClip("HealthBar"));
    trebuchetHealthBar->setPosition(trebuchet->x() - HEALTH_BAR_WIDTH / 2, trebuchet->y() + HEALTH_BAR_DROP);
    trebuchetHealthBar->setWidth(HEALTH_BAR_WIDTH);
    showHealth();

    hud = addChild(make<UndeadHud>(*this));
    hud->init(owned, difficulty.day);
    hud->setProjectileIndex(context().curUndeadProjectileIndex);
    context().input().init(Stage::current());
    // `claimsPress()` uses `hud` without a null check, so the HUD must exist before presses
    // arrive.
    beginListening(*this);
}

void UndeadGame::tearDown() {
    // Null if the level goes before `init()` has made the HUD.
    if (hud)
        hud->destroy();
    context().input().release();
    Level::tearDown();
}

std::string_view UndeadGame::selectedProjectile() const {
    // An index outside the arsenal throws here.
    return ARSENAL.at(context().curUndeadProjectileIndex);
}

void UndeadGame::setPaused(bool on) {
    // `beginFrame()` stops the frames by this flag, while the scheduled calls, such as the next
    // batch, have to be stopped separately.
    paused = on;
    on ? context().caller().pauseAllCalls() : context().caller().resumeAllCalls();
    // Between days the field stands still behind the root's market or questions, and there is no day to resume.
    const bool dayUnderWay = state() == State::Starting || state() == State::Playing;
    hud->child("paused_txt")->setVisible(on && dayUnderWay);
}

void UndeadGame::handleOnScreenClick() {
    // The delayed resume is itself a scheduled call, so the calls must run again first. `paused`
    // stays true for those 100 ms, and `claimsPress()` keeps a press in that time from reaching
    // the trebuchet.
    context().caller().resumeAllCalls();
    context().caller().addCall(RESUME_DELAY, {this, &UndeadGame::resume});
}

void UndeadGame::onPlaying() {
    maxZombies = difficulty.zombies();
    // The gap is drawn once and holds for the whole day; the batch size is drawn anew for each
    // batch.
    recursiveZombieRelease(difficulty.drawGap(), maxZombies);

    // The system belongs to the engine, which this level empties before it goes.
    const auto writeText = [this](polytween::IParticleRenderer& particle) {
        // Both casts are unchecked: they rely on this emitter's particles being display objects
        // made from a movie clip. The text is read when a particle is added, so `coinText` has to
        // be set before `emit()`.
        auto& flyup = *static_cast<polytween::DisplayObjectParticle&>(particle).displayObject;
        static_cast<MovieClip&>(flyup).setFieldText("mc.txt", coinText);
    };
    coinTextFlyups = std::make_shared<polytween::PointEmitter>();
    createParticles({"GoldTextFlyup"}, {.onAdded = writeText, .killOnLastFrame = true}, coinTextFlyups);
}

// Releases one batch and schedules itself for the rest. With 3 remaining and a batch of 4, the
// loop stops after 3, and `waveFinished` becomes true with no further call.
void UndeadGame::recursiveZombieRelease(unsigned gap, unsigned remaining) {
    for (unsigned batch = difficulty.drawBatchSize(); batch > 0 && remaining > 0; --batch, --remaining)
        releaseZombie();
    waveFinished = remaining == 0;
    if (!waveFinished)
        context().caller().addFrameCall(gap, {this, [=, this] { recursiveZombieRelease(gap, remaining); }});
}

void UndeadGame::releaseZombie() {
    context().log().out("Releasing zombie...");
    const auto& people = CharacterMaterial::characters;
    const std::string_view person = people[MathEx::randRangeInt(0, std::ssize(people) - 1)];
    // The random offset keeps the zombies of one batch from all starting at the same spot.
    const double x = SPAWN_X + MathEx::randRange(0, SPAWN_SPREAD);
    addZombie(createZombie(person, x, SPAWN_Y, difficulty.zombieHealth(), difficulty.drawPace()));
    context().log().out("Zombie released.");
}

// The zombie gets its body here but joins the level's blocks only in `addZombie()`, and
// `updatePlaying()` looks at those blocks to decide whether the day is won.
std::shared_ptr<Zombie> UndeadGame::createZombie(std::string_view code, double x, double y, int health,
                                                 Zombie::Pace pace) {
    context().log().out("Creating zombie...");
    auto zombie = make<Zombie>(*this, pace);
    zombie->create({std::string(code), x, y}, *space);
    zombie->health = zombie->maxHealth = health;
    context().playAnyOf(CharacterMaterial::isFemale(code) ? "LaunchZombieFemale" : "LaunchZombieMale", 3, 1, "Snd");
    context().log().out("Zombie created.");
    return zombie;
}

void UndeadGame::addZombie(const std::shared_ptr<Zombie>& zombie) {
    context().log().out("Adding zombie...");
    addGameBlock(zombie);
    context().log().out("Zombie added.");
}

std::shared_ptr<Character> UndeadGame::createCharacter(std::string_view code, double x, double y) {
    auto person = make<Character>(context(), this);
    person->create({std::string(code), x, y}, *space);
    return person;
}

// Zombies come from the right, so a smaller x is further along. With the trebuchet at 200,
// anything below 350 has arrived.
bool UndeadGame::isBeyondEndPos(double x) const {
    return x < trebuchet->x() + ARRIVAL_DISTANCE;
}

void UndeadGame::removeZombie(Zombie& zombie, bool reached) {
    context().log().out("Removing zombie...");
    // Booked before the removal, so that the zombie's position is still there to read and the HUD
    // update in `onBlockRemoved()` finds the new gold.
    if (reached)
        sufferArrival();
    else
        payForKill(zombie.p.toPoint());
    removeGameBlock(zombie);
    context().log().out("Zombie removed.");
    // Checked after the removal, so the zombie is already out of the level when the loss is
    // announced.
    if (trebuchetHealth <= 0)
        endDay(false);
}

void UndeadGame::sufferArrival() {
    // Ten arrivals take the health from 100 to 0, and it never goes below that.
    trebuchetHealth = std::max(trebuchetHealth - ARRIVAL_DAMAGE, 0.0);
    showHealth();
    // Its removal is about to count as a kill.
    --peopleKilled;
    // Drops the running time as well as the multiplier, so the next kill pays the plain 50.
    combo = {};
    shakeScreen(ARRIVAL_SHAKE);
    context().log().out("Trebuchet health:", trebuchetHealth);
}

void UndeadGame::payForKill(Point where) {
    // Three kills, each within 120 frames of the one before, give multipliers of 1, 2 and 3, so
    // they pay 50, 100 and 150. The texts read "50", "2x 100" and "3x 150".
    const unsigned multiplier = combo.countKill();
    const unsigned reward = GOLD_PER_KILL * multiplier;
    gold += reward;
    coinText = (multiplier > 1 ? fmt::format("{}x ", multiplier) : "") + utils::KPS2_NumberUtil::comma(reward);
    // The emitter is made in `onPlaying()`. Without it the gold still counts and only the text is
    // left out.
    if (coinTextFlyups) {
        coinTextFlyups->setTo(where.x, where.y);
        coinTextFlyups->emit();
    }
    shakeScreen(KILL_SHAKE);
}

void UndeadGame::onBlockRemoved(const GameBlock& block) {
    // Other blocks change none of the numbers the HUD shows.
    if (block.isPerson())
        hud->updateText();
}

void UndeadGame::showHealth() {
    // The clip's frames serve as the scale: at half health, a clip of 50 frames stops at frame 25.
    trebuchetHealthBar->gotoAndStop(toInt32(trebuchetHealth / FULL_HEALTH * trebuchetHealthBar->totalFrames()));
}

void UndeadGame::shakeScreen(double distance) {
    // The field jolts inside the screen's frame, which stays put: its sky, scenery and strip reach past the frame
    // far enough that the jolt uncovers none of the edges.
    shake.x = MathEx::randBoolean() ? -distance : distance;
    shake.y = MathEx::randBoolean() ? -distance : distance;
    // Shows the full jolt at once, without waiting for the tween's first update. The tween then
    // brings both offsets back to 0.
    showShake();
    const auto show = [this] { showShake(); };
    context().tweener().animate(this, SHAKE_TIME,
                                {TweenTrack::of("shakeX", shake.x, 0), TweenTrack::of("shakeY", shake.y, 0)},
                                {.onUpdate = {this, show}});
}

void UndeadGame::showShake() {
    // The rectangle moves against the jolt, because shifting the visible window left by 10 makes
    // the field appear 10 further right.
    setScrollRect(KPS2Globals::screenArea.translated({-shake.x, -shake.y}));
}

bool UndeadGame::beginFrame() {
    // The time for a combo stands still during a pause, so pausing does not cost the player the
    // multiplier.
    if (!paused)
        combo.tick();
    return !paused;
}

void UndeadGame::updatePlaying() {
    // An empty field between two batches is not a win, hence the check of `waveFinished`.
    if (waveFinished && blocks.empty())
        endDay(true);
}

void UndeadGame::endDay(bool won) {
    // The first outcome stands. If the last zombie's arrival loses the day, the field is empty
    // too, but a win can no longer follow.
    if (state() == State::Ended)
        return;
    // Must precede `pause()`, which reads the state to decide whether to show the paused text.
    changeState(State::Ended);
    pause();
    if (won)
        announce(KPS2Event::GAME_COMPLETE, {.gold = gold, .day = difficulty.day});
    else
        announce(KPS2Event::GAME_OVER);
}

bool UndeadGame::claimsPress(Point point) {
    // While paused, a press anywhere is claimed, so it cannot set off the trebuchet.
    return paused || hud->containsXY(point);
}

// One press moves the trebuchet one step on: launch, release, reload, and round again.
void UndeadGame::nextTrebuchetState() {
    if (!trebuchet || isDestroyed())
        return;
    switch (trebuchet->curState()) {
    case Trebuchet::State::Loaded: trebuchet->launch(); break;
    case Trebuchet::State::Launching: trebuchet->release(); break;
    case Trebuchet::State::Released: trebuchet->reload(selectedProjectile()); break;
    }
    hud->updateText();
}

void UndeadGame::setLoadedProjectile(int index) {
    // Stored first, because both reloads below look the projectile up through this index. During a
    // swing this is all that happens.
    context().curUndeadProjectileIndex = index;
    switch (trebuchet->curState()) {
    case Trebuchet::State::Launching: break;
    case Trebuchet::State::Released:
        // As a press would, which reloads under the arm where the swing left it; then once more at rest.
        nextTrebuchetState();
        // The trebuchet is now `Loaded` and the arm's picture is back at the pivot, so the second
        // reload places the projectile where it belongs at rest.
        [[fallthrough]];
    case Trebuchet::State::Loaded: trebuchet->reload(selectedProjectile()); break;
    }
}

std::shared_ptr<Projectile> UndeadGame::createProjectile(std::string_view code, physics::Vector2D position) {
    auto projectile = make<Projectile>(*this, code);
    // Each projectile gets its own random lifetime. The caller still has to add it to the level.
    projectile->create(position, MathEx::randRangeInt(SHORTEST_PROJECTILE_LIFE, LONGEST_PROJECTILE_LIFE));
    return projectile;
}

} // namespace ks::classic::game2
