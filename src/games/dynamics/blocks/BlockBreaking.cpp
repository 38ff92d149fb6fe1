/*
 * Turns a request to break into moving pieces and the death of the block. A request is reduced to
 * a point and a strength, then carried out at once or left for update, which holds it back while
 * the kernel's count of broken blocks is at its limit. Pieces come from the prototype's records
 * or, if there are none, from a fracture of the body; both kinds are launched first and then added
 * to the entity manager.
 */
#include "engine/display/EntityRenderer.h"
#include "engine/dynamics/EntityBundle.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/blocks/Fracture.h"
#include "games/events/GameplayEvents.h"

#include <algorithm>

namespace ks::games {

namespace {
/// No picture can be cut for a piece that is thinner than this.
constexpr double THINNEST_PIECE = 1;
} // namespace

// Shards are refused, which ends the chain of ever smaller pieces. Static and shielded blocks are
// left to mayBreak.
bool Block::canBreak() const {
    return !isDead() && material().isBreakable && !material().isInvincible && !isShard();
}

void Block::breakApart(std::optional<Point> contactPoint, double impulse, When when) {
    if (!mayBreak())
        return;
    const double span = material().maxBreakImpulse - material().minBreakImpulse;
    // With thresholds of 100 and 300, an impulse of 150 gives 0.25 and one of 500 is clamped to 1.
    // Equal thresholds would divide by zero, so they give 0 whatever the impulse.
    const Break request{contactPoint.value_or(body.position()),
                        span > 0 ? std::clamp((impulse - material().minBreakImpulse) / span, 0.0, 1.0) : 0};
    if (when == When::QUEUED) {
        // A later request replaces one that is still waiting, even a stronger one.
        queuedBreak = request;
        return;
    }
    handleBreakApart(request.contactPoint, request.strength, false);
    ++gk->blocksBroken;
}

void Block::carryOutQueuedBreak() {
    // Over the limit the request stays queued, and a later update tries again.
    if (!queuedBreak || isDead() || gk->blocksBroken >= totalBlocksToBreakInOneFrame)
        return;
    const Break request = *std::exchange(queuedBreak, {});
    handleBreakApart(request.contactPoint, request.strength, true);
    ++gk->blocksBroken;
}

void Block::handleBreakApart(Point contactPoint, double strength, bool playEffects) {
    if (!mayBreak())
        return;
    if (playEffects)
        gk->playEffectsAt(breakEffectNames, contactPoint);
    gk->playSounds(breakSounds);

    if (each(breakBlocks).empty())
        fracture(contactPoint, strength);
    for (const auto& record : each(breakBlocks))
        if (const engine::EntityBundle* piece = record->asEntity())
            createBreakBlock(*piece);

    if (Player* listener = player())
        listener->onBlockBreak(*this);
    fireOutputEvent(BlockEvent::BREAK);
    // Has to come last: death puts out fire and electricity, and the pieces take their conditions
    // from this block while it still has them.
    kill();
}

std::vector<Point> Block::fracturePoints;
std::vector<physics::Outline> Block::fracturePolys;

void Block::fracture(Point contactPoint, double strength) {
    const Rectangle bounds = body.bounds();
    generateFracturePoints(bounds, contactPoint, strength, gk->rand, fracturePoints);
    calcFracturePolys(bounds, fracturePoints, fracturePolys);
    // The pieces are a list of their own: making one may break another block, which needs the scratch lists.
    for (const shapes::Polygon& polygon : cutIntoPieces(body, fracturePolys, material().minParticleSize))
        createBlockFromPolygon(polygon);
}

void Block::createBlockFromPolygon(const shapes::Polygon& polygon) {
    const Point centre = polygon.getCenter();
    std::vector<Point> corners;
    // Corners become relative to the piece's centre and are turned back by the body's rotation,
    // which launchPiece then gives to the piece. At 90 degrees a corner at (0, 10) is stored as
    // (10, 0) and is turned to (0, 10) again.
    for (Point corner : polygon.verts)
        corners.push_back((corner - centre).rotated(-body.rotation()));
    const physics::Shape shape = physics::Shape::polygon(std::move(corners));
    if (const Rectangle box = physics::boundsOf(shape.verts); std::min(box.width, box.height) < THINNEST_PIECE)
        return;

    const auto piece = gk->prepare<Block>("Block");
    piece->body.addShape(shape);
    launchPiece(*piece, centre, body.rotation());
    auto* picture = piece->rendererAs<PieceRenderer>();
    if (picture && renderer() &&
        !picture->cropRendererFromPolygon(*renderer(), body.position(), polygon,
                                          body.position() + localBounds().topLeft()))
        return piece->destroy();
    addPiece(piece, shape.area() <= material().maxShardSize);
}

void Block::createBreakBlock(const engine::EntityBundle& record) {
    const auto piece = gk->prepare<Block>(record.classname, record.targetname);
    if (!piece)
        return;
    Point offset;
    double turn = 0;
    record.read("x", offset.x);
    record.read("y", offset.y);
    record.read("rotation", turn);
    launchPiece(*piece, body.localToWorld(offset), body.rotation() + turn);
    addPiece(piece, false);
}

/// A piece moves as the part of the block that it was.
void Block::launchPiece(Block& piece, Point centre, double angle) const {
    // Spin adds speed at right angles to the lever: at (10, 0) from the centre, an angular
    // velocity of 2 adds (0, 20).
    const Point lever = centre - body.position();
    piece.materialType = materialType;
    piece.setTo(centre.x, centre.y);
    piece.setRotation(angle);
    piece.body.setVelocity(body.velocity() + Point{-lever.y, lever.x} * body.angularVelocity());
    piece.body.applyForce(body.force());
}

void Block::addPiece(const std::shared_ptr<Block>& piece, bool asShard) {
    gk->entityManager->add(piece);
    piece->generation = generation + 1;
    if (asShard)
        piece->shardModifier.enable();
    conditions().applyTo(*piece);
}

} // namespace ks::games
