#pragma once

#include "editors/EditorComponent.h"

#include <vector>

namespace ks::inline platform {
class HBox;
class PushButton;
} // namespace ks::inline platform

namespace ks::editors {

/// A bar across the stage, with a row of controls on its left, in its middle and on its right.
class EditorHudBar : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    void draw() override;

protected:
    void addChildren() override;

    std::shared_ptr<HBox> left;
    std::shared_ptr<HBox> middle;
    std::shared_ptr<HBox> right;
};

/// The way out, the history and the tools.
class EditorHudTop : public EditorHudBar {
public:
    struct ToolButton {
        std::string_view tool;
        std::string_view icon;
    };

    /// The tools read from left to right.
    EditorHudTop(SceneEditor& editor, DisplayObjectContainer* parent, std::vector<ToolButton> tools);

    void onToolChange(std::string_view tool) override;
    void update() override;

protected:
    void addChildren() override;

private:
    void showHistory();

    std::vector<ToolButton> tools;
    /// Each is named after its tool.
    std::vector<std::shared_ptr<PushButton>> toolButtons;
    std::shared_ptr<PushButton> undoButton;
    std::shared_ptr<PushButton> redoButton;
};

/// A new scene, and the scene as text.
class EditorHudBottom : public EditorHudBar {
public:
    using EditorHudBar::EditorHudBar;

protected:
    void addChildren() override;
};

} // namespace ks::editors
