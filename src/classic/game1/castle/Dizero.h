#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/DizeroCode.h"
#include "classic/physics/dynamics/RigidBody.h"
#include "platform/core/Runtime.h"

namespace ks::classic::game1 {

class ParticleEmitter;

/// The castle of one battle: a body and a clip for each piece, and the royalty whose deaths are counted.
/// The battle owns it and shows it at the world's origin.
class Dizero : public Sprite {
public:
    Dizero(ContextPtr context, std::shared_ptr<physics::Space> space);

    /// Stands the pieces in the world. From a second later, royalty that is carried off to the right dies too.
    void build(const std::vector<Piece>& plan);
    /// Adds a silent iron tower with one royal, for trying things out.
    void createTower(double x, double groundY);

    /// Moves the clips to their bodies.
    void update(uint32_t time, Seconds dt);
    /// Scales every sound of the castle: 1 while the camera is on it.
    void globalSoundFX(double factor) { soundVolume = factor; }

    /// In the order of the plan.
    const std::vector<physics::RigidBody*>& blocks() const { return bodies; }
    bool owns(const physics::RigidBody& body) const { return body.userData == this; }
    int totalRoyalty() const { return royals; }
    int deadRoyalty() const { return dead; }
    bool isCrushed() const { return dead == royals; }

protected:
    void setUp() override;

private:
    struct Block {
        const PieceType* type;
        std::shared_ptr<MovieClip> clip;
    };

    physics::RigidBody& addPiece(const PieceType& type, physics::Vector2D position);
    const Block& blockOf(const physics::RigidBody& body) const;
    void handleCollision(physics::RigidBody& piece, physics::RigidBody& other);
    void handleCharacterCollision(physics::RigidBody& royal, physics::RigidBody& other);
    void playWoodImpact() const;
    void killRoyalty(const physics::RigidBody& royal);
    void trackRoyalty();

    ContextPtr context;
    std::shared_ptr<physics::Space> space;
    /// Side by side. The space keeps the bodies alive.
    std::vector<physics::RigidBody*> bodies;
    std::vector<Block> pieces;
    std::vector<const physics::RigidBody*> royaltyTracker;
    /// The x beyond which tracked royalty dies; fixed at the tracker's first run.
    std::optional<int> maxRoyalty;
    std::shared_ptr<ParticleEmitter> blood;
    int royals = 0;
    int dead = 0;
    double soundVolume = 1;
};

} // namespace ks::classic::game1
