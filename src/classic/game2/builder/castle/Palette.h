#pragma once

#include "classic/game2/builder/controls/PieceGrid.h"
#include "classic/game2/builder/model/EditorBlock.h"

#include <memory>

namespace ks::classic::game2 {

class EditorPanel;
class EditorScrollBar;

/// The scrolling list of everything that can be placed, and the preview of its chosen entry. The castle panel owns it,
/// and destroys it with itself.
class Palette : public Object {
public:
    Palette(Editor& edit, EditorPanel& panel);

    /// At the pointer, but not yet out of the ground.
    CastleEntry pieceAtPointer() const;
    void showPreview(bool shown);

    /// An entry is about to be chosen by a click.
    Callback<> onClick;
    /// The scroll bar was pressed; the panel clears this at the release.
    bool isScrolling = false;

protected:
    void setUp() override;
    void tearDown() override;

private:
    void offer(char letter, std::size_t index, const CastleEntry& piece, std::string_view name);
    void selectShapeBtn(const std::string& button, const CastleEntry& piece);

    Editor& edit;
    EditorPanel& panel;
    PieceGrid grid;
    std::shared_ptr<EditorScrollBar> scrollBar;
    CastleEntry chosen;
    std::shared_ptr<EditorBlock> previewBlock;
};

} // namespace ks::classic::game2
