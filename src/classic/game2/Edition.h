#pragma once

#include "classic/game2/Feat.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ks::classic::game2 {

class BlockMaterial;
class ProjectileMaterial;

/// How the campaign's provinces fall into its regions.
struct CampaignLayout {
    std::string_view worldName;
    unsigned provinces;
    std::array<unsigned, 5> provincesPerRegion;
    /// The castles come from a list of players' work that is read in the background, rather than with the edition.
    bool playerMadeCastles;
};

/// How the pieces and people of a castle behave.
struct BodyRules {
    bool blocksSleep;
    /// The motion below which a body is ready to sleep, from the first castle on.
    double sleepEpsilon;
    double blockRestitution;
    /// A projectile's mass adds to the damage that it does.
    bool massAddsDamage;
    /// Thrown potions pass through what they touch. Otherwise they are solid, and pieces shrug them off.
    bool potionsAreSensors;
    bool groundHurtsPeople;
    /// Fire shatters a frozen piece instead of thawing it.
    bool fireShattersIce;
    /// People placed beyond this x of the level are left out.
    std::optional<double> peopleLimitX;
    double logStartAngle;
    /// A blast strikes every body it reaches before it pushes any. Otherwise it strikes and pushes each in turn.
    bool blastStrikesAllFirst;
};

/// Differences that are only seen.
struct LookRules {
    /// How far into its texture a textured rectangle starts, in textures: as an object, and when painted.
    double textureInset;
    double paintedTextureInset;
    /// Smoke, flames and acid rise from a piece's longer side, thinly. Otherwise from its height, in clouds.
    bool tightEmitters;
    unsigned debrisCount;
    unsigned debrisCountRange;
    bool peopleShowWounds;
    bool markerFollowsAfterContact;
    double snowScale;
    /// A level can take the pictures of bodies that are out of view off its world layer. Otherwise it keeps them.
    bool cullsOffScreen;
    /// Steps a second of the particles, set at each level. Without one, a level puts the engine back to its own rate.
    std::optional<unsigned> particleRate;
};

/// How a level is controlled.
struct ControlRules {
    /// For each section of the projectile wheel, the angle in degrees that brings it to the top.
    std::span<const double> wheelAngles;
    /// Choosing a projectile turns the wheel smoothly instead of at once.
    bool wheelTurnsToChoice;
    /// Presses are heard on the whole stage, even over a dialog. Otherwise only on the level.
    bool hearsWholeStage;
    /// The detonate panel serves any remote bomb in the world, whichever projectile is selected.
    bool detonatesAnyRemoteBomb;
    /// The HUD's menu button goes back to where the level was started, rather than to the map.
    bool menuButtonGoesBack;
    /// A win is announced before the achievements that it earns.
    bool completesBeforeAchievements;
};

/// The number under which an edition's achievement table counts a feat.
struct FeatId {
    Feat feat;
    int id;
};

/// Everything in which the two editions of game 2 differ. There are two of these, and they never change.
struct Edition {
    /// Foundations, ice, windows, flags, the chicken, the big rock and the undead.
    bool hasExpansionContent;
    CampaignLayout campaign;
    BodyRules bodies;
    LookRules look;
    ControlRules controls;
    std::span<const FeatId> feats;

    const BlockMaterial& blockMaterial() const;
    const ProjectileMaterial& projectileMaterial() const;

    /// The achievement that counts the feat, if this edition has one.
    std::optional<int> achievementFor(Feat feat) const;
};

extern const Edition BASE_EDITION;
extern const Edition BONANZO_EDITION;

} // namespace ks::classic::game2
