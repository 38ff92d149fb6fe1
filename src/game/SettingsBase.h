#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Stage.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ks::game {

/// The switches that the shell and each classic edition all have, each for itself: sound, full screen and a context
/// menu. `GameSettings` and `ClassicSettings` build on it.
class SettingsBase : public Object {
public:
    /// The sound button's state. Writing it sets the application's mixer to 0 or 1, and so do the sound engines:
    /// the last writer decides what is heard.
    bool muted() const { return isMuted; }
    void setSound(bool on);
    bool toggleSound();

    /// As last toggled; it does not follow the window.
    bool fullscreen() const { return isFullScreen; }
    /// Any other state than `fullState` counts as off. False without a stage.
    bool toggleFullScreen(Stage* stage, DisplayState fullState);

    /// Every target gets the same menu, and every call adds to it. Captions are lines that cannot be chosen.
    void initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions);
    /// Items with the same caption all call the callback given last.
    void addContextMenuItem(InteractiveObject& target, const std::string& caption, const Callback<>& callback);

private:
    ContextMenu& giveMenuTo(InteractiveObject& target);

    bool isMuted = false;
    bool isFullScreen = false;
    std::shared_ptr<ContextMenu> menu;
    std::map<std::string, Callback<>> menuCallbacks;
};

} // namespace ks::game
