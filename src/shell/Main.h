#pragma once

#include "common/Shell.h"
#include "platform/display/Sprite.h"
#include "screens/MenuHost.h"
#include "shell/Quality.h"
#include "shell/ScreenFlow.h"

#include <memory>
#include <optional>

namespace ks::inline platform {
class TextField;
}

namespace ks::shell {

class AchievementRelay;
class ControlBar;
class GameBorder;
class LevelRobot;
class ModuleHost;

/// The root of the application: it starts everything, holds the current screen and runs it once a frame.
/// The `Runtime` owns it.
class Main : public Sprite, public common::Shell, public screens::MenuHost {
public:
    static constexpr Millis START_DELAY = 500;

    /// Puts the shell on the current runtime's stage. It starts up `START_DELAY` later.
    static Main& launch();
    /// Null until the shell has started up.
    static Main* instance();

    /// Before the program ends: a level that has been won is recorded, as on any other way out of it.
    void shutDown();

    /// Reads the settings and the campaign's tables.
    static void loadGameData();

    const std::shared_ptr<Store>& sharedObjectDUZ() const { return store; }
    const Quality& quality() const { return *qualitySetting; }
    GameBorder& border() const { return *gameBorder; }
    ModuleHost& modules() const { return *moduleHost; }
    LevelRobot& robot() const { return *levelRobot; }

    /// Makes the control bar if there is none yet; until then `refreshGlobalControl` does nothing.
    void showGlobalControl();
    void refreshGlobalControl();
    /// Lying with the middle of its right end there, for a screen whose right edge is all taken; none: back in its
    /// usual place.
    void layGlobalControl(std::optional<Point> rightEnd);

    /// A log on the screen, for a device without a console. `log` does nothing until `initLog` is called.
    void initLog();
    void log(std::initializer_list<std::string_view> values);

    // common::Shell
    std::shared_ptr<common::Level> curLevel() const override { return flow.curLevel; }
    bool autoPlay() const override;
    void addFailedLevel() override;
    void submitSteamAchievement(const std::string& name, double value, bool isRank) override;
    void updateGameBorder(Stage& stage) override;
    void raiseOwnControls(Stage& stage) override;
    bool showsWandrel() const override { return flow.showsWandrel(); }

    // screens::MenuHost
    void loadVintaraGame(std::string_view path) override;
    void showMedalsMobile(DisplayObject* button) override;
    bool allowsMovingScenery() const override;
    bool smoothsScenery() const override;

    ScreenFlow flow{*this};

protected:
    void tearDown() override;

private:
    void handleAddedToStage();
    void openStore();
    void listenToStage();
    void handleEnterFrame();
    void trackWindow();
    void onKeyDown(KeyboardEvent& event);
    void onPause();
    void onResume();
    void sendGameQuality();

    std::shared_ptr<Store> store;
    /// Tells the player of the writes of `store` that other stores' saves make and the disk refuses.
    std::shared_ptr<const void> refusalsTold;
    std::optional<Quality> qualitySetting;
    std::shared_ptr<GameBorder> gameBorder;
    std::shared_ptr<ControlBar> globalControl;
    std::shared_ptr<ModuleHost> moduleHost;
    std::shared_ptr<AchievementRelay> achievements;
    std::shared_ptr<LevelRobot> levelRobot;
    std::shared_ptr<TextField> logField;
    bool mutedForBackground = false;
};

} // namespace ks::shell
