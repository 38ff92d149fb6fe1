#pragma once

#include "editors/EditorComponent.h"
#include "editors/Layout.h"

namespace ks::editors {

/// A tool panel or a property module. It stacks its visible children from the top down, each centred, and is as high
/// as they are. Unlike those of a box, its children hear the editor's notifications.
class StackedComponent : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    void draw() override;

protected:
    void init() override;
    /// Gives the height that the children take, not counting `except`.
    double stackChildren(const DisplayObject* except = nullptr);

    double vSpace = SPACING;
    double topMargin = 0;
};

/// What the side of the HUD shows for one tool. It keeps the height that it is given.
class ToolPanel : public StackedComponent {
public:
    ToolPanel(SceneEditor& editor, DisplayObjectContainer* parent, double spacing = SPACING);

    void draw() override;

protected:
    /// Takes the room below the other children.
    std::shared_ptr<Component> filler;
    /// Left free beside and below it.
    Point fillerMargin;
};

} // namespace ks::editors
