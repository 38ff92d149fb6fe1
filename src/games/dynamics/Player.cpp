/*
 * Holds a level's ammunition, objectives and dialogs, and runs each shot. Loading prepares
 * projectiles for the siege weapon, firing starts the launch and listens to every projectile, and
 * the first collision or death among them ends the shot and returns the state to viewing. Those
 * listeners belong to the list of launched projectiles, so they are taken off before a new shot,
 * at the end of one and on teardown. Restoring rebuilds the ammunition and objectives through the
 * same methods that add single ones.
 */
#include "games/dynamics/Player.h"

#include "debug/Debug.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/objectives/KillObjectives.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "games/events/GameplayEvents.h"

#include <algorithm>

namespace ks::games {

using debug::Debug;
using engine::DataType;

namespace {

// Multiplies the score rates from the prototype: a rate of 100 is held as 110.
constexpr double SCORE_BONUS = 1.1;
/// Makes an untouched castle count as partly destroyed, so that any strike looks as if it had done something.
constexpr double BACKUP_MASS_FACTOR = 1.3;

/// The list under a key, or under its short form.
std::optional<std::span<const engine::BundlePtr>> listOf(const Bundle& bundle, std::string_view key) {
    // The full key is tried first, then its first letter, so "projectiles" may also be stored as
    // "p" and "objectives" as "o".
    for (std::string_view name : {key, key.substr(0, 1)})
        if (bundle.getType(name) == DataType::BUNDLE_ARRAY)
            return bundle.bundles(name);
    // No list is different from an empty one: the caller keeps its present entries for the first
    // and clears them for the second.
    return {};
}

// Items that write nothing are left out, and the key is not written at all when no record remains.
template <class Items>
void saveList(Bundle& bundle, std::string_view key, const Items& items) {
    std::vector<engine::BundlePtr> records;
    for (const auto& item : items)
        if (auto record = engine::makeBundle(*item); !record->isEmpty())
            records.push_back(std::move(record));
    if (!records.empty())
        bundle.putBundleArray(key, std::move(records));
}

} // namespace

void Player::defineClass() {
    engine::MetaData::beginEntityDef<Player>();
}

GameKernel& Player::gameKernel() const {
    return dynamic_cast<GameKernel&>(*kernel);
}

void Player::create(engine::Kernel& owningKernel) {
    // A repeated call would add a second triple shot, and prototype matches its modifier records
    // to this list by position.
    if (isCreated())
        return;
    StateEntity::create(owningKernel);
    projectileModifiers.push_back(std::make_unique<TripleShotModifier>());
}

void Player::createStates() {
    for (std::string_view state : {VIEWING, AIMING, FIRING})
        addState(state);
}

void Player::activate() {
    if (isActive() || !isCreated())
        return;
    // An active player must have an entry to select, so an empty list gets one endless stone.
    if (projectiles.empty())
        addProjectile("Projectile", "stone", 0, true);
    // Play starts with the last entry of the list selected.
    selectedIndex = static_cast<int>(projectiles.size()) - 1;
    for (const auto& modifier : projectileModifiers)
        modifier->init(*this);
    projectilesLaunched = 0;
    StateEntity::activate();
    // Reaches the objectives that were added before activation. Later ones get the same call from
    // addObjective.
    for (const auto& objective : activeObjectives)
        objective->onActivate(*kernel);
    discountSparedTargets();
    startState(VIEWING);
}

/// "Kill everyone" does not include those whom another objective asks to spare.
void Player::discountSparedTargets() {
    for (const auto& objective : activeObjectives) {
        auto* killAll = dynamic_cast<KillAllXObjective*>(objective.get());
        // Only a general objective is reduced. One that names its targets keeps its total.
        if (!killAll || !killAll->targetname.empty())
            continue;
        // The comparison counts as 1 or 0, so each matching objective takes off one: a total of 6
        // with two spared people becomes 4.
        for (const auto& other : activeObjectives)
            if (const auto* spare = dynamic_cast<LeaveXIntactObjective*>(other.get()))
                killAll->total -= spare->classname == killAll->classname;
    }
}

void Player::tearDown() {
    forgetLaunchedProjectiles();
    // The list is already empty while the objectives are being destroyed, so an event raised
    // meanwhile reaches none of them.
    for (const auto& objective : std::exchange(activeObjectives, {}))
        objective->destroy();
    projectiles.clear();
    StateEntity::tearDown();
}

void Player::prototype(const Bundle& bundle) {
    StateEntity::prototype(bundle);
    // A key that is absent leaves the rate as it was.
    const auto readRate = [&](std::string_view key, Held<double>& rate) {
        if (bundle.contains(key))
            rate = bundle.getDouble(key) * SCORE_BONUS;
    };
    readRate("blockBreakScore", breakRate);
    readRate("blockExplodeScore", explodeRate);
    readRate("blockPersonDeathScore", personDeathRate);

    if (!bundle.contains("modifiers"))
        return;
    const auto records = bundle.bundles("modifiers");
    // A mismatch is logged but does not stop the reading. Records and modifiers are paired from
    // the front up to the shorter list, so three records for one modifier use just the first.
    if (records.size() != projectileModifiers.size())
        Debug::error(fmt::format("Invalid number of modifiers. Expected {} but got {}.", projectileModifiers.size(),
                                 records.size()));
    for (size_t i = 0; i < std::min(records.size(), projectileModifiers.size()); ++i)
        projectileModifiers[i]->deserialize(*records[i]);
}

void Player::save(Bundle& bundle) const {
    saveList(bundle, "projectiles", projectiles);
    saveList(bundle, "objectives", activeObjectives);
    putUnlessEmpty(bundle, "weapon", siegeWeaponClassname);
    saveDialogs(bundle, "startLevelDialog", startLevelDialog);
    saveDialogs(bundle, "endLevelDialog", endLevelDialog);
}

void Player::restore(const Bundle& bundle) {
    if (const auto records = listOf(bundle, "projectiles"))
        restoreProjectiles(*records);
    if (const auto records = listOf(bundle, "objectives"))
        restoreObjectives(*records);
    bundle.read("weapon", siegeWeaponClassname);
    restoreDialogs(bundle, "startLevelDialog", startLevelDialog);
    restoreDialogs(bundle, "endLevelDialog", endLevelDialog);
}

// Replaces the whole list. Entries with no shots in total, or of a class that is neither
// Projectile nor derived from it, are dropped. The entry read here is a scratch copy:
// addProjectile makes the real one, with its count full.
void Player::restoreProjectiles(std::span<const engine::BundlePtr> records) {
    projectiles.clear();
    for (const auto& record : records) {
        PlayerProjectile entry;
        entry.deserialize(*record);
        if (entry.total > 0 &&
            (entry.classname == "Projectile" || engine::MetaData::extendsBaseClassname(entry.classname, "Projectile")))
            addProjectile(entry.classname, entry.targetname, entry.total, entry.isInfinite);
    }
}

void Player::restoreObjectives(std::span<const engine::BundlePtr> records) {
    activeObjectives.clear();
    for (const auto& record : records) {
        // A record without a text type is logged and skipped, and the rest are still read.
        if (std::string type; readTyped(*record, "type", DataType::STRING, type))
            addObjective(type, *record);
        else
            Debug::error("Failed to create player objective '" + record->toString() +
                         "'. No type specified or invalid data type.");
    }
}

std::shared_ptr<Objective> Player::addObjective(std::string_view type, const Bundle& bundle) {
    auto objective = Objective::ofType(type);
    if (!objective) {
        Debug::error(fmt::format("Failed to create player objective '{}'. Type '{}' is not a valid type.",
                                 bundle.toString(), type));
        return nullptr;
    }
    // The record is read before the objective is listed or activated, so onActivate finds its
    // settings in place.
    objective->deserialize(bundle);
    activeObjectives.push_back(objective);
    // Before the player is active this is left to activate, which calls it for the whole list.
    if (isActive())
        objective->onActivate(*kernel);
    return objective;
}

int Player::totalCompletedObjectives() const {
    return static_cast<int>(std::ranges::count_if(activeObjectives, &Objective::completed));
}

// True when nobody is left at all. A survivor is allowed only if an objective to spare people
// names that very target; an objective without a target name excuses no one. Once reinforcements
// have been used, no survivor is excused.
bool Player::checkForWin() const {
    const auto isSpared = [this](const auto& person) {
        return !usedBackup && std::ranges::any_of(activeObjectives, [&](const auto& objective) {
            const auto* spare = dynamic_cast<const LeaveXIntactObjective*>(objective.get());
            return spare && spare->classname == "BlockPerson" && !spare->targetname.empty() &&
                   spare->targetname == person->targetname();
        });
    };
    return std::ranges::all_of(kernel->entityManager->findAll<BlockPerson>(), isSpared);
}

double Player::backupPercent() const {
    // For a starting mass of 100 the divisor is 130: 65 left gives 0.5, and an untouched castle
    // gives about 0.23. With no starting mass the result is 1, which also avoids dividing by zero.
    return startingDizeroMass > 0 ? 1 - std::clamp(dizeroMass / (startingDizeroMass * BACKUP_MASS_FACTOR), 0.0, 1.0)
                                  : 1;
}

SiegeWeapon* Player::siegeWeapon() const {
    return weapon;
}

void Player::setSiegeWeapon(SiegeWeapon* newWeapon) {
    weapon = newWeapon;
    // Passing null detaches the weapon without touching the state. In both cases the first
    // modifier becomes the active one again.
    if (newWeapon)
        startState(VIEWING);
    activeProjectileModifier = projectileModifiers.empty() ? nullptr : projectileModifiers.front().get();
}

std::shared_ptr<PlayerProjectile> Player::addProjectile(std::string classname, std::string targetname, int total,
                                                        bool isInfinite) {
    auto entry = std::make_shared<PlayerProjectile>();
    entry->classname = std::move(classname);
    entry->targetname = std::move(targetname);
    entry->count = entry->total = total;
    entry->isInfinite = isInfinite;
    // The caller shares the entry with the list, so later changes to it count for this player.
    return projectiles.emplace_back(std::move(entry));
}

void Player::setSelectedProjectileIndex(int index) {
    if (projectiles.empty())
        return;
    index = std::clamp(index, 0, static_cast<int>(projectiles.size()) - 1);
    if (projectiles[index]->hasShots())
        selectedIndex = index;
}

bool Player::canFireProjectile() const {
    // The bounds test must come first, since selectedProjectile throws on an index past the end.
    return selectedIndex < std::ssize(projectiles) && selectedProjectile().hasShots();
}

int Player::projectilesLeft() const {
    int left = 0;
    // The sum is formed as a double so that adding cannot overflow an int before the conversion.
    // An endless entry with two others of 3 and 2 shots gives 6.
    for (const auto& entry : projectiles)
        left = toInt32(static_cast<double>(left) + (entry->isInfinite ? 1 : static_cast<int>(entry->count)));
    return left;
}

void Player::toggleModifier() {
    PlayerProjectileModifier* modifier = activeProjectileModifier;
    // Once a modifier has been used, it can no longer be switched.
    if (!modifier || modifiersUsed > 0)
        return;
    if (modifier->enabled())
        modifier->disable();
    else
        modifier->enable();
    Debug::out("Modifier", "'" + modifier->prettyName + "'", modifier->enabled() ? "enabled" : "disabled");
    // The present load was prepared before the switch, so it is prepared again. Passing false
    // keeps the change from firing the weapon.
    if (weapon && curState() != FIRING && weapon->curState() == SiegeWeapon::LOADED)
        loadSiegeWeapon(false);
}

// Prepares one projectile for each of projectilesPerShot and leaves out those that could not be
// made, so the load may be smaller. The ammunition count is not touched here;
// decrementActiveProjectile does that.
void Player::loadSiegeWeapon(bool autoFire) {
    if (!weapon || !canFireProjectile())
        return;
    const PlayerProjectile& entry = selectedProjectile();
    Blocks load;
    for (int i = 0; i < projectilesPerShot; ++i)
        if (auto projectile = gameKernel().prepare<Block>(entry.classname, entry.targetname))
            load.push_back(std::move(projectile));
    // Attached before loading starts, so that an event sent during loadProjectiles is not missed.
    if (autoFire)
        weapon->addListener(SiegeWeaponEvent::LOADED, {this, &Player::fireOnceLoaded});
    weapon->loadProjectiles(std::move(load));
    Debug::out("Projectile:", entry.classname, entry.targetname);
}

void Player::fireOnceLoaded() {
    // Serves one load only. If it stayed attached, the reload in toggleModifier would fire the
    // weapon.
    weapon->removeListener(SiegeWeaponEvent::LOADED, {this, &Player::fireOnceLoaded});
    fireSiegeWeapon(true);
}

void Player::fireSiegeWeapon(bool delayedRelease) {
    if (!weapon || weapon->curState() != SiegeWeapon::LOADED || !weapon->isLoaded())
        return;
    // Takes the listeners off the previous shot's projectiles, which could otherwise end this shot
    // by hitting something late.
    forgetLaunchedProjectiles();
    launchedProjectiles = weapon->loadedProjectiles;
    // The middle by position: index 0 of one, 1 of three.
    launchedProjectile = launchedProjectiles[launchedProjectiles.size() / 2];
    // Everything is set before the launch starts, so a projectile that hits something at once
    // already has its owner, its modification and its listeners.
    for (const auto& projectile : launchedProjectiles) {
        if (activeProjectileModifier)
            activeProjectileModifier->modifyBlock(*projectile);
        projectile->setOwner(this);
        for (std::string_view end : {BlockEvent::COLLISION, engine::EntityEvent::DEATH})
            projectile->addListener(end, {this, &Player::stopFiringSiegeWeapon});
    }
    weapon->startLaunch(delayedRelease);
    if (activeProjectileModifier)
        activeProjectileModifier->onFire();
}

// Uses up one shot and moves the selection on if the entry is spent. With entry 2 spent, entry 1
// empty and entry 0 holding shots, entry 0 is selected.
void Player::decrementActiveProjectile() {
    projectilesLaunched += 1;
    selectedProjectile().count -= 1;
    // The nearest earlier entry that has shots takes over, or else the nearest later one.
    for (int i = selectedIndex - 1; i >= 0 && !canFireProjectile(); --i)
        setSelectedProjectileIndex(i);
    // If no earlier entry had shots, the index still points at the spent one, so this begins just
    // after it. When nothing has shots, the selection stays there.
    for (int i = selectedIndex + 1; i < std::ssize(projectiles) && !canFireProjectile(); ++i)
        setSelectedProjectileIndex(i);
}

// The member list is emptied before the listeners come off, so a second call finds nothing to do.
void Player::forgetLaunchedProjectiles() {
    for (const auto& projectile : std::exchange(launchedProjectiles, {}))
        for (std::string_view end : {BlockEvent::COLLISION, engine::EntityEvent::DEATH})
            projectile->removeListener(end, {this, &Player::stopFiringSiegeWeapon});
    launchedProjectile = nullptr;
}

// The first projectile to collide or die ends the shot for all of them, because the listeners on
// the others go here too.
void Player::stopFiringSiegeWeapon() {
    forgetLaunchedProjectiles();
    if (activeProjectileModifier)
        activeProjectileModifier->onFired();
    if (weapon)
        gameKernel().stopSounds(weapon->firedSounds);
    changeState(VIEWING);
}

} // namespace ks::games
