#pragma once

#include "engine/dynamics/Task.h"
#include "games/LevelCamera.h"
#include "games/Siege.h"
#include "games/common/Held.h"
#include "platform/display/Sprite.h"

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::engine {
class GpuView;
}

namespace ks::games {

class LevelHud;
class WeaponControl;

/// The level screen: one castle, from its code to a win or a loss. The shell puts it on the stage, calls one way in,
/// updates it once a frame and destroys it; a restart is a new screen. It answers only with `GameEvent`s.
///
/// Game.cpp sets it up and takes it down, GamePlay.cpp runs its frames and GameControls.cpp takes its input.
class Game : public Sprite {
public:
    /// The blast of the reinforcements that a player calls down.
    static constexpr double BACKUP_RADIUS = 300;
    static constexpr double BACKUP_FORCE = 500;

    explicit Game(bool wasRestarted = false);
    ~Game() override;

    // The ways in. The set-up ends, with `GameEvent::START`, once the view is ready.
    void initFromLevel(std::shared_ptr<common::Level> level);
    /// The bundle holds the level as "data", and may hold its "name" and its author as "player".
    void initFromBundle(const Bundle& bundle);
    void init(engine::BundlePtr levelBundle);
    bool isInitialized() const { return initialized; }

    void update();
    void pause();
    void resume();
    bool isPaused() const { return paused; }

    // The ways out. A campaign level that was won is written into its record whichever of them is taken, and also
    // when the screen is simply destroyed.
    void exit();
    void edit();
    void reset();
    void replay();

    void win();
    /// After a reinforcement strike it counts as a win.
    void lose();
    bool won() const { return isWon; }
    bool ended() const { return isWon || isLost; }
    /// Whole seconds until a player without ammunition loses.
    int getCountDownTime() const;
    void calcDizeroMass() { siege.calcDizeroMass(); }

    void cancelPlayerAiming();
    void setSelectedProjectiles(int index);
    bool isPanning() const { return camera && camera->isPanning(); }
    void panCameraToShowAll(double weaponMargin, Callback<> onComplete = {});
    void handlePannedToSiegeWeapon();

    /// Starts the choice of a target for the reinforcement strike. False when that is refused.
    bool callForBackup(int index);
    void cancelBackup();
    void sendBackup(Point target);
    void useBackup();
    bool isCallingForBackup() const { return callingForBackup; }
    bool isSendingBackup() const { return sendingBackup; }

    // Null before a way in, and after the screen is destroyed.
    GameKernel* kernel() const { return gameKernel.get(); }
    engine::GpuView* view() const { return gameView.get(); }
    // Null unless the level is running.
    Environment* environment() const { return siege.environment.get(); }
    Player* player() const { return siege.player.get(); }
    SiegeWeapon* siegeWeapon() const { return siege.siegeWeapon.get(); }
    LevelHud& hud() const { return *levelHud; }

    /// A test play. Set before the way in.
    bool fromEditor = false;
    const bool wasRestarted;
    /// Only in the campaign.
    std::shared_ptr<common::Level> curLevel;
    std::string dizeroName;
    std::string creatorName;

    // The mouse now and at the last press that counted, on the stage and in the world.
    Point mousePos;
    Point mouseViewPos;
    Point mouseDownPos;
    Point mouseDownViewPos;
    bool mouseDown = false;
    bool rolledOverHud = false;
    /// Where a cannon's target may be set.
    engine::AABB cannonBounds;

    int backupIndex = 0;
    Point backupPosition;
    /// The strike's flight, while it lasts.
    engine::TaskPtr backupTask;

protected:
    void tearDown() override;

private:
    void handleViewReady(bool success);
    /// Those that the castle can give, made ready to show; see `GameKernel::prepareScores`.
    void prepareScores();
    void showSurroundings();
    void createHud();
    void handleResize();
    void handleContextLost();
    void handleViewError(const std::string& message);
    void killGame();
    void leaveThroughHud();
    void finish();
    void levelUp();
    void recordWin();

    void checkForEnd();
    void handlePreRender();
    void handlePlayerStateChange();
    void handleSentBackUp();
    bool playerIs(std::string_view state) const;

    void listenToStage(bool listen);
    bool takesInput() const;
    bool levelTakesInput() const { return !ended() && !callingForBackup && !sendingBackup; }
    void trackMouse();
    void handleMouseDown();
    void handleMouseUp();
    void handleKeyUp(const KeyboardEvent& event);

    std::shared_ptr<GameKernel> gameKernel;
    std::shared_ptr<engine::GpuView> gameView;
    std::shared_ptr<LevelHud> levelHud;
    std::optional<LevelCamera> camera;
    std::unique_ptr<WeaponControl> control;
    engine::BundlePtr code;
    Siege siege;

    bool initialized = false;
    bool paused = false;
    bool isWon = false;
    bool isLost = false;
    /// Since the ammunition ran out.
    Millis endingTime = 0;
    Held<bool> callingForBackup;
    Held<bool> sendingBackup;
};

} // namespace ks::games
