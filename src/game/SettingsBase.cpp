/*
 * Holds the sound and full-screen switches and passes their changes to the mixer and the stage. It
 * also builds one context menu on first use, with a map from caption to callback that decides what
 * a chosen item does.
 */
#include "game/SettingsBase.h"

#include "platform/audio/Mixer.h"
#include "platform/display/ContextMenu.h"

namespace ks::game {

void SettingsBase::setSound(bool on) {
    isMuted = !on;
    Mixer::current().setVolume(on ? 1 : 0);
}

bool SettingsBase::toggleSound() {
    // The old mute state serves as the new "on": muted gives setSound(true), and the result is
    // then false.
    setSound(isMuted);
    return isMuted;
}

bool SettingsBase::toggleFullScreen(Stage* stage, DisplayState fullState) {
    if (!stage)
        return false;
    // Decided by the stage's real state, so the toggle is right even when the stored flag is out
    // of date.
    isFullScreen = stage->displayState() != fullState;
    if (isFullScreen)
        stage->setFullScreenSourceRect(Rectangle{0, 0, Stage::WIDTH, Stage::HEIGHT});
    stage->setDisplayState(isFullScreen ? fullState : DisplayState::Normal);
    return isFullScreen;
}

void SettingsBase::initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions) {
    auto& items = giveMenuTo(target).items;
    for (const std::string_view caption : captions)
        items.push_back({.caption = std::string(caption), .enabled = false});
}

void SettingsBase::addContextMenuItem(InteractiveObject& target, const std::string& caption,
                                      const Callback<>& callback) {
    // The map is still empty for the first item, so only that one gets a separator. The callback
    // is looked up when the item is chosen, which lets a later call redirect it.
    giveMenuTo(target).items.push_back({.caption = caption,
                                        .separatorBefore = menuCallbacks.empty(),
                                        .onSelect = {this, [this, caption] { menuCallbacks.at(caption)(); }}});
    menuCallbacks[caption] = callback;
}

ContextMenu& SettingsBase::giveMenuTo(InteractiveObject& target) {
    if (!menu)
        menu = std::make_shared<ContextMenu>();
    target.setContextMenu(menu);
    return *menu;
}

} // namespace ks::game
