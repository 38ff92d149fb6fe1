#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Signal.h"
#include "utils/StringCryptor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ks::inline platform {
class DisplayObject;
class OnlineService;
class Stage;
} // namespace ks::inline platform

namespace ks::engine {
class CloudStorageDevice2;
class LocalStorageDevice;
} // namespace ks::engine

namespace ks::common {

class Achievements;
class Analytics;
class Level;
class Levels;
class MapsData;
class Rank;
class Settings;
class Treasures;

/// The hub that every screen, entity and panel of Keepsmash Wandrel reaches by name. Its state belongs to the current
/// runtime and is made at first use. Plain state is given by reference, to read or assign:
/// `Global::playedMapIntro() = true`. An empty text stands for none.
class Global {
public:
    static constexpr std::string_view GAME_NAME = "Keepsmash Wandrel";
    static constexpr double BASE_WIDTH = 864;
    static constexpr double BASE_HEIGHT = 576;
    static constexpr Rectangle WORLD_BOUNDS{-2500, -5000, 5000, 5000};
    /// Where castles are built.
    static constexpr Rectangle DIZERO_BOUNDS{0, -1000, 1400, 1000};
    /// The names rank zooming out, so the minimum is the larger number.
    static constexpr double MIN_CAMERA_ZOOM = 1;
    static constexpr double MAX_CAMERA_ZOOM = 0.2;
    static constexpr unsigned MAX_BLOCKS = 500;
    static constexpr bool DETECT_RESIZING = true;
    static constexpr bool SOFTWARE_RENDER = false;
    static constexpr std::string_view LEVEL_GROUP_CAMPAIGN = "campaign";
    static constexpr std::string_view LEVEL_GROUP_FOREST = "forest";
    static constexpr std::string_view LEVEL_GROUP_VOLCANO = "volcano";
    static constexpr std::string_view STARTING_LEVEL_NAME = "grassland_0";
    static constexpr std::string_view DEFAULT_SEIGE_WEAPON = "Trebuchet";
    /// The entity classes of the siege weapons that a level can raise, and so that a slot can name.
    static constexpr std::array<std::string_view, 4> SIEGE_WEAPONS{"Trebuchet", "Catapult", "Ballista", "Cannon"};
    static constexpr std::string_view soundAssetsURL = "KPS3_SoundMusic.pack";

    // Start-up, in the order in which the shell calls them.
    /// Follows the stage's size and loads the local storage device.
    static bool init(Stage& stage);
    static void loadSettings();
    /// Fills the level and map tables.
    static void loadAssets();

    // The campaign's records.
    static Levels& levels() { return *state().levels; }
    static Treasures& treasures() { return *state().treasures; }
    static MapsData& mapsData() { return *state().mapsData; }
    static Rank& rank() { return *state().rank; }
    static Achievements& achievements() { return *state().achievements; }
    static Analytics& analytics() { return *state().analytics; }
    static Settings& settings() { return *state().settings; }

    // The stage.
    static Stage& stage();
    /// The stage's frame rate at `init`.
    static int frameRate() { return state().frameRate; }
    static double WIDTH();
    static double HEIGHT();
    static double contentScale();
    /// Set by the screen being shown, and called after every resize.
    static Callback<>& onResize() { return state().onResize; }
    /// The stage is scaled as a whole, so layouts need no scaling of their own.
    static double scaleToDPI(double value) { return value; }
    static double getDPIScale() { return 1; }
    /// The shell sets the frame rate itself, so these only mark where a screen would like another.
    static void overrideFrameRate(int /*framesPerSecond*/) {}
    static void revertFrameRate() {}
    static bool supportsGpuStage() { return true; }

    // The level being played.
    /// Multiplies every character's crush limit.
    static double& levelVizorFactor() { return state().levelVizorFactor; }
    /// Multiplies every block's break impulse.
    static double& levelImpulseFactor() { return state().levelImpulseFactor; }
    /// Called before each level: sets both factors to 1, and reports the rank's achievements if it has changed.
    static void setLevelVizorFactor(const Level* level = nullptr);

    // What one screen leaves for the next.
    static std::string& cutsceneToPlay() { return state().cutsceneToPlay; }
    static std::string& afterCutsceneState() { return state().afterCutsceneState; }
    static std::string& lastCompletedNode() { return state().lastCompletedNode; }
    /// The completed levels of the slot that was read last.
    static int& lastDeserialisedLength() { return state().lastDeserialisedLength; }

    // What a slot keeps beside the records.
    static std::string savedMapArea() { return state().progress.mapArea.value(); }
    static void setSavedMapArea(std::string_view area) { state().progress.mapArea.setValue(area); }
    /// -1 is none.
    static int& savedMapAreaColumn() { return state().progress.mapAreaColumn; }
    static std::string savedMapNode() { return state().progress.mapNode.value(); }
    static void setSavedMapNode(std::string_view tag) { state().progress.mapNode.setValue(tag); }
    /// The class name of the engine that every level creates.
    static std::string savedSiegeWeapon() { return state().progress.siegeWeapon.value(); }
    static void setSavedSiegeWeapon(std::string_view name) { state().progress.siegeWeapon.setValue(name); }
    /// Each maps a name to true once it has been shown.
    static engine::Bundle& tutorialsPlayed() { return state().progress.tutorials; }
    static engine::Bundle& cutscenesPlayed() { return state().progress.cutscenes; }
    static bool& playedStartLevel() { return state().progress.playedStartLevel; }
    static bool& playedMapIntro() { return state().progress.playedMapIntro; }

    // Storage. No shipped game has an online service or an online device.
    static std::shared_ptr<OnlineService>& vzi() { return state().vzi; }
    static const std::shared_ptr<engine::LocalStorageDevice>& localStorage() { return state().localStorage; }
    static std::shared_ptr<engine::CloudStorageDevice2>& cloudStorage() { return state().cloudStorage; }
    /// The open slot and the device that holds it.
    static std::shared_ptr<engine::LocalStorageDevice>& curStorageDevice() { return state().curStorageDevice; }
    static engine::BundlePtr& curSaveContainer() { return state().curSaveContainer; }
    /// The online device's container "global", where the editor keeps its castles.
    static engine::BundlePtr& globalSaveContainer() { return state().globalSaveContainer; }

    /// Forgets the open slot and starts a new game state. The settings and the devices stay.
    static void reset();
    /// Reads the open slot over the game state.
    static void load();
    /// Writes the open slot and syncs its device. A failure is logged and told to the player in a message.
    static void save(bool showIndicator = true);
    static bool saving();
    static void saveSettings();
    /// Told after every `saveSettings`, so that whatever shows a setting can show the one kept.
    static Signal<>& settingsSaved() { return state().settingsSaved; }

    /// Each starts from a new game state. A slot that does not exist yet is made and saved. One that holds what the
    /// game cannot read is neither read nor made anew: `openSlot` throws `Error`, and only deleting it lets it go.
    static void openSlot(std::shared_ptr<engine::LocalStorageDevice> device, int slot);
    static void deleteSlot(std::shared_ptr<engine::LocalStorageDevice> device, int slot);
    static std::string slotContainerName(int slot);

    // Overlays. While a dialog is shown or fading, showing another of its kind does nothing, but for the messages.
    /// A message, such as each message about saves, is modal: it lies above every screen, panel and tooltip on a
    /// dimmed stage, and nothing behind it hears the pointer. Its OK takes it away and then calls `onOk`. Messages
    /// take turns, with the classic games' notices about their saves too (`utils::MessageTurns`): one asked for while
    /// another is up waits until that one has gone, and one asked for while the king talks waits for his last line to
    /// end; a line asked for while a message is up waits until it has been answered and has gone. The same text with
    /// the same `onOk`, while it is up or waits, is the same message: each caller holds it by the id that it is given.
    using MessageId = std::uint64_t;
    static MessageId showOk(std::string_view text, const Callback<>& onOk = {});
    /// Lets go of that caller's hold only: once nobody holds it, the message is taken away, whether it is up or waits,
    /// and its `onOk` is not called.
    static void unshowOk(MessageId id);
    /// Until it has been answered, or taken away.
    static bool isMessagePending(MessageId id);
    /// The buttons of the question only call back; the caller closes it.
    static void showYesNo(std::string_view text, const Callback<>& onYes = {}, const Callback<>& onNo = {});
    static void unshowYesNo();
    /// Closes itself. `onClose` is called at the click, before the fade.
    static void showSettings(const Callback<>& onClose = {});
    /// The king speaks in a pose until a click anywhere. `onDone` is called once he has gone, however that comes, also
    /// when he is sent away while waiting for a message to be answered. Asked for while a line is up, it is ignored;
    /// while the line fades, it comes once his talk has ended, for the line that the end of that one asks for comes
    /// first.
    static void showCharacterSpeech(std::string_view text, std::string_view frameLabel = {},
                                    const Callback<>& onDone = {});
    static void unshowCharacterSpeech();
    /// Whether the settings or the king are up, or the king waits to speak. The level and the map then ignore input.
    static bool showingDialog();
    /// Whether a message, the question or the settings are up and wait for the player's answer.
    static bool awaitsAnswer();
    /// There is one tooltip, of either kind.
    static void showToolTip(std::string_view text, const DisplayObject& target, bool above = true);
    static void showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target,
                                   bool above = true);
    static void unshowToolTip();
    static void showLoading();
    static void unshowLoading();

    static std::string version();
    /// The local time, without padding: "7/3/2024 9:5".
    static std::string getDateFormatted();

    /// Loads the sound library `soundAssetsURL`, for a build that ships its sounds apart. Only the first call counts.
    static void loadSound(const Callback<>& onComplete = {}, const Callback<>& onError = {},
                          const Callback<>& onProgress = {});
    static void handleAchievementOutputCallback(const std::string& text);

private:
    struct Progress {
        utils::StringCryptor mapArea;
        int mapAreaColumn = -1;
        utils::StringCryptor mapNode;
        utils::StringCryptor siegeWeapon{DEFAULT_SEIGE_WEAPON};
        engine::Bundle tutorials;
        engine::Bundle cutscenes;
        bool playedStartLevel = false;
        bool playedMapIntro = false;
    };

    struct State {
        State();

        std::shared_ptr<Levels> levels;
        std::shared_ptr<Treasures> treasures;
        std::shared_ptr<MapsData> mapsData;
        std::shared_ptr<Rank> rank;
        std::shared_ptr<Achievements> achievements;
        std::shared_ptr<Analytics> analytics;
        std::shared_ptr<Settings> settings;

        int frameRate = 0;
        Callback<> onResize;
        Signal<> settingsSaved;
        double levelVizorFactor = 1;
        double levelImpulseFactor = 1;
        std::string cutsceneToPlay;
        std::string afterCutsceneState;
        std::string lastCompletedNode;
        int lastDeserialisedLength = 0;
        Progress progress;
        bool soundRequested = false;

        std::shared_ptr<OnlineService> vzi;
        std::shared_ptr<engine::LocalStorageDevice> localStorage;
        std::shared_ptr<engine::CloudStorageDevice2> cloudStorage;
        std::shared_ptr<engine::LocalStorageDevice> curStorageDevice;
        engine::BundlePtr curSaveContainer;
        engine::BundlePtr globalSaveContainer;
        engine::BundlePtr settingsContainer;
    };

    static State& state();
};

} // namespace ks::common
