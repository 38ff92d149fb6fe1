#pragma once

#include "editors/hud/EditorHud.h"
#include "editors/hud/EditorHudBars.h"

namespace ks::editors {

/// The castle editor's HUD, which also draws the line of the ground.
class LevelEditorHud : public EditorHud {
public:
    using EditorHud::EditorHud;

    void update() override;

protected:
    std::shared_ptr<EditorHudTop> createTop() override;
    std::shared_ptr<EditorHudSide> createSide() override;
    Graphics& overlay() const override;
    Rectangle measureSelection() const override;
};

/// Adds SETTLE and PLAY. While the castle settles, only SETTLE can be used.
class LevelEditorHudTop : public EditorHudTop {
public:
    LevelEditorHudTop(SceneEditor& editor, DisplayObjectContainer* parent);

    void update() override;

protected:
    void addChildren() override;

private:
    std::shared_ptr<PushButton> settleButton;
    std::shared_ptr<PushButton> playButton;
};

} // namespace ks::editors
