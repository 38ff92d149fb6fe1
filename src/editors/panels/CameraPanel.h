#pragma once

#include "editors/modules/StackedComponent.h"

namespace ks::editors {

/// The zoom and a minimap.
class CameraPanel : public ToolPanel {
public:
    CameraPanel(SceneEditor& editor, DisplayObjectContainer* parent) : ToolPanel(editor, parent, 2 * SPACING) {}

protected:
    void addChildren() override;
};

} // namespace ks::editors
