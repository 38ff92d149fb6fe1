#pragma once

#include "platform/text/TextFormat.h"
#include "platform/widgets/Component.h"

#include <optional>

namespace ks::inline platform {

class ScrollBar;
class TextField;

/// A text field in a frame. It sends `Event::CHANGE` after each edit by the user.
class TextWidget : public Component {
public:
    explicit TextWidget(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string text = {},
                        Callback<> onChange = {});

    const std::string& text() const;
    void setText(std::string_view text);
    void setAlign(TextAlign align);
    /// 0 for no limit.
    void setMaxChars(int count);
    /// See `TextField::setRestrict`.
    void setRestrict(std::optional<std::string> pattern);
    TextField& textField() const { return *field; }

    void draw() override;

protected:
    void addChildren() override;

    bool framed = true;
    /// What the field leaves free on its right.
    double reservedWidth = 0;

private:
    bool hasFocus() const;

    std::shared_ptr<TextField> field;
    Callback<> firstListener;
};

/// One line to type into; 100 by 20 at first.
class InputText : public TextWidget {
public:
    using TextWidget::TextWidget;

protected:
    void addChildren() override;
};

/// Wrapped text to type into, with a scroll bar when it needs one; 200 by 100 at first.
class TextArea : public TextWidget {
public:
    using TextWidget::TextWidget;

    void draw() override;

protected:
    void addChildren() override;

private:
    std::shared_ptr<ScrollBar> scrollBar;
};

/// Wrapped text to read, without a frame, that takes no input; 200 by 100 at first.
class TextBlock : public TextWidget {
public:
    using TextWidget::TextWidget;

    /// The height that shows all of the text at the present width.
    double neededHeight();

protected:
    void addChildren() override;
};

} // namespace ks::inline platform
