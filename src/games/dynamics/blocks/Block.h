#pragma once

#include "engine/dynamics/AABB.h"
#include "engine/dynamics/StateEntity.h"
#include "games/Presentation.h"
#include "games/dynamics/Blast.h"
#include "games/dynamics/blocks/BlockMaterial.h"
#include "games/dynamics/blocks/Fuse.h"
#include "games/dynamics/modifiers/BlockMagneticModifier.h"
#include "games/dynamics/modifiers/BlockMaterialModifier.h"
#include "games/dynamics/modifiers/BlockSpreadModifier.h"
#include "games/physics/Body.h"
#include "platform/core/Numbers.h"

#include <array>
#include <optional>

namespace ks::games {

class Player;

/// A destructible body of a level: a brick, a barrel, a person, a projectile or a piece of any of these. Its
/// prototype says which. The entity manager owns it.
///
/// Contacts only ever ask for a break, an explosion or a death; the block's next update carries that out.
/// The work is spread over Block.cpp, BlockContacts.cpp, BlockBreaking.cpp and BlockConditions.cpp.
class Block : public engine::StateEntity {
public:
    /// Keeps a collapse from costing a whole frame.
    static constexpr int totalBlocksToBreakInOneFrame = 3;

    static void defineClass();

    enum class When { QUEUED, NOW };
    enum class Recharge { RESPECT, IGNORE };

    void create(engine::Kernel& kernel) override;
    void activate() override;
    void deactivate() override;
    void update(Millis step) override;
    void prototype(const Bundle& bundle) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    GameKernel& gameKernel() const { return *gk; }
    const BlockMaterial& material() const { return *currentMaterial; }
    void setMaterial(const BlockMaterial& material) { currentMaterial = &material; }

    void setTo(double x, double y) override;
    void setRotation(double angle) override;
    void setVelocity(double vx, double vy) { body.setVelocity({vx, vy}); }
    virtual engine::AABB getBounds() const { return body.bounds(); }
    /// The box of the body at the origin and upright.
    Rectangle localBounds() const { return body.boundsAt({}, 0); }
    /// Whether it is drawn over `other`: by layer, then by which was activated later.
    bool liesAbove(const Block& other) const;

    virtual bool isProjectile() const { return false; }
    /// A small piece that vanishes at its first contact after a short while.
    bool isShard() const { return shardModifier.enabled; }
    virtual bool isPartOfCastle() const { return !isProjectile() && !isShard(); }
    /// Left alone, it would stay as it is.
    bool isAtRest() const;
    /// Nothing short of `kill` harms a shielded block.
    virtual bool shielded() const { return false; }

    /// An invincible block ignores this.
    void kill() override;
    void flagForKill(When when = When::QUEUED);

    bool canBreak() const;
    /// Without a point it breaks from its centre. The harder the impulse, the smaller the pieces.
    virtual void breakApart(std::optional<Point> contactPoint = {}, double impulse = INFINITE,
                            When when = When::QUEUED);

    bool canExplode() const;
    /// Lights the fuse, or shortens a burning one.
    virtual void explode(When when = When::QUEUED);
    /// 0 until the fuse is lit.
    double explodeTimePercent() const { return fuse ? fuse->progress() : 0; }

    virtual void setOnFire();
    void putOutFire() { fireModifier.disable(); }
    virtual void electrify(Recharge recharge = Recharge::RESPECT);
    void deElectrify() { electricModifier.disable(); }
    void setAsMagnetic();
    void deMagnify() { magneticModifier.disable(); }
    void freeze();
    void unfreeze() { iceModifier.disable(); }
    void woodify();
    void deWoodify() { woodModifier.disable(); }
    virtual void coverInBees();
    void uncoverBees() { beeModifier.disable(); }
    Conditions conditions() const;

    // From the prototypes.
    std::string prettyName = "Block";
    std::string materialsPrototype;
    std::string bodiesPrototype;
    bool isStatic = false;
    std::string materialType;
    std::string bodyType;
    /// Ready-made pieces, used in place of a fracture.
    Records breakBlocks;
    BlockSpreadModifier shardModifier;
    BlockSpreadModifier fireModifier;
    BlockSpreadModifier electricModifier;
    BlockMagneticModifier magneticModifier;
    BlockMaterialModifier iceModifier;
    BlockMaterialModifier woodModifier;
    BlockModifier beeModifier;
    bool explodeOnContact = false;
    double explosionForce = 0;
    double explosionRadius = 0;
    Millis explosionDelayMin = 0;
    Millis explosionDelayMax = 0;
    bool breakOnContact = false;
    Records explodeEffectNames;
    Records breakEffectNames;
    Records deathEffectNames;
    Records lifetimeSounds;
    Records explodeSounds;
    Records breakSounds;
    Records deathSounds;
    Records impactSounds;
    bool killOnContact = false;
    bool capVelocity = false;
    double maxVelocity = INFINITE;
    int livingDelayRate = 0;

    physics::Body body;
    /// 0 for a placed block; a piece has its parent's plus one.
    int generation = 0;
    /// In the last contact pass.
    bool collidingWithSomething = false;
    /// Ever.
    bool collidedWithSomething = false;

protected:
    void createRenderers() override;
    void tearDown() override;
    virtual RendererKind rendererKind() const { return RendererKind::BLOCK; }

    /// Gives `target` the shapes of that record, unless it has some, and makes it a part of this block.
    virtual void createBody(physics::Body& target, const std::string& type);
    /// While the castle is edited, whatever is placed starts from rest.
    void stopIfEditing(physics::Body& target) const;
    virtual void onDeath();
    virtual void checkOutOfBounds();
    Player* player() const { return levelPlayer; }

    /// The contact pass. Its hooks answer whether it is to stop.
    virtual void checkArbiters(const physics::Body& touched);
    bool onCollision(const physics::Arbiter& arbiter);
    virtual bool onSensorCollision(const physics::Arbiter&) { return false; }
    /// The first step of a collision. `other` is null for the ground and other bodies without a block.
    virtual void noteCollision(const Block* other);
    virtual void onBlockCollision(Block& other);
    /// The square of a contact's impulse, as it is compared with the material's thresholds.
    virtual double squaredImpulse(const physics::Contact& contact) const;
    virtual double squaredBreakImpulse() const;

    /// `strength` runs from 0 to 1.
    virtual void handleBreakApart(Point contactPoint, double strength, bool playEffects);
    virtual void handleExplode();

    /// The next contact that would break the block does not.
    bool saveOnce = false;

private:
    struct Break {
        Point contactPoint;
        double strength;
    };

    std::array<BlockModifier*, 7> modifiers();
    bool resolveMaterial();
    void stopBody() { stopIfEditing(body); }

    void handlePhysicsStep(physics::Body& moved);
    bool examineImpacts(const physics::Arbiter& arbiter);
    bool hasPendingFate() const { return queuedBreak || fuse || needsToDie; }

    bool mayBreak() const { return canBreak() && !isStatic && !shielded(); }
    void carryOutQueuedBreak();
    void fracture(Point contactPoint, double strength);
    void createBlockFromPolygon(const shapes::Polygon& polygon);
    void createBreakBlock(const engine::EntityBundle& record);
    void launchPiece(Block& piece, Point centre, double angle) const;
    void addPiece(const std::shared_ptr<Block>& piece, bool asShard);

    bool takesConditions() const { return !isStatic && !material().isInvincible && !shielded(); }
    bool mayExplode() const { return canExplode() && !isStatic && !shielded(); }
    void resolveConditions();
    void resolveCondition(BlockModifier& condition, bool isDeadly);
    void burnFuse(Millis step);

    static const BlockMaterial NO_MATERIAL;
    /// Scratch lists of every fracture, whose memory is kept from one to the next.
    static std::vector<Point> fracturePoints;
    static std::vector<physics::Outline> fracturePolys;

    /// Valid until the block is destroyed, which is before its kernel is.
    GameKernel* gk = nullptr;
    const BlockMaterial* currentMaterial = &NO_MATERIAL;
    engine::WeakRef<Player> levelPlayer;
    int layer = 0;
    int activationOrder = 0;
    std::optional<Fuse> fuse;
    std::optional<Break> queuedBreak;
    bool needsToDie = false;
};

} // namespace ks::games
