#pragma once

#include <memory>

namespace ks::games {

class Game;
class Player;
class SiegeWeapon;

/// Turns the mouse into the loading, aiming and firing of one kind of weapon. The level screen owns it, and passes
/// on only the input that is meant for the level. This base stands for a weapon that takes none.
class WeaponControl {
public:
    static std::unique_ptr<WeaponControl> forWeaponOf(Game& game);

    explicit WeaponControl(Game& game) : game(game) {}
    virtual ~WeaponControl() = default;

    virtual void press();
    /// Whether a press also counts as its own release.
    virtual bool actsOnPress() const { return false; }
    /// `pressed` tells whether the release ends a press that is still valid.
    void release(bool pressed);
    /// What a release does for a player who is not aiming. The space bar does the same.
    void advance();
    /// Once a frame, before the kernel's update.
    virtual void update() {}
    virtual void onStartAiming() {}
    virtual bool takesInput() const { return false; }

protected:
    /// How much to show behind the weapon when it is first approached.
    virtual double approachMargin() const;
    /// Whether it is loaded on the way to aiming, rather than by the aiming itself.
    virtual bool loadsAhead() const { return true; }
    virtual void releaseWhileAiming() {}

    Player& player() const;
    SiegeWeapon& weapon() const;
    bool isAiming() const;
    bool canAim() const;
    /// The aiming formulas take it negated.
    double gravity() const;
    void recordPress();
    void countShot();

    Game& game;
};

} // namespace ks::games
