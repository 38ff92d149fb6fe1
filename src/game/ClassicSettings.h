#pragma once

#include "game/SettingsBase.h"

namespace ks::game {

/// The settings of one classic edition, owned by its context.
class ClassicSettings : public SettingsBase {
public:
    /// All editions but the first record the result of `toggleQuality`.
    explicit ClassicSettings(bool recordsQuality = true) : recordsQuality(recordsQuality) {}

    /// "high", "medium" or "low".
    const std::string& quality() const { return recordedQuality; }
    /// The name after that of the stage's quality, which only the shell changes. Empty without a stage.
    std::string toggleQuality(const Stage* stage);

    bool toggleFullScreen(Stage* stage) { return SettingsBase::toggleFullScreen(stage, DisplayState::FullScreen); }

    /// By the name of the system alone, where a desktop's name wins. The context menu is for desktops only.
    static bool isMobile();
    void turnOffContextMenu(InteractiveObject& target) { initContextMenu(target, {}); }
    void initContextMenu(InteractiveObject& target, std::initializer_list<std::string_view> captions);
    void addContextMenuItem(InteractiveObject& target, const std::string& caption, const Callback<>& callback = {});

private:
    bool recordsQuality;
    std::string recordedQuality = "high";
};

} // namespace ks::game
