#include "ui/dialogs/MessageDialog.h"

#include "common/Global.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Style.h"
#include "ui/LabelFitting.h"

namespace ks::ui {
namespace {

constexpr double FONT_SIZE = 25;
/// The smallest that a long message is set in, which still reads.
constexpr double SMALLEST_FONT_SIZE = 12;
constexpr double MAX_TEXT_WIDTH = 280;
constexpr double VERTICAL_PADDING = 25;
/// Kept clear above and below the dialog.
constexpr double STAGE_MARGIN = 10;

} // namespace

void MessageDialog::addChildren() {
    _label = make<Label>(&holder(), 0, 0, _text);
    // The game's own message, in the game's own face, whatever face the screen beneath has chosen for its widgets.
    _label->setFont(Style().fontName);
    _label->setFontSize(FONT_SIZE);
    _label->setAlign(TextAlign::Center);
}

void MessageDialog::draw() {
    const double room = common::Global::HEIGHT() - 2 * STAGE_MARGIN;
    const auto fits = [&](double size) {
        _label->setFontSize(size);
        fitLabel(*_label, MAX_TEXT_WIDTH);
        _extent = arrange(_label->height() + VERTICAL_PADDING);
        return _extent <= room;
    };
    double size = FONT_SIZE;
    while (!fits(size) && size > SMALLEST_FONT_SIZE)
        --size;
    // Past that its end is cut off, so that its button stays on the stage.
    for (std::string shown = _text; _extent > room && !shown.empty();) {
        shown.resize(shown.size() * 3 / 4);
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        if (!shown.empty())
            shown.pop_back();
        _label->setText(shown + "\u2026");
        fits(size);
    }
    _label->setX((BACK_WIDTH - _label->width()) / 2);
}

} // namespace ks::ui
