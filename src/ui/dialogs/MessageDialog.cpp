#include "ui/dialogs/MessageDialog.h"

#include "platform/library/MovieClip.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Style.h"
#include "ui/LabelFitting.h"

namespace ks::ui {
namespace {

constexpr double FONT_SIZE = 25;
constexpr double MAX_TEXT_WIDTH = 280;
constexpr double VERTICAL_PADDING = 25;

} // namespace

void MessageDialog::addChildren() {
    _label = make<Label>(&holder(), 0, 0, _text);
    // The game's own message, in the game's own face, whatever face the screen beneath has chosen for its widgets.
    _label->setFont(Style().fontName);
    _label->setFontSize(FONT_SIZE);
    _label->setAlign(TextAlign::Center);
}

void MessageDialog::draw() {
    fitLabel(*_label, MAX_TEXT_WIDTH);
    _label->setX((BACK_WIDTH - _label->width()) / 2);
    arrange(_label->height() + VERTICAL_PADDING);
}

} // namespace ks::ui
