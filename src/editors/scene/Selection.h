#pragma once

#include "engine/dynamics/Entity.h"
#include "platform/core/Geometry.h"

#include <array>
#include <vector>

namespace ks::editors {

class SceneEditor;

/// The selected entities in the order of their selection, and all that can be done to them together. A member of its
/// editor, whose HUD it tells of every change.
class Selection {
public:
    using Entities = std::vector<engine::EntityPtr>;

    explicit Selection(SceneEditor& editor) : editor(editor) {}

    const Entities& targets() const { return selectedTargets; }
    bool empty() const { return selectedTargets.empty(); }
    bool contains(const engine::Entity* entity) const;
    /// The selected entity, if there is exactly one and it is a `T`.
    template <class T = engine::Entity>
    T* single() const {
        return selectedTargets.size() == 1 ? dynamic_cast<T*>(selectedTargets.front().get()) : nullptr;
    }

    void set(Entities entities);
    void clear() { set({}); }
    /// Selects those that are not selected, and drops those that are.
    void toggle(const Entities& entities);
    /// Physics may end an entity while it is selected.
    void dropDestroyed();

    void selectAll();
    // These two work only while the scene stands still.
    void deleteSelection();
    void duplicateSelection();

    // Edges are aligned with those of `bounds`.
    void alignHoriSelection(bool left = true) { align(&Point::x, left); }
    void alignVertSelection(bool top = true) { align(&Point::y, top); }
    // Positions are spaced evenly between the first and the last selected.
    void alignHoriSpaceSelection() { distribute(&Point::x); }
    void alignVertSpaceSelection() { distribute(&Point::y); }

    // Within each render layer. The saved order changes with it.
    void bringSelectedEntitiesToFront() { reorder(true); }
    void bringSelectedEntitiesToBack() { reorder(false); }

    bool mayRotate() const;
    /// The squares on the corners of `bounds` by which the selection is turned, as large on the screen at any zoom.
    std::array<Rectangle, 4> handles(double screenSide = HANDLE_SIDE) const;

    /// The box around the selection, which the HUD measures each frame. An empty selection keeps the last one.
    Rectangle bounds;

private:
    static constexpr double HANDLE_SIDE = 9;
    using Axis = double Point::*;

    void align(Axis axis, bool toStart);
    void distribute(Axis axis);
    void reorder(bool toFront);

    SceneEditor& editor;
    Entities selectedTargets;
};

} // namespace ks::editors
