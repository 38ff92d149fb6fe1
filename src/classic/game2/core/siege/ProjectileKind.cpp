/*
 * Holds the fixed table of projectile kinds, finds an entry by its code, and builds the matching
 * collision shape. Projectiles keep a reference to their entry and read masses, explosion and
 * sound from it, so a change to a row reaches each projectile of that kind. Adding a kind takes a
 * new row, plus a case in Projectile::explode if it brings a new explosion.
 */
#include "classic/game2/core/siege/ProjectileKind.h"

#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/physics/dynamics/Material.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

using PM = ProjectileMaterial;
using enum Explosion;

constexpr int ROUND = ProjectileKind::ROUND;
constexpr bool ON_CONTACT = true;
constexpr double LOG_LENGTH = 25, LOG_GIRTH = 16;

// Clusters differ only in code and content. They neither explode nor react to contact, and a
// filled splitsInto is what marks them as clusters.
constexpr ProjectileKind cluster(std::string_view code, std::string_view of) {
    return {.code = code, .sides = 6, .radius = 15, .mass = 20, .flightMass = 20, .splitsInto = of};
}

// Columns follow the field order: code, sides, radius, sling mass, flight mass, explosion,
// contact, sound; those left off keep their defaults. The log's radius of 0 is not used, as its
// shape comes from length and girth. Fuse and remote bombs lack the contact flag, so only the fuse
// or a click sets them off.
constexpr ProjectileKind KINDS[] = {
    {PM::WOOD, ProjectileKind::LOG, 0, 20, 10, None, false, "ImpactWood"},
    {PM::STONE, 8, 10, 30, 30, None, false, "ImpactStone"},
    {PM::IRON, 10, 10, 50, 50, None, false, "ImpactIron"},
    {PM::STONE_LARGE, 8, 40, 30, 1000},
    {PM::LAVA_BOMB, 8, 10, 30, 30},
    cluster(PM::WOOD_CLUSTER, PM::WOOD),
    cluster(PM::STONE_CLUSTER, PM::STONE),
    cluster(PM::IRON_CLUSTER, PM::IRON),
    cluster(PM::BOMB_CLUSTER, PM::BOMB),
    {PM::FUSE_BOMB, 10, 10, 20, 10, Bomb},
    {PM::REMOTE_BOMB, 10, 10, 20, 10, Bomb},
    {PM::BOMB, ROUND, 10, 20, 10, Bomb, ON_CONTACT},
    {PM::PARACHUTE_BOMB, ROUND, 10, 20, 10, Bomb, ON_CONTACT},
    {PM::FRAG_BOMB, ROUND, 10, 20, 10, Fragments, ON_CONTACT},
    {PM::MINI_BOMB, ROUND, 10, 20, 10, MiniBomb, ON_CONTACT},
    {PM::FIRE, ROUND, 10, 20, 10, Fire, ON_CONTACT},
    {PM::LIGHTNING, ROUND, 10, 20, 10, Lightning, ON_CONTACT},
    {PM::FREEZE, ROUND, 13, 20, 10, Ice, ON_CONTACT},
    {PM::ACID, ROUND, 12, 20, 10, Acid, ON_CONTACT},
    {PM::PORTAL, ROUND, 10, 20, 10, Portal, ON_CONTACT},
    {PM::INV_PORTAL, ROUND, 10, 20, 10, InversePortal, ON_CONTACT},
    {PM::CHICKEN, 8, 10, 30, 1, Feathers, ON_CONTACT},
};

} // namespace

// Searches by the text of the code. The table lives as long as the program, so callers may keep
// the reference.
const ProjectileKind& ProjectileKind::of(std::string_view code) {
    const ProjectileKind* kind = std::ranges::find(KINDS, code, &ProjectileKind::code);
    if (kind == std::end(KINDS))
        throw ArgumentError(fmt::format("There is no projectile \"{}\".", code));
    return *kind;
}

bool ProjectileKind::isPotion() const {
    // The inverse portal is named on its own, so it counts whatever isWizard says. Projectile uses
    // the answer to decide on sensors in flight.
    return PM::isWizard(code) || code == PM::INV_PORTAL;
}

std::shared_ptr<physics::GeometricShape> ProjectileKind::createShape() const {
    using namespace physics;
    const auto surface = Material::create(0.1, 0.9, 1);
    // The two special values are sorted out first, so createBlobConvexPoly gets a real number of
    // sides, such as 8 with radius 10 for a stone.
    if (sides == ROUND)
        return std::make_shared<Circle>(radius, Vector2D{}, surface);
    return std::make_shared<Polygon>(sides == LOG ? Polygon::createRectangle(LOG_LENGTH, LOG_GIRTH)
                                                  : Polygon::createBlobConvexPoly(sides, radius),
                                     Vector2D{}, surface);
}

} // namespace ks::classic::game2
