#pragma once

#include "platform/display/Graphics.h"

namespace ks::editors {

class SceneEditor;

/// The outlines, the centre and the rotation handles of the editor's selection, in world coordinates.
void drawSelectionMarks(Graphics& graphics, const SceneEditor& editor);
/// Its sides may be negative.
void drawBand(Graphics& graphics, const Rectangle& band);

} // namespace ks::editors
