/*
 * Runs a block that lives: it waits in the idle state, now and then plays a random idle state,
 * speaks timed lines, and dies when broken, blown up or squeezed. create() must come first, since
 * activate() does nothing without it. From IDLE a single timer drives the loop, ending the wait in
 * pickIdlePlay() and the play in returnToIdle(), and leaving either state cancels it. shielded()
 * guards panic(), perish() and the crush test alike.
 */
#include "games/dynamics/blocks/BlockCharacter.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/events/GameplayEvents.h"
#include "math/MathEx.h"

namespace ks::games {

using math::MathEx;

void BlockCharacter::defineClass() {
    engine::MetaData::beginEntityDef<BlockCharacter, Block>()
        .definePrototypeProperty("maxVizorFactor", &BlockCharacter::maxVizorFactor)
        .definePrototypeProperty("idleStates", &BlockCharacter::idleStates)
        .definePrototypeProperty("playIdleStateTime", &BlockCharacter::playIdleStateTime)
        .definePrototypeProperty("playIdleStateTimeVariance", &BlockCharacter::playIdleStateTimeVariance)
        .definePrototypeProperty("dyingSounds", &BlockCharacter::dyingSounds);
}

void BlockCharacter::create(engine::Kernel& kernel) {
    Block::create(kernel);
    sparesFirstCrush = gameKernel().tuning.saveOnce;
}

void BlockCharacter::createStates() {
    addState(IDLE, {this, &BlockCharacter::startIdling}, {}, {this, &BlockCharacter::stopTimer});
    addState(DYING, {this, &BlockCharacter::startDying});
}

void BlockCharacter::activate() {
    if (isActive() || !isCreated())
        return;
    // This must come before the change to IDLE, because startIdling() sets no timer while
    // idlePlays is empty.
    registerIdlePlays();
    if (!gameKernel().isEditing)
        for (Dialog& dialog : dialogs)
            dialog.start({this, &BlockCharacter::speak});
    changeState(IDLE);
    Block::activate();
}

void BlockCharacter::tearDown() {
    stopTimer();
    if (isCreated() && curState() == DYING)
        gameKernel().stopSounds(dyingSounds);
    Block::tearDown();
}

void BlockCharacter::registerIdlePlays() {
    // A second activation would otherwise double the list.
    idlePlays.clear();
    for (const auto& record : each(idleStates)) {
        const auto name = record->getString("name");
        if (!name)
            continue;
        IdlePlay& play = idlePlays.emplace_back(IdlePlay{*name});
        if (record->contains("playTime"))
            play.playTime = record->getDouble("playTime");
        addState(*name, {this, &BlockCharacter::startIdlePlay}, {}, {this, &BlockCharacter::stopTimer});
    }
}

// Fidgets draw on the platform's chance, never on the level's, so they cannot change how a throw turns out.
void BlockCharacter::startIdling() {
    pickedPlay.reset();
    // With a time of 5 and a variance of 2, the wait falls between 3 and 7 seconds.
    if (!idlePlays.empty())
        timer = gameKernel().after(playIdleStateTime + playIdleStateTimeVariance * MathEx::randRange(-1, 1),
                                   {this, &BlockCharacter::pickIdlePlay});
}

void BlockCharacter::pickIdlePlay() {
    if (isDead())
        return;
    pickedPlay = idlePlays[MathEx::randRangeInt(0, static_cast<double>(idlePlays.size()) - 1)];
    // The name goes in as a copy, because a play without a time leads straight back to
    // startIdling(), which resets pickedPlay.
    changeState(std::string(pickedPlay->name));
}

void BlockCharacter::startIdlePlay() {
    if (pickedPlay && pickedPlay->playTime)
        timer = gameKernel().after(*pickedPlay->playTime, {this, &BlockCharacter::returnToIdle});
    else
        returnToIdle();
}

void BlockCharacter::returnToIdle() {
    if (!isDead())
        changeState(IDLE);
}

void BlockCharacter::stopTimer() {
    GameKernel::cancel(timer);
}

void BlockCharacter::setOnFire() {
    Block::setOnFire();
    panic();
}

void BlockCharacter::electrify(Recharge recharge) {
    Block::electrify(recharge);
    panic();
}

void BlockCharacter::coverInBees() {
    Block::coverInBees();
    panic();
}

void BlockCharacter::panic() {
    if (!shielded())
        changeState(DYING);
}

void BlockCharacter::startDying() {
    gameKernel().playSounds(dyingSounds);
}

void BlockCharacter::handleBreakApart(Point, double, bool) {
    perish();
}

// This replaces the blast, effects and event of Block::handleExplode(), so an exploding character
// just dies.
void BlockCharacter::handleExplode() {
    perish();
}

void BlockCharacter::perish() {
    if (!shielded() && !gameKernel().isEditing)
        kill();
}

void BlockCharacter::update(Millis step) {
    Block::update(step);
    if (isDead() || gameKernel().isEditing)
        return;
    checkCrushed();
    // By index, because a listener that hears a line may call addDialog(), which can move the
    // vector's storage. Finished lines are erased only after the loop, so that no index shifts
    // during it.
    for (size_t i = 0; i < dialogs.size(); ++i)
        dialogs[i].update(step);
    std::erase_if(dialogs, [](const Dialog& dialog) { return dialog.isDone(); });
}

void BlockCharacter::checkCrushed() {
    // With the default maxVizorFactor of 3 and a level factor of 2, a crush factor of 5.9 is
    // survived and 6 is not.
    if (shielded() || body.crushFactor() < maxVizorFactor * common::Global::levelVizorFactor())
        return;
    // The exchange clears the flag, so one update at or over the limit is forgiven and the next
    // one kills.
    if (std::exchange(sparesFirstCrush, false))
        return;
    if (common::Shell::current().autoPlay())
        common::Shell::current().addFailedLevel();
    kill();
}

Dialog& BlockCharacter::addDialog(std::string text, Seconds time) {
    Dialog& dialog = dialogs.emplace_back(std::move(text), time);
    // Lines added before activation wait for activate() to start them.
    if (isActive())
        dialog.start({this, &BlockCharacter::speak});
    return dialog;
}

void BlockCharacter::speak(const Dialog& dialog) {
    const Bundle params{{"text", std::string_view(dialog.text)}};
    fireOutputEvent(BlockCharacterEvent::DIALOG, nullptr, params);
}

void BlockCharacter::save(Bundle& bundle) const {
    Block::save(bundle);
    saveDialogs(bundle, "dialogs", dialogs);
}

void BlockCharacter::restore(const Bundle& bundle) {
    Block::restore(bundle);
    restoreDialogs(bundle, "dialogs", dialogs);
}

} // namespace ks::games
