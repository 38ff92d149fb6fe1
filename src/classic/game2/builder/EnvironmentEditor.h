#pragma once

#include "classic/game2/builder/EditorPanel.h"

#include <memory>

namespace ks::inline platform {
class Slider;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// The panel that chooses the ground's texture, the scenery, the weather and the time of day. It keeps nothing of its
/// own: every control shows what the castle holds.
class EnvironmentEditor : public EditorPanel {
public:
    explicit EnvironmentEditor(Editor& edit) : EditorPanel(edit, "EnvironmentEditor") {}

    void init() override;
    void handleDizeroCodeImport() override { showLayers(); }
    void update() override;

private:
    void choose(std::string_view code);
    void toggleWeather(std::string_view code);
    void showLayers();

    std::shared_ptr<Slider> timeOfDay;
};

} // namespace ks::classic::game2
