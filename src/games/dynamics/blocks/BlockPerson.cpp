/*
 * Adds a shield and a headstone to the character. If some entity matches both shield names,
 * activation welds a round body to the person, and shielded() then keeps the panic, breaking and
 * crushing in BlockCharacter from killing it. Each entity removal prompts a new count, and the
 * shield goes when no match is left. deactivate() and onDeath() drop it too.
 */
#include "games/dynamics/blocks/BlockPerson.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

namespace ks::games {

void BlockPerson::defineClass() {
    engine::MetaData::beginEntityDef<BlockPerson, BlockCharacter>()
        .definePrototypeProperty("deathClassname", &BlockPerson::deathClassname)
        .definePrototypeProperty("deathTargetname", &BlockPerson::deathTargetname)
        .definePrototypeProperty("shieldSize", &BlockPerson::shieldSize)
        .definePrototypeProperty("shieldClassname", &BlockPerson::shieldClassname)
        .definePrototypeProperty("shieldTargetname", &BlockPerson::shieldTargetname);
}

void BlockPerson::activate() {
    BlockCharacter::activate();
    // A person that shares either name with the shield giver gets no shield of its own.
    if (!isActive() || gameKernel().isEditing || !shieldGiverExists() || classname() == shieldClassname ||
        targetname() == shieldTargetname)
        return;
    addShield();
    gameKernel().entityManager->addListener(engine::EntityManagerEvent::REMOVE,
                                            {this, &BlockPerson::handleEntityRemoved});
}

void BlockPerson::deactivate() {
    if (!isActive())
        return;
    removeShield();
    gameKernel().entityManager->removeListener(engine::EntityManagerEvent::REMOVE,
                                               {this, &BlockPerson::handleEntityRemoved});
    BlockCharacter::deactivate();
}

bool BlockPerson::shieldGiverExists() const {
    return !shieldClassname.empty() && !shieldTargetname.empty() &&
           gameKernel().entityManager->getTotalBy(shieldClassname, shieldTargetname) > 0;
}

void BlockPerson::handleEntityRemoved() {
    if (shielded() && !shieldGiverExists())
        removeShield();
}

void BlockPerson::addShield() {
    if (shield || gameKernel().isEditing)
        return;
    shield = std::make_unique<Shield>();
    // The rotation and its lock are noted before the weld, because the person turns freely with
    // the round shield until removeShield() puts both back.
    shield->rotationBefore = body.rotation();
    shield->allowedRotationBefore = body.allowRotation();
    shield->body.addShape(physics::Shape::circle(shieldSize));
    shield->body.setShapeMaterials(material().material);
    shield->body.setPosition(body.position());
    shield->body.setRotation(body.rotation());
    shield->body.setSpace(&gameKernel().space);
    shield->weld.emplace(body, shield->body, Point{}, Point{});
    body.setAllowRotation(true);
}

void BlockPerson::removeShield() {
    if (!shield)
        return;
    body.setRotation(shield->rotationBefore);
    body.setAllowRotation(shield->allowedRotationBefore);
    body.setAngularVelocity(0);
    // Members are destroyed in reverse order, so the weld ends before the shield body that it
    // holds.
    shield.reset();
}

void BlockPerson::onDeath() {
    // The shield goes first, since that stops the spin which the headstone would otherwise
    // inherit.
    removeShield();
    if (!gameKernel().isEditing)
        createHeadstone();
    BlockCharacter::onDeath();
}

void BlockPerson::createHeadstone() {
    const auto headstone =
        deathClassname.empty() ? nullptr : gameKernel().prepare<Block>(deathClassname, deathTargetname);
    // An empty deathClassname means no headstone.
    if (!headstone)
        return;
    headstone->setTo(x, y);
    headstone->setRotation(rotation);
    headstone->body.setVelocity(body.velocity());
    headstone->body.setAngularVelocity(body.angularVelocity());
    gameKernel().entityManager->add(headstone);
}

} // namespace ks::games
