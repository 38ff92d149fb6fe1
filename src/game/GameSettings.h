#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace ks::inline platform {
class InteractiveObject;
class MovieClip;
class Stage;
class Store;
} // namespace ks::inline platform

namespace ks::game {

/// The device, display and sound settings of the shell and of Keepsmash Wandrel. Its state belongs to the current
/// `Runtime`. A classic game uses the `ClassicSettings` of its context instead.
class GameSettings {
public:
    /// The desktop window, as the shell measures it every frame.
    struct Window {
        int innerWidth = 0;
        int innerHeight = 0;
        int nativeWindowWidth = 0;
        int nativeWindowHeight = 0;
        /// At the shell's last layout.
        int nativeWindowWidthOld = 0;
        int nativeWindowHeightOld = 0;
        /// The width beyond a stage that is fitted to the window's height.
        int borderWid = 0;
        /// What the title bar and frame take from the height.
        int chromeHeight = 28;
    };

    /// What `isMobile` found. Clearing `isMobileSet` makes it look again.
    struct Device {
        bool isMobileSet = false;
        bool isMobileValue = false;
        bool isMobileIOS = false;
        bool isMobileAndroid = false;
    };

    static constexpr unsigned LAST_FRAME = 4294967295;

    static Window& window();
    static Device& device();
    static bool isMobile();
    static bool isMobileIOS() { return isMobile() && device().isMobileIOS; }
    static bool isMobileAndroid() { return isMobile() && device().isMobileAndroid; }

    /// The quality in force is the shell's: "HIGH", "MED" or "LOW" under the key "QUALITY" of this store.
    static void setShellStore(std::shared_ptr<Store> store);
    static const std::string& quality();
    /// These apply the shell's quality and do not advance it; `refreshQuality` does so on Android only.
    static std::string toggleQuality(Stage* stage);
    static void setQuality(Stage* stage) { toggleQuality(stage); }
    static void refreshQuality(Stage* stage);

    /// See `SettingsBase` for these.
    static bool muted();
    static bool toggleSound();
    static void setSound(bool on);
    static bool fullscreen();
    static bool toggleFullScreen(Stage* stage);
    static void turnOffContextMenu(InteractiveObject& target) { initContextMenu(target, {}); }
    static void initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions);
    static void addContextMenuItem(InteractiveObject& target, const std::string& caption,
                                   const Callback<>& callback = {});

    /// Registers frames of a clip with `Cursors`, unless the device has no cursor. They are cut to a square of at
    /// most 32 from the clip's origin. Throws `RangeError` when the first frame lies after the last.
    static void addCursor(const std::string& name, MovieClip& clip, unsigned startFrame = 1,
                          unsigned endFrame = LAST_FRAME, double frameRate = 30, Point hotSpot = {},
                          bool selectNow = false);
};

} // namespace ks::game
