/*
 * Fills the camera panel with a zoom control, the camera bounds module and a hint, stacked in the
 * order they are made.
 */
#include "editors/panels/CameraPanel.h"

#include "editors/Controls.h"
#include "editors/modules/CameraBoundsModule.h"
#include "editors/modules/ZoomModule.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

void CameraPanel::addChildren() {
    make<ZoomModule>(*editor, this);
    make<CameraBoundsModule>(*editor, this);
    addHint(this, "Hold the left mouse button and drag to move the camera.");
}

} // namespace ks::editors
