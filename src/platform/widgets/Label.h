#pragma once

#include "platform/text/TextFormat.h"
#include "platform/widgets/Component.h"

namespace ks::inline platform {

class TextField;

/// A line of text that takes no input. It is as large as its text, unless `setAutoSize(false)` gives it a box to be
/// aligned in or `setWordWrap(true)` a width to wrap to. The size is right at once, without waiting for a draw.
class Label : public Component {
public:
    explicit Label(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string text = {});

    const std::string& text() const;
    void setText(std::string_view text);

    const TextFormat& format() const;
    void setFormat(const TextFormat& format);
    void setFont(std::string name);
    void setFontSize(double size);
    void setTextColor(std::uint32_t color);
    void setAlign(TextAlign align);
    void setBold(bool bold);
    void setUnderline(bool underline);

    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    TextField& textField() const { return *field; }

    double width() const override;
    double height() const override;
    void setWidth(double width) override { setSize(width, height()); }
    void setHeight(double height) override { setSize(width(), height); }
    void setSize(double width, double height) override;
    void draw() override;

protected:
    void addChildren() override;

private:
    std::string firstText;
    std::shared_ptr<TextField> field;
};

} // namespace ks::inline platform
