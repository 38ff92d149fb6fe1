#pragma once

#include "classic/game2/builder/controls/PieceGrid.h"
#include "classic/game2/builder/model/EditorBlock.h"

#include <memory>

namespace ks::classic::game2 {

class EditorPanel;
class EditorScrollBar;

/// Lays and removes foundation tiles on a grid of their own size. The terrain panel owns it, and destroys it with
/// itself.
class FoundationTool : public Object {
public:
    FoundationTool(Editor& edit, EditorPanel& panel);

    /// Once a frame. `showsGhost` where a press would act, and `acts` during such a press.
    void updateToolPlace(bool showsGhost, bool acts);

protected:
    void setUp() override;
    void tearDown() override;

private:
    /// The empty code removes tiles.
    void selectShapeBtn(const std::string& button, std::string_view code);
    void fillCell(Point centre);

    Editor& edit;
    EditorPanel& panel;
    PieceGrid grid;
    std::shared_ptr<EditorScrollBar> scrollBar;
    /// None while tiles are removed.
    std::shared_ptr<EditorBlock> previewBlock;
};

} // namespace ks::classic::game2
