/*
 * Measures the label unwrapped first, and only if that is too wide measures the text again as
 * wrapped at the limit.
 */
#include "ui/LabelFitting.h"

#include "platform/text/TextField.h"
#include "platform/widgets/Label.h"

namespace ks::ui {

void fitLabel(Label& label, double maxWidth) {
    constexpr double SLACK = 5;
    label.setWordWrap(false);
    if (label.width() <= maxWidth)
        return;
    label.setWordWrap(true);
    label.setWidth(maxWidth);
    // The slack keeps the widest line from wrapping once more in the narrowed label.
    label.setWidth(label.textField().textWidth() + SLACK);
}

} // namespace ks::ui
