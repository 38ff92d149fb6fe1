#pragma once

#include "classic/game2/builder/EditorPanel.h"
#include "classic/game2/builder/castle/Selection.h"

#include <memory>

namespace ks::classic::game2 {

class Palette;
class TransformHandles;

/// The castle panel. Its place tool adds pieces and its transform tool reshapes them; both select and drag.
class DizeroEditor : public EditorPanel {
public:
    explicit DizeroEditor(Editor& edit);

    void init() override;
    void handleKeyDown(const KeyboardEvent& event) override;
    void handleKeyUp(const KeyboardEvent& event) override;
    void handleMouseDown() override;
    void handleMouseUp() override;
    void cancelPress() override;
    void handleCameraMove() override;
    void handleCameraZoom() override;
    void handleBlockAdded(EditorBlock& block) override;
    void handleDizeroCodeImport() override { selection.removeAllSelections(); }
    void update() override;

protected:
    void tearDown() override;

private:
    enum class Tool { Place, Transform };

    /// What the present press has become.
    struct Press {
        /// On the screen.
        Point mouseDownPos;
        /// It began on empty ground, so a drag draws a box.
        bool multiSelect = false;
        bool dragging = false, moving = false;
    };

    void wireTools();
    void wireModifiers();
    void setTool(Tool next);
    void showGridSettings();
    void duplicate() { modifiedBlock |= selection.duplicateSelectedBlocks(); }
    void deleteSelected() { selection.deleteSelectedBlocks(); }

    void handleBlockMouseDown(const MouseEvent& event);
    void findOverBlock();
    bool canPlaceBlock() const;
    void updateToolBlockPlace();
    void updateToolBlockTransform();
    /// Draws the box or drags the selection, once the pointer's squared travel on the screen exceeds the slack.
    void followPress(double slack);
    void showReadouts();

    Selection selection;
    std::shared_ptr<Palette> palette;
    std::shared_ptr<TransformHandles> handles;
    std::shared_ptr<Sprite> drawArea;

    Tool toolState = Tool::Place;
    std::optional<Press> press;
    /// The pointer is over a loose piece.
    bool overBlock = false;
    /// The gesture has changed pieces or drawn a box, so its release on empty ground keeps the selection.
    bool modifiedBlock = false;
    bool shiftDown = false;
    unsigned frameCount = 0;
};

} // namespace ks::classic::game2
