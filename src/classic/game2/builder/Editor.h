#pragma once

#include "classic/game2/Screen.h"
#include "classic/game2/builder/BuilderMemory.h"
#include "classic/game2/builder/controls/EditorCursor.h"
#include "classic/game2/builder/model/EditedCastle.h"
#include "classic/game2/builder/model/WorkArea.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ks::inline platform {
struct GameShareReply;
}

namespace ks::classic::game2 {

class EditorCommands;
class EditorPanel;
class Popups;
class ToolTip;

/// The builder screen: one castle in a work area, the global bar, and one of three tool panels. It routes the input,
/// moves the camera, and offers the panels their toolkit.
class Editor : public Screen {
public:
    Editor(std::shared_ptr<GameContext> context, BuilderMemory& memory);

    /// An empty code starts a new castle.
    void init(Popups& popups, std::string name = {}, std::string_view code = {},
              const std::vector<std::string>& savedDizeros = {});
    void update() override;
    /// The root's answer to a share.
    void showSubmitResponse(const GameShareReply& reply);

    /// Replaces the castle. For a text that is no castle code, or one of more entries than `mostPieces`, it shows a
    /// message instead.
    void importCode(std::string name, std::string_view code,
                    std::size_t mostPieces = std::numeric_limits<std::size_t>::max());
    /// The message for a text that is no castle code.
    void refuseCode();

    EditedCastle& castle() { return *edited; }
    WorkArea& workArea() { return *area; }
    EditorCursor& editorCursor() const { return *pointer; }

    void addButtonRollOver(const std::shared_ptr<DisplayObject>& button, std::string_view text);
    /// A new layer over the work area, in the screen's coordinates. Its user destroys it.
    std::shared_ptr<Sprite> addLayer();
    bool mouseIsWithinEditArea() const { return WorkArea::editingScreenArea.contains(mouse()); }
    Point worldMouse() const { return area->world->mouse(); }
    Point worldToScreen(Point point) const { return globalToLocal(area->world->localToGlobal(point)); }
    Point screenToWorld(Point point) const { return area->world->globalToLocal(localToGlobal(point)); }

    /// The view is being panned.
    bool cameraMoving() const { return panning; }
    /// Keeps the present press from turning into a pan.
    void forbidPan() { mouseDown = spacebarDown = false; }

    BuilderMemory& memory;

protected:
    void tearDown() override;

private:
    void wireGlobalBar();
    void setCurEditor(PanelKind kind);
    void zoomBy(int steps);
    void updateGlobalUI();
    void updatePan();

    void onKeyDown(const KeyboardEvent& event);
    void onKeyUp(const KeyboardEvent& event);
    void onMouseDown(const MouseEvent& event);
    void onMouseUp();

    Popups* popups = nullptr; ///< outlives every screen
    std::optional<WorkArea> area;
    std::optional<EditedCastle> edited;
    std::shared_ptr<EditorCommands> commands;
    std::shared_ptr<EditorPanel> curEditor;
    std::shared_ptr<EditorCursor> pointer;
    std::shared_ptr<ToolTip> toolTip;
    std::vector<std::pair<int, Callback<>>> shortcuts;

    bool mouseDown = false, spacebarDown = false, panning = false;
    /// The camera's centre plus the pointer, at the last press.
    Point blockCamOffset;
    unsigned frameCount = 0;
};

} // namespace ks::classic::game2
