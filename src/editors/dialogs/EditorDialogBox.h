#pragma once

#include "editors/EditorComponent.h"
#include "platform/widgets/Window.h"

#include <string>

namespace ks::editors {

/// A window over an editor, which owns it. It shows from the moment it is made and never closes itself: its buttons
/// only call back. Not being part of the HUD, it hears none of the editor's notifications.
class EditorDialogBox : public EditorComponent {
public:
    /// With `onClose` the window has a close button.
    EditorDialogBox(SceneEditor& editor, std::string title, Point size, Callback<> onClose = {});

    const std::string& title() const { return window->title(); }
    void setTitle(std::string_view title) { window->setTitle(title); }

    void centreOn(Point centre);
    void draw() override;

protected:
    void addChildren() override;
    void tearDown() override;

    /// The window's content area less a margin.
    Rectangle room() const;
    /// Centres a control at the bottom of the room, and gives what is left above it.
    Rectangle placeFooter(Component& footer) const;
    static void fill(Component& control, const Rectangle& area);
    /// Raises a question over this dialog box, which takes no input until it is answered.
    void confirm(std::string text, Callback<> onYes);

    std::shared_ptr<Window> window;

private:
    std::shared_ptr<EditorDialogBox> question;
};

} // namespace ks::editors
