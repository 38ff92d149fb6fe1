/*
 * Declares the HUD that MapEditor::init creates, which differs from EditorHud only in the three
 * overrides below.
 */
#pragma once

#include "editors/hud/EditorHud.h"

namespace ks::editors {

/// The map editor's HUD.
class MapEditorHud : public EditorHud {
public:
    using EditorHud::EditorHud;

protected:
    std::shared_ptr<EditorHudTop> createTop() override;
    std::shared_ptr<EditorHudSide> createSide() override;
    Graphics& overlay() const override;
};

} // namespace ks::editors
