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
    void draw() override;

protected:
    void addChildren() override;

private:
    std::string _text;
    std::shared_ptr<Label> _label;
};

} // namespace ks::ui
