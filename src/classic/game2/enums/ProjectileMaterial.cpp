/*
 * Holds the projectiles on offer in one table and gives each edition its own view of it. The
 * constructor copies the table into three parallel lists, leaving out the Bonus group for an
 * edition without the expansion. Membership is asked of those lists, while groupOf searches the
 * whole table and so does not depend on the edition.
 */
#include "classic/game2/enums/ProjectileMaterial.h"

#include "platform/library/Library.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

using PM = ProjectileMaterial;
using enum ProjectileGroup;

// The order here is the order of the lists. The Bonus offers come last, so leaving them out does
// not shift the others: BOMB has index 6 with or without the expansion.
constexpr struct Offer {
    std::string_view code;
    ProjectileGroup group;
    std::string_view name;
    // The lists keep views of these texts, which is sound because string literals last as long as
    // the program.
    std::string_view description;
} CATALOGUE[] = {
    {PM::WOOD, Mason, "A WOOD LOG",
     "That's right, you're getting a log to start.  No complain'n' now, I've got more coming!"},
    {PM::WOOD_CLUSTER, Mason, "THREE WOODEN LOGS",
     "More is better right?  Now you'll be tossin' triple the logs for triple the power!"},
    {PM::STONE, Mason, "A STONE", "Could be my mother-in-law's fruitcake for all I know..."},
    {PM::STONE_CLUSTER, Mason, "THREE STONES", "Ahhhh, more stone. Nothin' beats a wee bit more rock me lord."},
    {PM::IRON, Mason, "AN IRON SHELL",
     "An Iron Shell will obliterate everything in its path. Assumin' you know what to do with it."},
    {PM::IRON_CLUSTER, Mason, "THREE IRON SHELLS", "Well, you know the drill…  I'm giving you triple the firepower!"},
    {PM::BOMB, Tech, "A BOMB", "Greetings sire!  Nothing like a bit of BOOM to rock these foundations, eh?"},
    {PM::BOMB_CLUSTER, Tech, "THREE BOMBS", "Now it's time to make a BIG BLAST!"},
    {PM::FUSE_BOMB, Tech, "A TIMED FUSE BOMB",
     "You'll be waiting on this one sire.  It's got a long fuse on it, use it to time your shots!"},
    {PM::PARACHUTE_BOMB, Tech, "A PARACHUTE BOMB",
     "Wife won't be missing the apron hopefully, but here's a parachute bomb.  Great for those precise shots."},
    {PM::REMOTE_BOMB, Tech, "A REMOTE BOMB",
     "These ones won't blow unless you give the signal, I love stacking 'em up for a real show!"},
    {PM::FIRE, Wizard, "A FIRE BOMB",
     "My beard, you looking for something?  How about some wood-smoldering fire flasks eh?"},
    {PM::LIGHTNING, Wizard, "AN ELECTRIC ELIXIR",
     "Only lost a couple assistants getting these eels into the jar... just let them go on some metal surfaces!"},
    {PM::FREEZE, Wizard, "AN ICE BOMB", "Shatter, smash, and repeat!"},
    {PM::ACID, Wizard, "A VIAL OF ACID",
     "Acid seeps downward destroying everything in it's path!  Don't ask me where I got it…"},
    {PM::PORTAL, Wizard, "A SECRET POTION", "???..."},
    {PM::CHICKEN, Bonus, "A CHICKEN", "Enraged poultry disease has overrun our empire. KILL THEM ALL!."},
    {PM::STONE_LARGE, Bonus, "THE BFR", "This is a big freaking rock!"},
};

} // namespace

ProjectileMaterial::ProjectileMaterial(bool withExpansion) {
    // One pass fills all three lists, so an index into projectiles also fits names and descs. They
    // get 16 items, or 18 with the expansion.
    for (const Offer& offer : CATALOGUE) {
        if (offer.group == Bonus && !withExpansion)
            continue;
        projectiles.push_back(offer.code);
        names.push_back(offer.name);
        descs.push_back(offer.description);
    }
}

// Depends on the edition: without the expansion rc is not a projectile here, though groupOf still
// reports Bonus for it.
bool ProjectileMaterial::isProjectile(std::string_view code) const {
    return std::ranges::find(projectiles, code) != projectiles.end();
}

// Codes outside the table, such as FRAG_BOMB, have no group, so isMason, isTech, isWizard and
// isBonus are all false for them.
std::optional<ProjectileGroup> ProjectileMaterial::groupOf(std::string_view code) {
    const auto offer = std::ranges::find(CATALOGUE, code, &Offer::code);
    return offer == std::end(CATALOGUE) ? std::nullopt : std::optional(offer->group);
}

// The library is asked first, so a code without a picture gives null, which callers must check.
std::shared_ptr<MovieClip> ProjectileMaterial::getGraphic(Library& library, std::string_view code) {
    return library.hasSymbol(code) ? library.createClip(code) : nullptr;
}

} // namespace ks::classic::game2
