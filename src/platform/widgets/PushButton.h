#pragma once

#include "platform/core/Runtime.h"
#include "platform/widgets/Pressable.h"

namespace ks::inline platform {

class Label;

/// A button with a caption, an icon or both; 100 by 20 at first. It reports with `MouseEvent::CLICK`.
class PushButton : public Pressable {
public:
    enum class IconPlace { Left, Above };

    explicit PushButton(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0, std::string label = {},
                        Callback<> onClick = {});

    const std::string& label() const;
    void setLabel(std::string_view text);
    /// The icon is centred by its bounds, wherever its origin is. Null takes it away.
    void setIcon(std::shared_ptr<DisplayObject> icon, IconPlace place = IconPlace::Left);
    /// A small sign drawn in place of an icon.
    void setGlyph(skin::Glyph glyph);

    /// A toggle button flips `selected` at each click, before its listeners hear of it.
    void setToggle(bool toggle) { toggles = toggle; }
    bool selected() const { return isSelected; }
    void setSelected(bool selected);

    /// Keeps the button as wide as its caption and icon, and at least as high.
    void setAutoWidth(bool autoWidth);
    /// Held down, the button then clicks again and again.
    void setAutoRepeat(bool autoRepeat) { repeats = autoRepeat; }

    void draw() override;

protected:
    void init() override;
    void addChildren() override;
    void pressed(Point at) override;
    void released() override;
    void clicked(MouseEvent& event) override;

private:
    Point iconSize() const;
    Point captionSize() const;
    Point contentSize() const;
    void showCaption();
    void contentChanged();
    void placeContent(Point centre);
    void repeat();

    std::shared_ptr<Label> caption;
    std::shared_ptr<DisplayObject> icon;
    IconPlace iconPlace = IconPlace::Left;
    skin::Glyph glyph = skin::Glyph::None;
    Callback<> firstListener;
    TimerId repeatTimer{};
    bool toggles = false;
    bool isSelected = false;
    bool fitsContent = false;
    bool repeats = false;
    bool hasRepeated = false;
};

} // namespace ks::inline platform
