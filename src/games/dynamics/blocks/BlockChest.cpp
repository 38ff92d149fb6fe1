/*
 * Runs a bonus chest that goes from CLOSED through OPENING to OPEN, or starts in OPEN if its
 * treasure is already unlocked. Breaking, blowing up or crushing can open it, but only crushing
 * unlocks the treasure. All three ways pass canOpen() and then enter OPENING, whose startOpening()
 * pays the reward and moves straight on to OPEN.
 */
#include "games/dynamics/blocks/BlockChest.h"

#include "common/Global.h"
#include "common/campaign/Treasures.h"
#include "debug/Debug.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/events/GameplayEvents.h"

namespace ks::games {

using common::Global;
using debug::Debug;

namespace {

constexpr double OPENING_CRUSH_FACTOR = 2;
/// Far outside the delete bounds.
constexpr double BANISHMENT_DISTANCE = 10000;

void warnOfMissingItem(std::string_view action, const std::string& name) {
    Debug::warn(fmt::format("Failed to {} treasure item '{}'. No treasure item by that name exists.", action,
                            name.empty() ? "null" : name));
}

} // namespace

void BlockChest::defineClass() {
    engine::MetaData::beginEntityDef<BlockChest, Block>().definePrototypeProperty("openingDelay",
                                                                                  &BlockChest::openingDelay);
}

void BlockChest::createStates() {
    addState(CLOSED);
    addState(OPENING, {this, &BlockChest::startOpening});
    addState(OPEN);
}

void BlockChest::activate() {
    Block::activate();
    if (!isActive() || gameKernel().isEditing)
        return;
    const auto item = Global::treasures().getTreasureItem(itemName);
    if (!item)
        warnOfMissingItem("get", itemName);
    // An unknown item leaves the chest closed, so it can still be smashed for points.
    startState(item && item->unlocked() ? OPEN : CLOSED);
}

bool BlockChest::canOpen() const {
    return curState() == CLOSED && !isDead() && !gameKernel().isEditing;
}

// The base class is not called, so the chest opens instead of breaking. It has then left CLOSED,
// and update() can no longer unlock its treasure.
void BlockChest::handleBreakApart(Point, double, bool) {
    if (canOpen())
        changeState(OPENING);
}

void BlockChest::handleExplode() {
    if (canOpen())
        changeState(OPENING);
}

void BlockChest::update(Millis step) {
    Block::update(step);
    // unlockItem() has lasting effects, so it must stay last in this test. A crush factor of
    // exactly 2 is not enough.
    if (canOpen() && !itemName.empty() && body.crushFactor() > OPENING_CRUSH_FACTOR && unlockItem())
        changeState(OPENING);
}

// True only when this call did the unlocking, so crushing does not open a chest whose item is
// unknown or already unlocked.
bool BlockChest::unlockItem() {
    const auto item = Global::treasures().getTreasureItem(itemName);
    if (!item)
        warnOfMissingItem("unlock", itemName);
    if (!item || item->unlocked())
        return false;
    Debug::out("Item unlocked:", item->name, item->prettyName, item->description);
    item->setUnlocked(true);
    const Bundle params{{"itemName", std::string_view(item->name)}};
    fireOutputEvent(BlockChestEvent::UNLOCK_TREASURE, nullptr, params);
    return true;
}

void BlockChest::startOpening() {
    if (!std::exchange(emptied, true)) {
        if (Player* scorer = player())
            scorer->addScore(REWARD);
        gameKernel().showScore("explodeScore", REWARD, {x, y});
        // The score is shown first, while x and y still give the spot where the chest stood.
        body.setPosition(body.position() + Point{BANISHMENT_DISTANCE, 0});
    }
    changeState(OPEN);
}

void BlockChest::save(Bundle& bundle) const {
    Block::save(bundle);
    putUnlessEmpty(bundle, "itemName", itemName);
}

void BlockChest::restore(const Bundle& bundle) {
    Block::restore(bundle);
    bundle.read("itemName", itemName);
}

} // namespace ks::games
