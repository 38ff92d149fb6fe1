#pragma once

#include "ui/dialogs/MessageDialog.h"

namespace ks::ui {

/// A question with two buttons, each of which calls back at every click.
class YesNoDialog : public MessageDialog {
public:
    explicit YesNoDialog(DisplayObjectContainer* parent, double x = 0, double y = 0, std::string_view text = {},
                         Callback<> onYes = {}, Callback<> onNo = {})
        : MessageDialog(parent, x, y, text), _onYes(std::move(onYes)), _onNo(std::move(onNo)) {}

protected:
    void addChildren() override {
        MessageDialog::addChildren();
        addButton("YesBtn", _onYes);
        addButton("NoBtn", _onNo);
    }

private:
    Callback<> _onYes;
    Callback<> _onNo;
};

} // namespace ks::ui
