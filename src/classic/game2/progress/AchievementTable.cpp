/*
 * Holds the two editions' achievements as constant data that Achievements reads by place. An
 * entry's place is its number in the save record, in the counters and in the number fields at the
 * end of each table, so moving an entry would hand its stored count to another one. The medal key
 * is built from the prefix and the entry's name, so a changed name also changes the key that is
 * reported. The header declares both tables extern, which gives these constexpr definitions
 * external linkage; without that include they would be local to this file.
 */
#include "classic/game2/progress/AchievementTable.h"

namespace ks::classic::game2 {

using enum Achievement::Kind;

// Places count from 0: "Veteran Crusher" is entry 20 and "Golden God" entry 21, as crushedAll and
// goldOnAll say. An entry without a number has a target of 1 and is earned by its first event. The
// two Ignored entries hold their places so that the later numbers stay put, though giveAchievement
// passes them over. The edition has no achievement for the undead mode, hence nullopt.
constexpr AchievementTable BASE_ACHIEVEMENTS{
    .entries = {{
        {"I'm a Lumberjack", "Destroy 10 castles with only log ammo.", 10},
        {"Air Burst", "Detonated a remote bomb.", 10},
        {"Death From Above", "Hit an enemy directly with a parachute bomb."},
        {"Logged to Death", "Hit and kill an enemy directly with a log."},
        {"You're Doing It Wrong", "Kill an enemy with a remote bomb without detonating it."},
        {"Oh The Humanity!", "Burn 5 enemies in one shot."},
        {"Electric Boogaloo", "Electrocute 5 enemies in one shot."},
        {"A Freeze is Coming", "Freeze 3 enemies in one shot."},
        {"I'm Melting", "Cover an enemy in acid."},
        {"Pyromaniac", "Burn 100 castle pieces.", 100},
        {"Jack Frost", "Freeze 100 castle pieces.", 100},
        {"Acidic", "Melt 100 castle pieces.", 100},
        {"Bombastic", "Explode 100 castle pieces.", 100},
        {"Prohibition", "Destroy 100 barrels.", 100},
        {"Priority Target", "Kill the king first on any level."},
        {"Ladies First", "Kill a Princess or a Queen first on any level."},
        {"Last Laugh", "Kill the Jester last on any level."},
        {"Throw Like a Gamedev", "Throw after the trebuchet has reached its return point."},
        {"My First Dizero", "Create and share a castle in the Dizero Builder.", 1, Ignored},
        {"Playing Forts", "Play another player's castle in the Dadivu'r Avodoz.", 1, Ignored},
        {"Veteran Crusher", "Vizor all castles."},
        {"Golden God", "Get gold medals on all castles."},
        {"Hell Froze Over", "Use a freeze bomb on a volcano level.", 1, Hidden},
        {"Into The Void", "One shot a castle with the secret warp potion.", 1, Hidden},
    }},
    .medalPrefix = "KPS2_",
    .showsProgress = false,
    .crushedAll = 20,
    .goldOnAll = 21,
    .sharedCastle = 18,
    .playedSharedCastle = 19,
    .beatUndead = std::nullopt,
};

constexpr AchievementTable BONANZO_ACHIEVEMENTS{
    .entries = {{
        {"I Like Big Boom", "Detonate 10 remote bombs at once."},
        {"Death From Above", "Hit an enemy directly with a parachute bomb."},
        {"Rock and a Hard Place", "Hit and kill an enemy directly with a stone."},
        {"New Pair of Braces", "Hit and kill an enemy directly with an iron shell."},
        {"I'm a Lumberjack", "Destroy 10 castles with only log ammo.", 10},
        {"Frost Bite", "Destroy 10 ice blocks.", 10},
        {"How Dare You!", "Hit the Tarvex flag."},
        {"Vandalism", "Bust through 10 windows.", 10},
        {"I'm Not Dead Yet", "Leave only one peasant left in any castle."},
        {"Bring Out Your Dead!", "Kill 1000 enemies.", 1000},
        {"Priority Target", "Kill the king first on any castle."},
        {"BRAAAIINS!", "Beat Undead Mode."},
        {"I Meant To Do That", "Throw a projectile straight to the ground."},
        {"NOBODY MOVE!", "Misfire a projectile."},
        {"INCOMING!", "Throw a projectile straight up."},
        {"Throw Like a Gamedev", "Throw after the trebuchet has reached its return point."},
        {"My First Dizero", "Create and share a castle in the Dizero Builder.", 1, Ignored},
        {"Playing Forts", "Play another player's castle in the Dadivu'r Avodoz.", 1, Ignored},
        {"Veteran Crusher", "Vizor all castles."},
        {"Golden God", "Get gold medals on all castles."},
        {"Opening a Black Hole", "Throw 5 portals in a row.", 1, Hidden},
        {"Where's the Beef?", "Throw 25 chickens.", 25, Hidden},
        {"Tastes Like Chicken", "Hit someone directly with a chicken.", 1, Hidden},
        {"Rock and Roll", "Destroy a castle using only one BFR.", 1, Hidden},
    }},
    .medalPrefix = "KPS2BZ_",
    .showsProgress = true,
    .crushedAll = 18,
    .goldOnAll = 19,
    .sharedCastle = 16,
    .playedSharedCastle = 17,
    .beatUndead = 11,
};

} // namespace ks::classic::game2
