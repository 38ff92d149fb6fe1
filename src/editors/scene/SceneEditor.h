#pragma once

#include "editors/Editor.h"
#include "editors/Tools.h"
#include "editors/scene/EditorInput.h"
#include "editors/scene/EditorMemory.h"
#include "editors/scene/Preview.h"
#include "editors/scene/Selection.h"
#include "editors/scene/SelectionTool.h"
#include "engine/StageKernel.h"
#include "engine/views/BoundedCamera.h"
#include "engine/views/LayeredView.h"
#include "platform/widgets/Range.h"

#include <span>

namespace ks::inline platform {
class KeyboardEvent;
}

namespace ks::editors {

class EditorDialogBox;
class EditorHud;

/// What the castle editor and the map editor have in common: a paused kernel with a view, a HUD around it, the tools'
/// input, a history of snapshots, modal dialog boxes and the exchange of the scene as text.
/// SceneEditor.cpp holds its life and its scene, SceneEditorInput.cpp its input and camera, and SceneEditorDialogs.cpp
/// its dialog boxes.
class SceneEditor : public Editor {
public:
    ~SceneEditor() override;

    void update() override;
    void changeTool(std::string_view tool) override;
    /// Sends `GameEvent::EXIT`, upon which the shell destroys the editor.
    void leave();
    /// Asks first, and then sends `GameEvent::NEW`.
    virtual void newScene() = 0;

    // The scene.
    engine::EntityManager& entities() const { return *kernel->entityManager; }
    /// The topmost under a point of the world, or null.
    engine::EntityPtr getEntityAt(Point point) const;
    /// An entity that is not yet added, with the saved values of another.
    engine::EntityPtr createLike(const engine::Entity& source, std::string_view classname, std::string_view targetname);
    /// Passes over one that is not in the scene.
    void removeEntity(engine::Entity* entity);
    /// To the grid while that is on and the scene stands still, and else to whole units.
    Point snap(Point point) const;
    /// How far a box must move to lie within the building area.
    Point pushIntoArea(const Rectangle& box) const;

    /// The entity that sets the scene: a castle's environment, a map's background. Null for none.
    virtual const engine::Entity* backdrop() const = 0;
    virtual void setBackdrop(std::string_view classname, std::string_view targetname) = 0;
    /// Where pieces must stay, if anywhere.
    virtual std::optional<Rectangle> buildArea() const { return std::nullopt; }
    virtual Rectangle boundsOf(const engine::Entity& entity) const;
    virtual bool mayRotate(const engine::Entity& entity) const;
    bool isPickable(const engine::Entity& entity) const;
    virtual Selection::Entities everythingSelectable() const = 0;

    // History.
    engine::BundlePtr snapshot() const;
    void addUndoState();
    void undo();
    void redo();
    /// Replaces the scene by one from outside. One that cannot be used changes nothing, and gives false.
    bool tryRestore(const engine::Bundle& scene);

    // Input and camera.
    bool hudHasFocus() const;
    /// For whatever changes the selection behind a held button.
    void cancelGesture();
    engine::BoundedCamera& camera() const { return view->boundedCamera(); }
    Point viewCentre() const { return camera().viewPort().toRectangle().centre(); }
    // These two also centre the selection.
    void zoomIn();
    void zoomOut();
    /// Passes over NaN.
    void setZoom(double zoom);

    // Dialog boxes. There is one at a time, and while it is up the editor stands still.
    void showDialogBox(std::shared_ptr<EditorDialogBox> dialog);
    void closeDialogBox();
    /// `closeDialogBox`, to hand to a dialog box.
    Callback<> closer() { return {this, &SceneEditor::closeDialogBox}; }
    void showOKDialogBox(std::string title, std::string text, Callback<> onOk = {});
    void showYesNoDialogBox(std::string title, std::string text, Callback<> onYes = {}, Callback<> onNo = {});
    void showExport();
    void showImport();

    std::shared_ptr<engine::StageKernel> kernel;
    std::shared_ptr<engine::LayeredView> view;
    std::shared_ptr<EditorHud> hud;
    std::shared_ptr<EditorDialogBox> dialogBox;

    EditorSettings settings;
    EditorInput input;
    History history;
    Selection selection{*this};
    SelectionTool selectionTool{*this};
    Preview preview{*this};

protected:
    static constexpr int STEPS_PER_SECOND = 15;
    /// For a typed zoom, in either editor.
    static constexpr Range ZOOM_LIMITS{0.5, 2};

    struct Traits {
        /// Every entity of the scene is of one of these classes, or of one derived from them.
        std::span<const std::string_view> sceneClasses;
        /// Entities of exactly this class cannot be picked.
        std::string_view sceneryClass;
        Range steppedZoomLimits;
        /// Whether the letters for select all, duplicate, undo and redo need Control.
        bool shortcutsNeedControl;
        /// What the player calls the scene: "castle" or "map".
        std::string_view sceneName;
        /// The most entities that a pasted scene may hold, and the longest text that the import and export boxes take.
        std::size_t mostImportedEntities;
        std::size_t longestImportedText;
    };

    SceneEditor(Traits traits, EditorMemory& memory);
    void tearDown() override;

    // The set-up, in this order.
    void prepareKernel();
    /// False when no earlier editor left a viewpoint.
    bool recallCamera();
    void startEditing(std::shared_ptr<EditorHud> newHud, std::string_view firstTool);
    /// Leaves the kernel and the view, but nothing in them, and nothing that works.
    void stopEditing();

    /// Null gives a new scene.
    void restoreFromSaveData(const engine::Bundle* scene);
    /// Why a scene cannot be edited here, or nothing. It makes no entities, since some register themselves.
    virtual std::optional<std::string> faultOf(const engine::Bundle& scene) const;
    static bool holdsClass(const engine::Bundle& scene, std::string_view classname);
    /// Completes a scene that was just restored, or is empty, and fits the view to it.
    virtual void adoptScene() = 0;

    virtual void render();
    virtual void handleToolKey(int /*keyCode*/) {}
    void confirmNewScene(std::string question);

private:
    bool isListening() const;
    bool isPlacing() const;
    bool isSelecting() const;
    bool isOverHud(Point stagePoint) const;
    void listenToStage();
    void handleMouseDown();
    void handleMouseUp();
    void handleKeyDown(KeyboardEvent& event);
    void handleKeyUp(KeyboardEvent& event);
    void handleShortcut(int keyCode);
    void trackPointer();
    void panCamera();
    void stepZoom(double step);
    void travel(const History::Stack& stack, engine::BundlePtr (History::*trade)(engine::BundlePtr));
    void handleImportLoadClick();
    void refuseLongPaste();
    void remember();

    Traits traits;
    std::shared_ptr<EditorMemory> memory;
};

inline Point positionOf(const engine::Entity& entity) {
    return {entity.x, entity.y};
}

} // namespace ks::editors
