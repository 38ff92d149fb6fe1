#pragma once

#include "engine/dynamics/Entity.h"
#include "platform/core/Geometry.h"

namespace ks::editors {

/// What a scene editor knows of the pointer and the modifier keys. "View" positions are in the world, the others on
/// the stage.
struct EditorInput {
    void trackKey(int keyCode, bool down);
    /// A held pointer starts to drag once it has moved a little.
    void trackDrag();
    /// The rest of this press then does nothing to the scene.
    void forgetPress();

    Point mousePos;
    Point mouseViewPos;
    bool rolledOverHud = false;
    engine::WeakRef<engine::Entity> rolledOverTarget;
    bool overTransformCorner = false;

    bool mouseDown = false;
    /// The button is held, and went down over the scene.
    bool mouseDownInViewRect = false;
    bool mouseDragging = false;
    Point mouseDownPos;
    Point mouseDownViewPos;
    Point mouseDownCameraPos;
    engine::WeakRef<engine::Entity> mouseDownTarget;

    bool spacebarDown = false;
    bool ctrlDown = false;
    bool shiftDown = false;
};

} // namespace ks::editors
