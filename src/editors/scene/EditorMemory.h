#pragma once

#include "editors/scene/History.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace ks::editors {

struct EditorSettings {
    /// Whether positions snap to the grid.
    bool gridOn = true;
    bool showGrid = true;
    /// In world units.
    double gridSize = 5;
    // Only the castle editor draws these.
    bool showShapes = false;
    bool showBounds = false;
};

/// What an editor leaves for the next of its kind, across a test play or a new scene. Each kind has one as a service.
struct EditorMemory : Object {
    struct Viewpoint {
        Point centre;
        double zoom;
    };

    std::optional<Viewpoint> savedCamera;
    /// Empty for none.
    std::string savedTool;
    EditorSettings savedSettings;
    History savedHistory;
};

} // namespace ks::editors
