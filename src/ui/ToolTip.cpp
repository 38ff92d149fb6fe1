/*
 * Writes the stored text into a label in capitals at each draw, then has surround() fit the back
 * to it.
 */
#include "ui/ToolTip.h"

#include "platform/widgets/Label.h"
#include "utils/StringUtil.h"

namespace ks::ui {

void ToolTip::addChildren() {
    ToolTipBase::addChildren();
    _label = make<Label>(this);
    _label->setTextColor(0xFFFFFF);
    _label->setFontSize(18);
}

void ToolTip::setLabel(std::string_view text) {
    _text = text;
    invalidate();
}

void ToolTip::draw() {
    // Set before surround(), which measures the label.
    _label->setText(_text.empty() ? " " : utils::StringUtil::toUpperCase(_text));
    surround(_label.get());
}

} // namespace ks::ui
