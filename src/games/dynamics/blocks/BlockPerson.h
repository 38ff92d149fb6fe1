#pragma once

#include "games/dynamics/blocks/BlockCharacter.h"
#include "games/physics/Constraint.h"

namespace ks::games {

/// One of those whose deaths win a level. It is shielded for as long as the level holds a shield-giving entity, and
/// it leaves a headstone.
class BlockPerson : public BlockCharacter {
public:
    static void defineClass();

    void activate() override;
    void deactivate() override;

    void addShield();
    void removeShield();
    bool shielded() const override { return shield != nullptr; }
    void createHeadstone();

    // From the prototypes.
    std::string deathClassname;
    std::string deathTargetname;
    double shieldSize = 1;
    std::string shieldClassname;
    std::string shieldTargetname;

protected:
    RendererKind rendererKind() const override { return RendererKind::BLOCK_PERSON; }
    void onDeath() override;

private:
    struct Shield {
        physics::Body body;
        std::optional<physics::WeldJoint> weld;
        double rotationBefore = 0;
        bool allowedRotationBefore = true;
    };

    bool shieldGiverExists() const;
    void handleEntityRemoved();

    std::unique_ptr<Shield> shield;
};

} // namespace ks::games
