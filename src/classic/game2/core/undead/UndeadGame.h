#pragma once

#include "classic/game2/core/Level.h"
#include "classic/game2/core/undead/Combo.h"
#include "classic/game2/core/undead/UndeadDay.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::classic::game2 {

class Character;
class UndeadHud;

/// One day of the undead mode: zombies walk at the trebuchet, each kill pays gold, and ten arrivals lose the day.
/// The root keeps the gold, the day and the purchases between days.
class UndeadGame : public Level {
public:
    struct Options {
        /// Without a list, the player owns every projectile of the mode.
        std::optional<std::vector<std::string>> ownedProjectiles;
        unsigned gold = 0;
        UndeadDay difficulty;
    };

    explicit UndeadGame(std::shared_ptr<GameContext> context);

    /// Once. Of the castle code only the landscape counts.
    void init(std::string_view code, const Options& options);
    /// These also pause and resume all scheduled calls of the edition. A day that ends pauses itself. The HUD says
    /// that the day is paused only while it is under way.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return paused; }
    /// For a host that pauses the day while the player is elsewhere.
    void handleOffscreenClick() { pause(); }
    void handleOnScreenClick();

    void nextTrebuchetState() override;
    /// Heeded at any time; during a swing it holds from the next reload.
    void setLoadedProjectile(int index) override;
    std::shared_ptr<Projectile> createProjectile(std::string_view code, physics::Vector2D position) override;

    /// These two are in the space, but still to be added.
    std::shared_ptr<Character> createCharacter(std::string_view code, double x, double y);
    std::shared_ptr<Zombie> createZombie(std::string_view code, double x, double y, int health,
                                         Zombie::Pace pace = Zombie::Pace::Shamble);
    void addCharacter(const std::shared_ptr<Character>& person) { addGameBlock(person); }
    void removeCharacter(Character& person) { removeGameBlock(person); }
    void addZombie(const std::shared_ptr<Zombie>& zombie);
    /// Books an arrival or a kill.
    void removeZombie(Zombie& zombie, bool reached = false);
    bool isBeyondEndPos(double x) const;

    unsigned gold = 0;
    /// 0 until the day starts.
    unsigned maxZombies = 0;
    double trebuchetHealth = FULL_HEALTH;

protected:
    void tearDown() override;
    void onPlaying() override;
    bool beginFrame() override;
    void updatePlaying() override;
    bool claimsPress(Point point) override;
    void onBlockRemoved(const GameBlock& block) override;

private:
    static constexpr double FULL_HEALTH = 100;

    std::string_view selectedProjectile() const;
    void setPaused(bool on);
    void recursiveZombieRelease(unsigned gap, unsigned remaining);
    void releaseZombie();
    void sufferArrival();
    void payForKill(Point where);
    void showHealth();
    void shakeScreen(double distance);
    void showShake();
    void endDay(bool won);

    UndeadDay difficulty;
    bool waveFinished = false;
    bool paused = false;
    Combo combo;
    std::shared_ptr<UndeadHud> hud;
    std::shared_ptr<MovieClip> trebuchetHealthBar;
    std::shared_ptr<polytween::Emitter> coinTextFlyups;
    /// What the next gold text says.
    std::string coinText;
    /// How far the field is jolted from its place.
    Point shake;
};

} // namespace ks::classic::game2
