/*
 * Picks out an objective's target by class, by target name or by both, and stores that choice.
 */
#include "games/dynamics/objectives/TargetXObjective.h"

#include "engine/dynamics/Entity.h"

namespace ks::games {

// An empty field places no demand, but with both empty nothing matches. If both are set, both must
// agree.
bool TargetXObjective::matches(const engine::Entity& entity) const {
    return !(classname.empty() && targetname.empty()) && (classname.empty() || entity.classname() == classname) &&
           (targetname.empty() || entity.targetname() == targetname);
}

void TargetXObjective::serialize(Bundle& bundle) const {
    Objective::serialize(bundle);
    putUnlessEmpty(bundle, "classname", classname);
    putUnlessEmpty(bundle, "targetname", targetname);
}

void TargetXObjective::deserialize(const Bundle& bundle) {
    Objective::deserialize(bundle);
    bundle.read("classname", classname);
    bundle.read("targetname", targetname);
}

} // namespace ks::games
