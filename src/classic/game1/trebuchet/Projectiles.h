#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/trebuchet/StoneType.h"
#include "classic/physics/dynamics/RigidBody.h"

#include <deque>

namespace ks::classic::game1 {

class ParticleEmitter;

/// Every stone and bomb of a battle, loaded or thrown, with the bombs' fuses, smoke and explosions. A layer of the
/// trebuchet, which owns it. It dispatches "collisionStart" whenever one of them, as `bodyA`, touches something.
class Projectiles : public Sprite {
public:
    /// The bodies that a blast may push. The space keeps them alive.
    using Targets = std::vector<physics::RigidBody*>;

    struct Stone {
        physics::RigidBody* body;
        StoneType type;
        std::shared_ptr<MovieClip> clip;
        /// A bomb that has left the sling.
        bool armed = false;
    };

    /// Explosions and markers go into `foreground`, which the owner shows in front of itself.
    Projectiles(ContextPtr context, std::shared_ptr<physics::Space> space, std::shared_ptr<Sprite> foreground);

    physics::RigidBody& createStone(StoneType type, physics::Vector2D position, uint32_t group);
    void removeStone(physics::RigidBody& body);
    /// Lights one fuse for those of a shot's bodies that are bombs.
    void arm(const std::vector<physics::RigidBody*>& shot, const Targets& targets);
    /// Explodes the body if it is an armed bomb. Whatever it is, the fuse falls silent.
    void explodeBomb(physics::RigidBody& body, const Targets& targets);

    void update(uint32_t time, Seconds dt);
    const std::vector<Stone>& stones() const { return tracked; }

protected:
    void setUp() override;

private:
    struct Fuse {
        std::vector<physics::RigidBody*> bombs;
        Targets targets;
        int framesLeft;
    };

    Stone* find(const physics::RigidBody& body);
    void handleStoneCollision(physics::RigidBody& stone, physics::RigidBody& other);
    /// Runs on the frame event, so fuses burn on while the battle is paused.
    void updateBombTimer();
    void showExplosion(Point centre, double scale);
    void updateMarkers();

    ContextPtr context;
    std::shared_ptr<physics::Space> space;
    std::shared_ptr<Sprite> foreground;
    std::vector<Stone> tracked;
    std::deque<Fuse> fuses;
    std::vector<std::shared_ptr<MovieClip>> explosions;
    std::vector<std::shared_ptr<MovieClip>> markers;
    std::shared_ptr<ParticleEmitter> smokeTrail;
    std::shared_ptr<ParticleEmitter> sparks;
};

} // namespace ks::classic::game1
