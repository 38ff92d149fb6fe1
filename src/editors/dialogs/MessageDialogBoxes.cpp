/*
 * Lays out a message above a centred row of buttons and fits the height of the box to the text. A
 * change of text only invalidates the box, and draw() does the measuring and placing.
 */
#include "editors/dialogs/MessageDialogBoxes.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "platform/text/TextFormat.h"

namespace ks::editors {

namespace {
constexpr Point FIRST_SIZE{250, 125};
/// Above and below the message, beyond the usual spacing.
constexpr double MESSAGE_PADDING = 5;
} // namespace

MessageDialogBox::MessageDialogBox(SceneEditor& editor, std::string title, std::string text,
                                   std::vector<Answer> answers)
    : EditorDialogBox(editor, std::move(title), FIRST_SIZE),
      message(make<TextBlock>(window.get(), 0, 0, std::move(text))), buttons(addRow(window.get(), SPACING)) {
    for (Answer& answer : answers)
        make<PushButton>(buttons.get(), 0, 0, std::move(answer.caption), std::move(answer.onClick));
}

void MessageDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    message->setAlign(TextAlign::Center);
}

const std::string& MessageDialogBox::text() const {
    return message->text();
}

void MessageDialogBox::setText(std::string_view text) {
    message->setText(text);
    invalidate();
}

void MessageDialogBox::draw() {
    // The width is set first, because the height that the text needs depends on it.
    message->setWidth(room().width);
    buttons->validate();
    const double needed = std::ceil(message->neededHeight()) + 2 * MESSAGE_PADDING + SPACING + buttons->height();
    // The difference of height() and room().height is what the title bar and margins take. If the
    // box is 125 high and its room 80, that is 45, and a need of 100 gives a height of 145.
    setHeight(height() - room().height + needed);
    EditorDialogBox::draw();
    fill(*message, placeFooter(*buttons).inflated(0, -MESSAGE_PADDING));
}

} // namespace ks::editors
