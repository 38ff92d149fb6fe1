/*
 * Works out an explosion in two passes over the blocks in a circle. The first, made only with
 * force, sets off or breaks what it can; the second searches again, hands the conditions to the
 * survivors and pushes them.
 */
#include "games/dynamics/Blast.h"

#include "games/GameKernel.h"
#include "games/dynamics/blocks/Block.h"

#include <algorithm>

namespace ks::games {

namespace {

/// Only bodies of blocks are listed: others, such as a shield, may be gone before the list has been walked.
std::vector<physics::Body*> bodiesHit(const Blast& blast, GameKernel& kernel, double radius) {
    auto bodies = kernel.space.bodiesInCircle(blast.centre, radius, GameKernel::blockFilter);
    std::erase_if(bodies, [&](const physics::Body* body) {
        const Block* block = body->userData.block;
        // Drops bodies without a block, so callers may use the block pointer unchecked.
        return !block || (blast.skipsStaticBlocks && block->isStatic) || std::ranges::count(blast.ignore, block) > 0;
    });
    return bodies;
}

} // namespace

void Conditions::applyTo(Block& block) const {
    if (setFire)
        block.setOnFire();
    if (electrify)
        block.electrify(Block::Recharge::IGNORE);
    if (magnetise)
        block.setAsMagnetic();
    if (freeze)
        block.freeze();
    if (woodify)
        block.woodify();
    if (coverInBees)
        block.coverInBees();
}

void Blast::detonate(GameKernel& kernel) const {
    // The radius test also keeps the falloff below from dividing by zero.
    const bool forceful = force != 0 && radius > 0;
    if (forceful) {
        for (physics::Body* body : bodiesHit(*this, kernel, radius)) {
            Block& block = *body->userData.block;
            if (block.canExplode())
                block.explode();
            else if (block.canBreak())
                block.breakApart({}, 0, Block::When::NOW);
        }
    }

    // Asked again, so that the new pieces are among them.
    for (physics::Body* body : bodiesHit(*this, kernel, radius * conditionReach)) {
        // Blocks that the first pass destroyed can still turn up in the search.
        if (body->userData.block->isDead())
            continue;
        conditions.applyTo(*body->userData.block);
        if (forceful) {
            const Point away = body->position() - centre;
            // With a radius of 100, a body 50 away gets 1 - 2500 / 10000 = 0.75. Bodies beyond the
            // radius, found through a longer condition reach, get 0 and no push.
            const double falloff = std::clamp(1 - away.dot(away) / (radius * radius), 0.0, 1.0);
            // `away` is not normalised, so the push also shrinks to nothing towards the centre.
            body->applyForce(away * (falloff * force));
        }
    }
}

} // namespace ks::games
