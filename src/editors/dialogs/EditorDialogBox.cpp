/*
 * Wraps a window in an editor component and gives derived dialog boxes their shared geometry and
 * their confirming question. The constructor sizes the window and addChildren() copies that size
 * to the component; from then on draw() passes the component's size back to the window. A derived
 * box divides room() with placeFooter() and fill(). The question raised by confirm() is destroyed
 * on an answer or in tearDown().
 */
#include "editors/dialogs/EditorDialogBox.h"

#include "editors/Layout.h"
#include "editors/dialogs/MessageDialogBoxes.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

EditorDialogBox::EditorDialogBox(SceneEditor& editor, std::string title, Point size, Callback<> onClose)
    : EditorComponent(editor, &editor), window(make<Window>(nullptr, 0, 0, std::move(title))) {
    window->setSize(size.x, size.y);
    window->setHasCloseButton(static_cast<bool>(onClose));
    window->addEventListener(Event::CLOSE, onClose);
}

void EditorDialogBox::addChildren() {
    addChild(window);
    setSize(window->width(), window->height());
}

void EditorDialogBox::tearDown() {
    destroyAndReset(question);
    EditorComponent::tearDown();
}

void EditorDialogBox::draw() {
    window->setSize(width(), height());
}

void EditorDialogBox::centreOn(Point centre) {
    // Layout may still change the size, as a message box does to fit its text, so it is settled
    // before half of it is subtracted.
    validate();
    move(centre.x - width() / 2, centre.y - height() / 2);
}

Rectangle EditorDialogBox::room() const {
    return Rectangle{0, 0, width(), height() - Window::TITLE_BAR_HEIGHT}.inflated(-SPACING, -SPACING);
}

Rectangle EditorDialogBox::placeFooter(Component& footer) const {
    Rectangle area = room();
    footer.validate();
    footer.move(area.centre().x - footer.width() / 2, area.bottom() - footer.height());
    area.height -= footer.height() + SPACING;
    return area;
}

void EditorDialogBox::fill(Component& control, const Rectangle& area) {
    control.move(area.x, area.y);
    control.setSize(area.width, area.height);
}

void EditorDialogBox::confirm(std::string text, Callback<> onYes) {
    const auto dismiss = [this] {
        destroyAndReset(question);
        setEnabled(true);
    };
    const auto accept = [dismiss, onYes] {
        // The question is gone and this box takes input again before onYes runs.
        dismiss();
        onYes();
    };
    setEnabled(false);
    question = make<YesNoDialogBox>(*editor, YesNoDialogBox::ARE_YOU_SURE, std::move(text), Callback<>{this, accept},
                                    Callback<>{this, dismiss});
    question->centreOn(position() + Point{width(), height()} / 2);
}

} // namespace ks::editors
