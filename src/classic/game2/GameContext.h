#pragma once

#include "classic/game2/Edition.h"
#include "classic/game2/polytween/ParticleEngine.h"
#include "classic/module/Game2Context.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ks::inline platform {
class OnlineService;
}

namespace ks::classic::game2 {

class UndeadHud;
class ZombieSheets;

/// The graphics quality that the shell asks for. Lower ones leave out weather and far scenery.
enum class GameQuality { Low, Medium, High };

/// All that one edition of game 2 keeps for the whole run: `make<GameContext>(KPS2BZ)`. The module's root owns it,
/// and levels share it. It holds no screen, so anything may hold it.
class GameContext : public Game2Context {
public:
    explicit GameContext(const ModuleEdition& module, std::shared_ptr<Library> library = nullptr);

    /// Tells the root of the achievement that counts the feat, if this edition has one.
    void report(Feat feat) const;
    /// Starts a loop unless it is already heard, so that one `stop` always ends it.
    void keepLooping(std::string_view soundName, double volume = 1) const;
    /// Plays one of `count` sounds whose names have a digit from 0 up between `stem` and `suffix`.
    void playAnyOf(std::string_view stem, int count, double volume = 1, std::string_view suffix = "") const;
    /// Ends every tween and every scheduled call of the edition, and then tells `onCallsDropped`.
    void dropTweensAndCalls() const;

    ZombieSheets& zombieSheets() const { return *sheets; }

    const Edition& rules;
    polytween::ParticleEngine particleEngine;

    // Set by the root.

    GameQuality quality = GameQuality::Low;
    /// Is given the achievement's number.
    Callback<int> giveAchievement;
    /// Lets the root finish at once what it had scheduled, such as closing a notice.
    Callback<> onCallsDropped;
    /// The publisher's online service. No shipped build has one.
    std::shared_ptr<OnlineService> vzi;
    /// Without pictures a level plays exactly the same, but makes no scenery, particles or pixels. For solvers.
    bool makesPictures = true;

    // Carried from one level to the next.

    /// The player's choice, as an index into the edition's projectiles and into those of the undead mode.
    int curProjectileIndex = 0;
    int curUndeadProjectileIndex = 0;
    /// A castle sets this for every later space.
    std::optional<double> sleepEpsilon;
    /// The HUD of the undead day that is running.
    std::weak_ptr<UndeadHud> undeadHud;

protected:
    void setUp() override;
    void tearDown() override;

private:
    std::shared_ptr<ZombieSheets> sheets;
};

} // namespace ks::classic::game2
