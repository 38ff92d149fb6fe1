#pragma once

#include "editors/dialogs/EditorDialogBox.h"

namespace ks::inline platform {
class PushButton;
class TextArea;
} // namespace ks::inline platform

namespace ks::editors {

/// A scene's text above one button. Typed or pasted text that would make the text longer than `longestText` does not
/// go in; `onTooLong` hears of it.
class TextDialogBox : public EditorDialogBox {
public:
    TextDialogBox(SceneEditor& editor, std::string title, std::string text, Callback<> onClose, std::size_t longestText,
                  Callback<> onTooLong);

    const std::string& text() const;
    void setText(std::string_view text);
    void draw() override;

protected:
    std::shared_ptr<TextArea> area;
    std::shared_ptr<PushButton> button;
};

class ExportDialogBox : public TextDialogBox {
public:
    ExportDialogBox(SceneEditor& editor, std::string text, Callback<> onClose, std::size_t longestText,
                    Callback<> onTooLong)
        : TextDialogBox(editor, "EXPORT", std::move(text), std::move(onClose), longestText, std::move(onTooLong)) {}

protected:
    void addChildren() override;
};

/// `onLoad` reads the text itself.
class ImportDialogBox : public TextDialogBox {
public:
    ImportDialogBox(SceneEditor& editor, Callback<> onLoad, Callback<> onClose, std::size_t longestText,
                    Callback<> onTooLong);
};

} // namespace ks::editors
