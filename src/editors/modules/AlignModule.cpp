/*
 * Builds two rows of icon buttons, one for edges and one for spacing, whose clicks go straight to
 * the editor's selection. The module keeps no state, and the selection does all the moving.
 */
#include "editors/modules/AlignModule.h"

#include "editors/Controls.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

namespace {
constexpr double GAP = 3;
}

void AlignModule::addChildren() {
    vSpace = GAP;
    addTitle(this, "ALIGN");

    const auto edges = addRow(this, GAP);
    // The flag picks the edge: true stands for left here and for top in the vertical pair, false
    // for right and bottom.
    addIconButton(edges.get(), "IconAlignLeft", {this, [this] { editor->selection.alignHoriSelection(true); }});
    addIconButton(edges.get(), "IconAlignRight", {this, [this] { editor->selection.alignHoriSelection(false); }});
    addIconButton(edges.get(), "IconAlignTop", {this, [this] { editor->selection.alignVertSelection(true); }});
    addIconButton(edges.get(), "IconAlignBottom", {this, [this] { editor->selection.alignVertSelection(false); }});

    const auto spaces = addRow(this, GAP);
    addIconButton(spaces.get(), "IconAlignVertSpace", {this, [this] { editor->selection.alignVertSpaceSelection(); }});
    addIconButton(spaces.get(), "IconAlignHoriSpace", {this, [this] { editor->selection.alignHoriSpaceSelection(); }});
}

} // namespace ks::editors
