#pragma once

#include "editors/EditorComponent.h"

namespace ks::editors {

/// A minimap: the camera's bounds, and in them what is in view. It takes no input.
class CameraBoundsModule : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    void update() override { draw(); }
    void draw() override;

protected:
    void addChildren() override;
};

} // namespace ks::editors
