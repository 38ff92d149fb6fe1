#pragma once

#include "engine/dynamics/Entity.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <vector>

namespace ks::editors {

class SceneEditor;

/// The gestures of the selection tool: click, band, move and turn. A member of its editor.
class SelectionTool {
public:
    explicit SelectionTool(SceneEditor& editor) : editor(editor) {}

    /// Once a frame while the tool is in use.
    void update();
    /// The button went up after a press on the scene.
    void release();
    void endGesture();

    bool movingTargets() const { return gesture == Gesture::Move; }
    bool rotatingTargets() const { return gesture == Gesture::Rotate; }
    /// The band, from the press to the pointer, so its sides may be negative.
    const std::optional<Rectangle>& selectionRect() const { return band; }
    bool isIdle() const { return gesture == Gesture::None && !band; }

private:
    enum class Gesture { None, Move, Rotate };

    /// An entity as the gesture found it.
    struct Carried {
        engine::EntityPtr entity;
        Point position;
        double rotation;
    };

    void selectAlone(engine::Entity& entity);
    void selectBand();
    void begin(Gesture kind);
    void move();
    void rotate();

    SceneEditor& editor;
    Gesture gesture = Gesture::None;
    std::vector<Carried> carried;
    Point startPointer;
    Rectangle startBounds;
    std::optional<Rectangle> band;
};

} // namespace ks::editors
