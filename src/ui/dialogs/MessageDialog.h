#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ks::inline platform {
class Label;
}

namespace ks::ui {

/// A dialog whose back is just tall enough for one centred message.
class MessageDialog : public ButtonDialog {
public:
    MessageDialog(DisplayObjectContainer* parent, double x, double y, std::string_view text)
        : ButtonDialog(parent, x, y), _text(text) {}

    const std::string& text() const { return _text; }
    /// Sets the text smaller where it would make the dialog taller than the stage.
    void draw() override;
    /// How far the back and the buttons reach down, as `draw` left them.
    double extent() const { return _extent; }

protected:
    void addChildren() override;

private:
    std::string _text;
    std::shared_ptr<Label> _label;
    double _extent = 0;
};

} // namespace ks::ui
