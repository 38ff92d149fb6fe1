#pragma once

#include "games/Siege.h"

namespace ks::games {

/// One throw of the trebuchet, timed in the kernel's fixed steps.
struct Throw {
    /// An index into the player's ammunition.
    int ammunition = 0;
    /// The kernel's `loop()` when the swing starts.
    unsigned startStep = 0;
    /// How many steps later the sling is released.
    unsigned swingSteps = 0;
};

/// A level played with no screen, as fast as it can be computed: for solvers and replays. Clicks at the same steps
/// of a `Game` give the same result, bit for bit. It needs a `Runtime` but not its clock; a caller that makes many
/// lets a frame pass now and then, because destroyed entities are freed when a frame ends.
class Rehearsal {
public:
    /// Steps that a player needs, at the least, between the start or the end of a shot and the next swing.
    static constexpr unsigned AIMING_STEPS = 90;

    // Both throw `Error` when the level cannot be set up.
    explicit Rehearsal(const Bundle& code, const std::string& weaponClassname = "Trebuchet");
    /// With the level's own tuning, and without the medals of earlier plays. The record is not changed.
    explicit Rehearsal(const common::Level& level);
    ~Rehearsal();

    GameKernel& kernel() const { return *world; }
    Player& player() const { return *siege.player; }
    SiegeWeapon& weapon() const { return *siege.siegeWeapon; }
    unsigned step() const;

    void run(unsigned steps);
    /// Runs until nothing of the castle moves, burns or is about to go off. False if the limit came first.
    bool settle(unsigned limit);
    /// Runs up to the throw and makes it. False when that ammunition is spent or there is no time left to load.
    bool play(const Throw& shot);

    /// Whether the level has been won. The objectives that are judged at the end have then been judged.
    bool won() const { return isWon; }

private:
    Rehearsal(const Bundle* code, const std::string& weaponClassname, const common::Level* level);
    bool isAtRest() const;

    std::shared_ptr<GameKernel> world;
    Siege siege;
    bool isWon = false;
};

} // namespace ks::games
