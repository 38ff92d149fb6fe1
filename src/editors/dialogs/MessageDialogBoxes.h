/*
 * Declares a dialog box with a message and one button for each answer, and two forms of it with
 * fixed captions. A click runs the answer's callback and nothing more, so whoever made the box
 * also has to take it away, as EditorDialogBox::confirm() does. None of these boxes has a close
 * button, since no onClose is passed to the base.
 */
#pragma once

#include "editors/dialogs/EditorDialogBox.h"

#include <vector>

namespace ks::inline platform {
class HBox;
class TextBlock;
} // namespace ks::inline platform

namespace ks::editors {

/// A message above a row of answers, as high as the message needs.
class MessageDialogBox : public EditorDialogBox {
public:
    // The buttons stand in the order of the answers.
    struct Answer {
        std::string caption;
        Callback<> onClick;
    };

    MessageDialogBox(SceneEditor& editor, std::string title, std::string text, std::vector<Answer> answers);

    const std::string& text() const;
    // The height follows at the next draw, not at once.
    void setText(std::string_view text);
    void draw() override;

protected:
    void addChildren() override;

private:
    std::shared_ptr<TextBlock> message;
    std::shared_ptr<HBox> buttons;
};

class OKDialogBox : public MessageDialogBox {
public:
    OKDialogBox(SceneEditor& editor, std::string title, std::string text, Callback<> onOk = {})
        : MessageDialogBox(editor, std::move(title), std::move(text), {{"OK", std::move(onOk)}}) {}
};

class YesNoDialogBox : public MessageDialogBox {
public:
    static constexpr const char* ARE_YOU_SURE = "ARE YOU SURE?";

    YesNoDialogBox(SceneEditor& editor, std::string title, std::string text, Callback<> onYes = {},
                   Callback<> onNo = {})
        : MessageDialogBox(editor, std::move(title), std::move(text),
                           {{"YES", std::move(onYes)}, {"NO", std::move(onNo)}}) {}
};

} // namespace ks::editors
