#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ks::inline platform {

class Library;
class MovieClip;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// Who sells a projectile. These are also the sections of the HUD's wheel, in order.
enum class ProjectileGroup { Mason, Tech, Wizard, Bonus };

/// An edition's catalogue of projectiles, which `Edition::projectileMaterial()` hands out. A code is also the name of
/// the projectile's picture.
class ProjectileMaterial {
public:
    static constexpr std::string_view WOOD = "rw", WOOD_CLUSTER = "rwc", STONE = "rs", STONE_CLUSTER = "rsc";
    static constexpr std::string_view IRON = "ri", IRON_CLUSTER = "ric", BOMB = "rb", BOMB_CLUSTER = "rbc";
    static constexpr std::string_view FUSE_BOMB = "rfb", PARACHUTE_BOMB = "rpb", REMOTE_BOMB = "rrb";
    static constexpr std::string_view FIRE = "rf", LIGHTNING = "rl", FREEZE = "rr", ACID = "ra", PORTAL = "rp";
    static constexpr std::string_view CHICKEN = "rc", STONE_LARGE = "rsl";
    /// These can be thrown, but no catalogue offers them.
    static constexpr std::string_view FRAG_BOMB = "rfrb", MINI_BOMB = "rmb", LAVA_BOMB = "rlb", INV_PORTAL = "rip";

    /// The market of the undead mode, with its prices in gold.
    static constexpr std::array undeadProjectiles{WOOD,          STONE,        IRON,       WOOD_CLUSTER,
                                                  STONE_CLUSTER, IRON_CLUSTER, STONE_LARGE};
    static constexpr std::array undeadProjectilePrices{0, 350, 750, 2000, 5000, 12000, 40000};

    explicit ProjectileMaterial(bool withExpansion);

    /// The codes in the order of the wheel and of unlocking, with their shop names and the shopkeeper's words.
    std::vector<std::string_view> projectiles, names, descs;

    bool isProjectile(std::string_view code) const;

    static std::optional<ProjectileGroup> groupOf(std::string_view code);
    static bool isMason(std::string_view code) { return groupOf(code) == ProjectileGroup::Mason; }
    static bool isTech(std::string_view code) { return groupOf(code) == ProjectileGroup::Tech; }
    static bool isWizard(std::string_view code) { return groupOf(code) == ProjectileGroup::Wizard; }
    static bool isBonus(std::string_view code) { return groupOf(code) == ProjectileGroup::Bonus; }

    /// A new picture of the projectile, or none if the library has none.
    static std::shared_ptr<MovieClip> getGraphic(Library& library, std::string_view code);
};

} // namespace ks::classic::game2
