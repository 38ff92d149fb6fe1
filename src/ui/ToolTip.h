/*
 * Adds a text label to the common tooltip back. The string is kept as given and reaches the label
 * only in draw().
 */
#pragma once

#include "ui/ToolTipBase.h"

namespace ks::inline platform {
class Label;
}

namespace ks::ui {

/// A hover text, shown in capitals.
class ToolTip : public ToolTipBase {
public:
    explicit ToolTip(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string_view label = {})
        : ToolTipBase(parent, x, y), _text(label) {}

    // The text as it was set, without the capitals.
    const std::string& label() const { return _text; }
    void setLabel(std::string_view text);
    void draw() override;

protected:
    void addChildren() override;

private:
    std::string _text;
    std::shared_ptr<Label> _label;
};

} // namespace ks::ui
