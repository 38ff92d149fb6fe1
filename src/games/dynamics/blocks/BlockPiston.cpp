/*
 * Moves a piston head, a separate physics body welded to the block, by sliding the weld's anchor.
 * A charge flips the expanded flag, which moves strokeEnd(), and update() then walks stroke
 * towards it. The head does not exist until activate() builds it, so placeHead(), expand() and
 * retract() do nothing before that.
 */
#include "games/dynamics/blocks/BlockPiston.h"

#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

#include <algorithm>

namespace ks::games {

void BlockPiston::defineClass() {
    engine::MetaData::beginEntityDef<BlockPiston, Block>()
        .definePrototypeProperty("headSize", &BlockPiston::headSize)
        .definePrototypeProperty("shaftSize", &BlockPiston::shaftSize)
        .definePrototypeProperty("headYOffset", &BlockPiston::headYOffset)
        .definePrototypeProperty("expandRate", &BlockPiston::expandRate)
        .definePrototypeProperty("retractRate", &BlockPiston::retractRate);
}

void BlockPiston::activate() {
    Block::activate();
    if (isActive() && !head)
        createHead();
}

void BlockPiston::createHead() {
    // With the default sizes this gives 10 + 5 = 15.
    if (headYOffset < 0)
        headYOffset = headSize.y + shaftSize.y / 2;
    stroke = strokeEnd();
    head = std::make_unique<Head>();
    head->body.addShape(physics::Shape::box(headSize.x, headSize.y));
    head->body.addShape(physics::Shape::rectangle({-shaftSize.x / 2, headSize.y / 2, shaftSize.x, shaftSize.y}));
    head->body.setShapeMaterials(material().material);
    head->body.setShapeFilters(GameKernel::blockFilter);
    placeHead();
    head->body.setSpace(&gameKernel().space);
    // These anchors must agree with placeHead(): the head's origin lies headYOffset + stroke above
    // the block's, by default 15 when retracted and 25 when expanded.
    head->weld.emplace(body, head->body, Point{0, -headYOffset}, Point{0, stroke});
}

void BlockPiston::placeHead() {
    if (!head)
        return;
    head->body.setRotation(body.rotation());
    head->body.setPosition(body.localToWorld({0, -headYOffset - stroke}));
    stopIfEditing(head->body);
}

void BlockPiston::deactivate() {
    head.reset();
    Block::deactivate();
}

void BlockPiston::kill() {
    head.reset();
    Block::kill();
}

void BlockPiston::setTo(double newX, double newY) {
    Block::setTo(newX, newY);
    placeHead();
}

void BlockPiston::setRotation(double angle) {
    Block::setRotation(angle);
    placeHead();
}

// A charge is only a switch here: the base class is not called, so the piston takes no electric
// condition. During a stroke, expand() and retract() ignore it.
void BlockPiston::electrify(Recharge) {
    if (expanded)
        retract();
    else
        expand();
}

void BlockPiston::expand() {
    if (head && !isExpanding())
        expanded = true;
}

void BlockPiston::retract() {
    if (head && !isExpanding())
        expanded = false;
}

void BlockPiston::setExpanded(bool value) {
    expanded = value;
    stroke = strokeEnd();
    if (!head)
        return;
    head->weld->setAnchor2({0, stroke});
    placeHead();
}

void BlockPiston::update(Millis step) {
    Block::update(step);
    if (!isExpanding())
        return;
    const Millis duration = (expanded ? expandRate : retractRate) * MILLIS_PER_SECOND;
    // Taking the larger one lets a rate of zero finish in one step. A shaft of 10, a rate of 1
    // second and a step of 20 ms give 0.2 per step.
    const double travel = shaftSize.y * step / std::max(duration, step);
    // The clamp lands exactly on strokeEnd(), which isExpanding() needs to see the stroke as over.
    stroke = expanded ? std::min(stroke + travel, strokeEnd()) : std::max(stroke - travel, strokeEnd());
    head->weld->setAnchor2({0, stroke});
}

void BlockPiston::save(Bundle& bundle) const {
    Block::save(bundle);
    // Only the flag is saved, so a head built after a restore stands at the end of its stroke.
    bundle.putBool("e", expanded);
}

void BlockPiston::restore(const Bundle& bundle) {
    Block::restore(bundle);
    readTyped(bundle, "e", engine::DataType::BOOL, expanded);
}

} // namespace ks::games
