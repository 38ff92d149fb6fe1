/*
 * Judges objectives by counting deaths as the blocks report them. Where a total is needed, it is
 * counted once from the entities present at activation, so onActivate must come before the deaths.
 */
#include "games/dynamics/objectives/KillObjectives.h"

#include "engine/Kernel.h"
#include "engine/managers/EntityManager.h"
#include "games/dynamics/blocks/Block.h"

#include <algorithm>

namespace ks::games {

namespace {

int countEntities(engine::Kernel& kernel, const std::function<bool(const engine::Entity&)>& counts) {
    const auto& entities = kernel.entityManager->entities();
    return static_cast<int>(std::ranges::count_if(entities, [&](const auto& entity) { return counts(*entity); }));
}

} // namespace

void KillXObjective::onBlockDeath(Block& block) {
    killed += matches(block);
    completeIf(killed > 0);
}

void KillAllXObjective::onActivate(engine::Kernel& kernel) {
    total = countEntities(kernel, [this](const engine::Entity& entity) { return matches(entity); });
}

void KillAllXObjective::onBlockDeath(Block& block) {
    killed += matches(block);
    completeIf(killed >= total);
}

// A matching block is itself counted first, so the count is 1 only if nothing of its class died
// earlier.
void KillXFirstObjective::onBlockDeath(Block& block) {
    killed += classname.empty() || block.classname() == classname;
    completeIf(matches(block) && killed == 1);
}

void KillXLastObjective::onActivate(engine::Kernel& kernel) {
    targetClass = classname;
    // When only a target name is given, the class to count is taken from the entity of that name.
    if (const auto target = classname.empty() ? kernel.entityManager->findByTargetname(targetname) : nullptr)
        targetClass = target->classname();
    total = countEntities(kernel, [this](const engine::Entity& entity) { return entity.classname() == targetClass; });
}

// With three of the class, the target must be the third to die; dying second leaves the count at 2
// and the objective unmet.
void KillXLastObjective::onBlockDeath(Block& block) {
    killed += block.classname() == targetClass;
    completeIf(matches(block) && killed >= total);
}

void LeaveXIntactObjective::onBlockDeath(Block& block) {
    killed += matches(block);
    // Uses setCompleted, not completeIf, because this objective must be able to lose its
    // completion. The count never falls, so a loss is final.
    setCompleted(killed == 0);
}

} // namespace ks::games
