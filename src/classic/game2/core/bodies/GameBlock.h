#pragma once

#include "classic/game2/core/bodies/Fumes.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/game2/enums/PieceTable.h"
#include "classic/physics/dynamics/RigidBody.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class Sprite;
}

namespace ks::classic::game2 {

class GameContext;
class LevelHost;
class PiecePicture;
class Projectile;
struct Edition;

/// A piece of a castle as a body: it takes damage, cracks, burns, freezes, melts, conducts and breaks.
///
/// The level lists it and the space keeps it alive, because contacts still name it after it has been removed; from
/// then on it does nothing. One made without a level only settles, and never dies.
class GameBlock : public physics::RigidBody {
public:
    /// Body parts and walking zombies pass through each other.
    static constexpr std::uint32_t UNDEAD_GROUP = 10;

    explicit GameBlock(GameContext& context, LevelHost* game = nullptr, bool isStatic = false);

    /// A new piece or person for an entry, in the space; none if it cannot be built.
    static std::shared_ptr<GameBlock> fromEntry(GameContext& context, LevelHost* game, const CastleEntry& entry,
                                                physics::Space& space);
    static bool isBurnableMaterial(const Edition& edition, std::string_view code);
    static bool isElectrocutableMaterial(const Edition& edition, std::string_view code);

    /// Builds the picture and the shapes, and enters the space. After a failure the body is of no use.
    virtual bool create(const CastleEntry& entry, physics::Space& space);
    virtual void kill();
    /// A blast's blow, with a factor from 0 to 1. The body dies of it at its next frame.
    virtual void blowup(double factor, bool countAchievement = false);

    virtual void burn();
    virtual void freeze();
    virtual void electrocute();
    virtual void acidMelt();
    bool hasEffect() const { return isMelting || isOnFire || isFrozen || isElectric; }
    /// A force field has reached the body.
    virtual void onCaughtInField() {}

    void onStartCollision(RigidBody& other) override;
    void onCollision(RigidBody& other) override;
    void onEndCollision(RigidBody& other) override;
    void onPreStep() override;
    void onPrePhysicsStep(double dt) override;
    void onPostStep() override;
    void onSleep() override;

    /// The castle entry of the body as it lies now.
    std::string toString() const;
    bool isPerson() const;
    double width() const { return size.x; }
    double height() const { return size.y; }
    double x() const { return p.x; }
    double y() const { return p.y; }
    /// Degrees.
    double rotation() const;
    void setX(double x);
    void setY(double y);
    void setRotation(double degrees);

    std::string material;
    /// For a body part, whose it is. Set before `create`.
    std::string charMaterial;
    /// For the owner to put on its world layer. It follows the body.
    std::shared_ptr<Sprite> graphic;

    std::int32_t health = 1, maxHealth = 1;
    bool isDead = false;
    bool isOnFire = false, isFrozen = false, isMelting = false, isElectric = false;
    /// The squared speed and the angular velocity before this frame's steps.
    double prevVel = 0, prevAngVel = 0;
    /// Milliseconds of simulated time, after which a body part is gone.
    std::optional<unsigned> life;
    /// Never a static body. The space keeps them alive.
    std::vector<GameBlock*> blocksTouching;

protected:
    /// Fire and acid do their harm, and spread, once in so many frames.
    static constexpr unsigned TICK_FRAMES = 30;

    void tearDown() override;

    virtual void handleProjectileCollision(Projectile& projectile);
    double hitDamage(const Projectile& projectile) const;
    void takeDamage(double amount);
    /// False if it was there already.
    bool noteTouching(GameBlock& other);

    /// The end of `create`: the graphic and the shapes are there.
    void enterSpace(const CastleEntry& entry, physics::Space& space);
    /// The start of each frame's hook: counts it, and moves the graphic.
    void beginFrame();
    void spreadFire();
    void spreadAcid();
    void spreadElectricity();

    GameContext& context;
    /// None without a level, and once the body has left it.
    LevelHost* game;
    Point size;
    /// Frames since the body was made, or since its last effect began.
    unsigned frame = 0;
    /// Frames of electricity left.
    int timer = 0;

private:
    void showPose();
    void shrugOff();
    void updateCracks();
    bool explodeIfPowder();
    void shatter();
    void scatterDebris();

    bool takesEffects() const;
    void removeEffects();
    FumeSource fumeSource() const;
    double fumeAngle() const;
    /// False in the frame in which the electricity ends.
    bool tickElectricity();
    void applyOverlay(std::string_view name);
    void applyElectricOverlay();
    void removeOverlay();

    Point texScale{1, 1};
    PieceClass pieceClass = PieceClass::None;
    std::shared_ptr<PiecePicture> picture;
    Fumes fumes;
    unsigned elapsedTime = 0;
    int crackedLevel = 0;
};

} // namespace ks::classic::game2
