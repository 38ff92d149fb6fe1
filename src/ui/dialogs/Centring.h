#pragma once

#include "common/Global.h"
#include "platform/display/DisplayObject.h"

namespace ks::ui {

/// For a dialog whose origin is its top left corner, and whose parent lies at the stage's.
inline void centreOnStage(DisplayObject& dialog) {
    using common::Global;
    dialog.setPosition((Global::WIDTH() - dialog.width()) / 2, (Global::HEIGHT() - dialog.height()) / 2);
}

} // namespace ks::ui
