#pragma once

#include "platform/display/Sprite.h"
#include "platform/widgets/Skin.h"

#include <optional>

namespace ks::inline platform {

/// The base of every widget, and of the games' own panels. Owned by its parent.
///
/// `make<T>()` runs `init()`, which calls `addChildren()`, and then adds the widget to the parent it was given.
/// A change calls `invalidate()`, and `draw()` catches up once, at the end of the frame. The size is nominal: it is
/// what was set, whatever is drawn, and setting it scales nothing.
///
/// Widgets announce what the user does; values set from code are not announced, except a `List`'s selection.
class Component : public Sprite {
public:
    /// With a panel or a window as `parent`, the widget goes into its content.
    explicit Component(DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0);

    double width() const override { return nominalWidth; }
    double height() const override { return nominalHeight; }
    void setWidth(double width) override { setSize(width, nominalHeight); }
    void setHeight(double height) override { setSize(nominalWidth, height); }
    /// Sends `Event::RESIZE` if that is a change.
    virtual void setSize(double width, double height);
    /// To the nearest whole position, where edges are sharp.
    void move(double x, double y);

    /// A disabled widget is dimmed, and neither it nor anything in it takes input.
    bool enabled() const { return isEnabled; }
    virtual void setEnabled(bool enabled);

    /// Lays the widget out and draws it. May be called directly.
    virtual void draw() {}
    void invalidate();
    /// Draws now, if a draw is waiting.
    void validate();

    /// How the widget is drawn: as it was told, else as the nearest widget around it that was told, else plain.
    skin::Finish finish() const;
    /// Set it before the widgets inside are drawn, since only this one is drawn again.
    void setFinish(skin::Finish finish);

    /// Where this widget keeps the things that others put into it.
    virtual DisplayObjectContainer* content() { return this; }

protected:
    void setUp() override;
    virtual void init();
    virtual void addChildren() {}

private:
    DisplayObjectContainer* firstParent;
    double nominalWidth = 0;
    double nominalHeight = 0;
    bool drawWaiting = false;
    bool isEnabled = true;
    bool tookMouse = true;
    bool childrenTookMouse = true;
    bool fadedAsLayer = false;
    std::optional<skin::Finish> ownFinish;
};

} // namespace ks::inline platform
