/*
 * Creates objectives from their type keys and handles what all kinds share: the completion state,
 * its events and the stored texts. One table links each key to its class and serves both the list
 * of keys and the creation. Subclasses judge the events of the play and report through completeIf
 * or setCompleted.
 */
#include "games/dynamics/objectives/Objective.h"

#include "games/dynamics/objectives/ConditionObjectives.h"
#include "games/dynamics/objectives/KillObjectives.h"
#include "games/dynamics/objectives/ProjectileObjectives.h"
#include "games/dynamics/objectives/TallyObjectives.h"
#include "games/events/GameplayEvents.h"

namespace ks::games {

namespace {

// Gives every kind a creator of the same signature, so that the table can hold plain function
// pointers.
template <class Kind>
std::shared_ptr<Objective> makeKind() {
    return make<Kind>();
}

// A new kind needs a row here to be offered or created. The keys are also written to bundles as
// the type, so renaming one cuts off the data that uses it.
constexpr struct {
    std::string_view key;
    std::shared_ptr<Objective> (*make)();
} typesMap[] = {
    {"killX", makeKind<KillXObjective>},
    {"killAllX", makeKind<KillAllXObjective>},
    {"killXFirst", makeKind<KillXFirstObjective>},
    {"killXLast", makeKind<KillXLastObjective>},
    {"leaveXIntact", makeKind<LeaveXIntactObjective>},
    {"underXShots", makeKind<UnderXShotsObjective>},
    {"gotScoreX", makeKind<GotXScoreObjective>},
    {"useOnlyXProjectile", makeKind<UseOnlyXProjectileObjective>},
    {"dontUseXProjectile", makeKind<DontUseXProjectileObjective>},
    {"setXOnFire", makeKind<SetXOnFireObjective>},
    {"electrifyX", makeKind<ElectrifyXObjective>},
    {"swarmXWithBees", makeKind<SwarmXWithBeesObjective>},
};

} // namespace

std::vector<std::string> Objective::types() {
    std::vector<std::string> keys;
    for (const auto& kind : typesMap)
        keys.emplace_back(kind.key);
    return keys;
}

std::shared_ptr<Objective> Objective::ofType(std::string_view type) {
    for (const auto& kind : typesMap) {
        if (kind.key == type) {
            auto objective = kind.make();
            // Noted here so that serialize can write the key back.
            objective->type = type;
            return objective;
        }
    }
    return nullptr;
}

void Objective::setCompleted(bool value) {
    // Without this check, repeated calls with the same value would fire an event each time. The
    // value is stored before the event, so listeners already see the new state.
    if (value == completed())
        return;
    isCompleted = value;
    fireOutputEvent(value ? ObjectiveEvent::COMPLETED : ObjectiveEvent::REVOKED);
}

void Objective::serialize(Bundle& bundle) const {
    putUnlessEmpty(bundle, "prettyName", prettyName);
    putUnlessEmpty(bundle, "type", type);
}

void Objective::deserialize(const Bundle& bundle) {
    bundle.read("prettyName", prettyName);
    bundle.read("type", type);
}

} // namespace ks::games
