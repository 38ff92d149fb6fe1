#pragma once

#include "classic/game2/builder/EditorPanel.h"
#include "classic/game2/builder/terrain/TerrainShaping.h"

#include <memory>

namespace ks::inline platform {
class Slider;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class FoundationTool;

/// The terrain panel: four brushes, the ready-made profiles and, where the edition has them, foundations.
class TerrainEditor : public EditorPanel {
public:
    explicit TerrainEditor(Editor& edit) : EditorPanel(edit, "TerrainEditor") {}

    void init() override;
    void handleKeyUp(const KeyboardEvent& event) override;
    void handleMouseDown() override { mouseDown = true; }
    void handleMouseUp() override;
    void cancelPress() override;
    void handleCameraZoom() override { resetToolGraphic(); }
    void update() override;

protected:
    void tearDown() override;

private:
    enum class Tool { Transform, Place };

    void wireProfiles();
    void wireFoundations();
    void applyProfile(const std::vector<double>& heights);
    void setTool(Tool next);
    void showTool();
    void setBrush(Brush next);
    void resetToolGraphic();

    std::shared_ptr<Slider> sizeSlider;
    std::shared_ptr<Sprite> drawArea;
    std::shared_ptr<MovieClip> toolGraphic;
    std::shared_ptr<FoundationTool> foundations;

    Tool toolState = Tool::Transform;
    Brush transformState = Brush::Raise;
    bool mouseDown = false;
    /// Off during a press that began on the slider or the scroll bar.
    bool canEdit = true;
    unsigned frameCount = 0;
};

} // namespace ks::classic::game2
