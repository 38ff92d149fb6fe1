#pragma once

#include "ui/dialogs/MessageDialog.h"

namespace ks::ui {

/// A message with one button, which calls back at every click.
class OKDialog : public MessageDialog {
public:
    explicit OKDialog(DisplayObjectContainer* parent, double x = 0, double y = 0, std::string_view text = {},
                      Callback<> onOk = {})
        : MessageDialog(parent, x, y, text), _onOk(std::move(onOk)) {}

protected:
    void addChildren() override {
        MessageDialog::addChildren();
        addButton("OKBtn", _onOk);
    }

private:
    Callback<> _onOk;
};

} // namespace ks::ui
