/*
 * Sets out the two editions as constant data and answers the lookups that depend on them. The feat
 * lists and wheel angles are separate arrays that the editions only view through spans, so they
 * must last as long as the editions do. The material getters choose by hasExpansionContent, while
 * achievementFor searches the edition's own feat list.
 */
#include "classic/game2/Edition.h"

#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/ProjectileMaterial.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

// Feats and numbers are not one to one: PressedDetonate and RemoteBombExploded both count under 1,
// and no feat here has 18 to 21.
constexpr FeatId BASE_FEATS[] = {
    {Feat::WonWithOnlyLogs, 0},      {Feat::PressedDetonate, 1},
    {Feat::RemoteBombExploded, 1},   {Feat::KilledWithParachuteBomb, 2},
    {Feat::KilledWithLog, 3},        {Feat::KilledWithRemoteBomb, 4},
    {Feat::BurntCrowd, 5},           {Feat::ElectrocutedCrowd, 6},
    {Feat::FrozeCrowd, 7},           {Feat::MeltedPerson, 8},
    {Feat::BurntPiece, 9},           {Feat::FrozePiece, 10},
    {Feat::MeltedPiece, 11},         {Feat::BombedPiece, 12},
    {Feat::DestroyedBarrel, 13},     {Feat::KilledKingFirst, 14},
    {Feat::KilledLadyFirst, 15},     {Feat::KilledJesterLast, 16},
    {Feat::ReleasedOnBackSwing, 17}, {Feat::ThrewIceOnVolcano, 22},
    {Feat::WonWithOnePortal, 23},
};

// A number means nothing without its edition: WonWithOnlyLogs is 4 here and 0 in the base list,
// KilledKingFirst 10 and 14. No feat here has 11 or 16 to 19.
constexpr FeatId BONANZO_FEATS[] = {
    {Feat::DetonatedTenBombs, 0},
    {Feat::HitPersonWithParachuteBomb, 1},
    {Feat::KilledWithStone, 2},
    {Feat::KilledWithIronShell, 3},
    {Feat::WonWithOnlyLogs, 4},
    {Feat::DestroyedIceBlock, 5},
    {Feat::HitFlag, 6},
    {Feat::DestroyedWindow, 7},
    {Feat::LeftOnePeasant, 8},
    {Feat::KilledPerson, 9},
    {Feat::KilledKingFirst, 10},
    {Feat::ThrewAtGround, 12},
    {Feat::Misfired, 13},
    {Feat::ThrewStraightUp, 14},
    {Feat::ReleasedOnBackSwing, 15},
    {Feat::OpenedFivePortals, 20},
    {Feat::LoadedChicken, 21},
    {Feat::HitPersonWithChicken, 22},
    {Feat::WonWithOneBigRock, 23},
};

constexpr double BASE_WHEEL[] = {0, -120, -240};
// The steps between sections are uneven: 110, 100, 70 and, back to the start, 80 degrees, which
// make a full turn of 360.
constexpr double BONANZO_WHEEL[] = {0, 250, 150, 80};

} // namespace

// The header's extern declaration gives this constant external linkage; without it, the name would
// be private to this source file. A field left out of the list would silently become zero, false
// or empty. The regions add up to the provinces: 6 + 3 + 2 + 3 + 1 = 15.
constexpr Edition BASE_EDITION{
    .hasExpansionContent = false,
    .campaign = {.worldName = "KEEPTANIA",
                 .provinces = 15,
                 .provincesPerRegion = {6, 3, 2, 3, 1},
                 .playerMadeCastles = false},
    .bodies = {.blocksSleep = true,
               .sleepEpsilon = 0.001,
               .blockRestitution = 0,
               .massAddsDamage = false,
               .potionsAreSensors = false,
               .groundHurtsPeople = false,
               .fireShattersIce = false,
               .peopleLimitX = std::nullopt,
               .logStartAngle = 0,
               .blastStrikesAllFirst = false},
    .look = {.textureInset = 0.02,
             .paintedTextureInset = 0.05,
             .tightEmitters = false,
             .debrisCount = 10,
             .debrisCountRange = 5,
             .peopleShowWounds = false,
             .markerFollowsAfterContact = false,
             .snowScale = 1,
             .cullsOffScreen = false,
             .particleRate = 40},
    .controls = {.wheelAngles = BASE_WHEEL,
                 .wheelTurnsToChoice = false,
                 .hearsWholeStage = false,
                 .detonatesAnyRemoteBomb = false,
                 .menuButtonGoesBack = false,
                 .completesBeforeAchievements = false},
    .feats = BASE_FEATS,
};

// The optionals are the reverse of the base edition's: peopleLimitX is set and particleRate is
// empty, so their users must handle both cases. logStartAngle is a quarter of pi, 45 degrees in
// radians.
constexpr Edition BONANZO_EDITION{
    .hasExpansionContent = true,
    .campaign = {.worldName = "KEEPSTANIA",
                 .provinces = 5,
                 .provincesPerRegion = {1, 1, 1, 1, 1},
                 .playerMadeCastles = true},
    .bodies = {.blocksSleep = false,
               .sleepEpsilon = 0.002,
               .blockRestitution = 0.01,
               .massAddsDamage = true,
               .potionsAreSensors = true,
               .groundHurtsPeople = true,
               .fireShattersIce = true,
               .peopleLimitX = 2000,
               .logStartAngle = 0.78539816339,
               .blastStrikesAllFirst = true},
    .look = {.textureInset = 0,
             .paintedTextureInset = 0,
             .tightEmitters = true,
             .debrisCount = 7,
             .debrisCountRange = 3,
             .peopleShowWounds = true,
             .markerFollowsAfterContact = true,
             .snowScale = 2,
             .cullsOffScreen = true,
             .particleRate = std::nullopt},
    .controls = {.wheelAngles = BONANZO_WHEEL,
                 .wheelTurnsToChoice = true,
                 .hearsWholeStage = true,
                 .detonatesAnyRemoteBomb = true,
                 .menuButtonGoesBack = true,
                 .completesBeforeAchievements = true},
    .feats = BONANZO_FEATS,
};

const BlockMaterial& Edition::blockMaterial() const {
    // Both are built once, at the first call from either edition, and last until the program ends,
    // so the returned reference can be kept.
    static const BlockMaterial base(false), expansion(true);
    return hasExpansionContent ? expansion : base;
}

const ProjectileMaterial& Edition::projectileMaterial() const {
    static const ProjectileMaterial base(false), expansion(true);
    return hasExpansionContent ? expansion : base;
}

std::optional<int> Edition::achievementFor(Feat feat) const {
    // Takes the first match, so a feat listed twice would count only under its earlier number.
    // HitFlag gives 6 in the expansion and nothing in the base edition. Since 0 is a real number
    // here, callers must test the optional itself and not its value.
    const auto found = std::ranges::find(feats, feat, &FeatId::feat);
    return found == feats.end() ? std::nullopt : std::optional(found->id);
}

} // namespace ks::classic::game2
