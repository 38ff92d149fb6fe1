#pragma once

#include "engine/dynamics/Entity.h"
#include "games/common/Records.h"
#include "games/physics/Constraint.h"

namespace ks::games {

class Block;
class GameKernel;

/// Pins the two topmost blocks under its point together, or a lone one to the world. It carries fire and electricity
/// between them, and takes hold of what is left when one of them dies. While it is linked, its position is relative
/// to its first block.
class Joint : public engine::Entity {
public:
    enum Kind { PIVOT = 1, WELD = 2, MOTOR = 3 };

    static void defineClass();

    void activate() override;
    void deactivate() override;
    void kill() override;
    void update(Millis step) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    /// False when there is nothing to hold.
    bool linkEntities();
    void unlinkEntities();

    // From the prototypes.
    /// A `Kind`, or 0.
    int type = 0;
    double minSpeed = 0;
    double maxSpeed = 1;

    /// A motor turns its first block at this many radians a second, anticlockwise unless reversed.
    double speed = 5;
    bool reversed = false;

    engine::WeakRef<Block> block1;
    /// None when the first is held to the world.
    engine::WeakRef<Block> block2;

protected:
    void createRenderers() override;

private:
    GameKernel& gameKernel() const;
    void handleBlockDeath();

    std::unique_ptr<physics::Constraint> joint;
};

} // namespace ks::games
