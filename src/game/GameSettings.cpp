/*
 * Gives static access to one ShellSettings object, which state() fetches for each call. Sound,
 * full screen and the context menu are handed to its SettingsBase part, while the window, device
 * and quality values are kept beside it. Device detection runs once and is then remembered, and
 * the quality is read afresh from the shell's store whenever it is applied to a stage. The cursor
 * code keeps nothing here: it renders clip frames to bitmaps and passes them on.
 */
#include "game/GameSettings.h"

#include "game/SettingsBase.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/host/Cursors.h"
#include "platform/library/MovieClip.h"
#include "platform/store/Store.h"
#include "utils/StringUtil.h"

#include <algorithm>

namespace ks::game {
namespace {

constexpr int LARGEST_CURSOR = 32;

struct ShellSettings : SettingsBase {
    GameSettings::Window window;
    GameSettings::Device device;
    // Null until setShellStore is called; toggleQuality then leaves both the stage and the quality
    // untouched.
    std::shared_ptr<Store> store;
    std::string quality = "high";
};

ShellSettings& state() {
    return service<ShellSettings>();
}

} // namespace

GameSettings::Window& GameSettings::window() {
    return state().window;
}

GameSettings::Device& GameSettings::device() {
    return state().device;
}

bool GameSettings::isMobile() {
    Device& found = device();
    // The flag is set before the search, so a device that matches no word is remembered as not
    // mobile and is not searched again.
    if (std::exchange(found.isMobileSet, true))
        return found.isMobileValue;
    const DeviceProfile& profile = Runtime::current().device;
    // Lower case makes the search ignore case: an os of "Android" is found by "android". The Apple
    // words are tried first, so a text with both kinds counts as iOS.
    const std::string description = utils::StringUtil::toLowerCase(profile.os + " " + profile.manufacturer);
    const auto names = [&](const char* word) { return description.find(word) != std::string::npos; };
    if (names("iphone") || names("ipad"))
        found.isMobileValue = found.isMobileIOS = true;
    else if (names("android"))
        found.isMobileValue = found.isMobileAndroid = true;
    return found.isMobileValue;
}

void GameSettings::setShellStore(std::shared_ptr<Store> store) {
    state().store = std::move(store);
}

const std::string& GameSettings::quality() {
    return state().quality;
}

std::string GameSettings::toggleQuality(Stage* stage) {
    if (stage && state().store) {
        // Read on each call, so a choice the shell has stored since is picked up. This also
        // replaces the initial "high", which the comparison with "HIGH" would not match.
        state().quality = state().store->data()["QUALITY"].textOr("HIGH");
        // As on the control bar, "MED" differs from "LOW" only in its frame rate.
        stage->setQuality(quality() == "HIGH" ? StageQuality::High : StageQuality::Low);
    }
    return quality();
}

void GameSettings::refreshQuality(Stage* stage) {
    // Reads the flag without starting detection, so isMobile must have run before this can act.
    if (device().isMobileAndroid)
        setQuality(stage);
}

bool GameSettings::muted() {
    return state().muted();
}

bool GameSettings::toggleSound() {
    return state().toggleSound();
}

void GameSettings::setSound(bool on) {
    state().setSound(on);
}

bool GameSettings::fullscreen() {
    return state().fullscreen();
}

bool GameSettings::toggleFullScreen(Stage* stage) {
    return state().toggleFullScreen(stage, DisplayState::FullScreenInteractive);
}

void GameSettings::initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions) {
    state().initContextMenu(target, captions);
}

void GameSettings::addContextMenuItem(InteractiveObject& target, const std::string& caption,
                                      const Callback<>& callback) {
    state().addContextMenuItem(target, caption, callback);
}

void GameSettings::addCursor(const std::string& name, MovieClip& clip, unsigned startFrame, unsigned endFrame,
                             double frameRate, Point hotSpot, bool selectNow) {
    // Checked before the cursor test, so a reversed range throws on every device.
    if (startFrame > endFrame)
        throw RangeError("startFrame is larger than or endFrame.");
    if (!Runtime::current().device.hasCursor)
        return;

    // The longer side sets the square: 20 by 12 gives 20, 100 by 40 is held to 32, and an empty
    // clip still gets 1, so the bitmap has a size.
    const int side = std::clamp(toInt32(roundHalfUp(std::max(clip.width(), clip.height()))), 1, LARGEST_CURSOR);
    // With the default LAST_FRAME, a clip of 12 frames ends at 12. A start of 20 is then drawn
    // back to 12 as well, which gives one picture instead of none.
    const unsigned last = std::min(endFrame, static_cast<unsigned>(clip.totalFrames()));
    CursorPictures pictures{.frameRate = frameRate, .hotSpot = hotSpot};
    for (unsigned frame = std::min(startFrame, last); frame <= last; ++frame) {
        clip.gotoAndStop(static_cast<int>(frame));
        pictures.frames.push_back(std::make_shared<BitmapData>(side, side, true, 0));
        pictures.frames.back()->draw(clip);
    }
    Cursors::current().add(name, std::move(pictures));
    if (selectNow)
        Cursors::current().select(name);
}

} // namespace ks::game
