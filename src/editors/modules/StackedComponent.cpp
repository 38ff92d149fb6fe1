/*
 * Lays out a column of controls: stackChildren places them and returns their height, which
 * StackedComponent takes as its own, while ToolPanel keeps its height and gives the rest to the
 * filler.
 */
#include "editors/modules/StackedComponent.h"

namespace ks::editors {

void StackedComponent::init() {
    setWidth(SIDE_WIDTH);
    EditorComponent::init();
}

void StackedComponent::draw() {
    setHeight(stackChildren());
}

double StackedComponent::stackChildren(const DisplayObject* except) {
    double top = topMargin;
    for (const auto& child : children()) {
        auto* control = dynamic_cast<Component*>(child.get());
        if (!control || !control->visible() || control == except)
            continue;
        // Validating first brings the control's size up to date before it is used for centring and
        // for the next position.
        control->validate();
        control->move((width() - control->width()) / 2, top);
        control->addEventListener(Event::RESIZE, {this, &Component::invalidate});
        top += control->height() + vSpace;
    }
    // Takes off the gap after the last child: heights of 20 and 30 with a gap of 5 and no margin
    // bring top to 60 and give 55. With no children the result is held at 0.
    return std::max(top - vSpace, 0.0);
}

ToolPanel::ToolPanel(SceneEditor& editor, DisplayObjectContainer* parent, double spacing)
    : StackedComponent(editor, parent) {
    topMargin = vSpace = spacing;
}

void ToolPanel::draw() {
    // Puts back the gap that stackChildren took off, so the filler keeps its distance from the
    // control above it.
    const double top = stackChildren(filler.get()) + vSpace;
    if (!filler)
        return;
    filler->move(fillerMargin.x, top);
    filler->setSize(width() - 2 * fillerMargin.x, height() - filler->y() - fillerMargin.y);
}

} // namespace ks::editors
