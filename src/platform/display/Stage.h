#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/StageQuality.h"

namespace ks::inline platform {

enum class DisplayState { Normal, FullScreen, FullScreenInteractive };

/// The top of the display tree, a service of the `Runtime`. It is 864 by 576 units whatever the window's size:
/// the picture is scaled evenly and centred. The pointer's target is the stage wherever it is nothing else.
class Stage : public DisplayObjectContainer {
public:
    static constexpr int WIDTH = 864;
    static constexpr int HEIGHT = 576;

    /// Sent to the stage when it enters or leaves full screen.
    static constexpr EventType<Event> FULL_SCREEN{"fullScreen"};

    static Stage& current();

    int stageWidth() const { return WIDTH; }
    int stageHeight() const { return HEIGHT; }
    /// From stage units to those of a window of this size.
    Matrix fitTo(double windowWidth, double windowHeight) const;

    Point pointerPosition() const;

    /// The object that gets key events; none means the stage itself. An object loses it on leaving the stage.
    std::shared_ptr<InteractiveObject> focus() const { return focused.lock(); }
    void setFocus(InteractiveObject* object);
    void setFocus(const std::shared_ptr<InteractiveObject>& object) { setFocus(object.get()); }
    void releaseFocusWithin(const DisplayObject& subtree);

    double frameRate() const;
    void setFrameRate(double rate);

    /// Drawn nowhere, but readied by the renderer at each picture as though it were a child of the stage, while it
    /// lives: the texts that the busiest frames will show first cost no more there than any others.
    void drawAhead(const std::shared_ptr<const DisplayObject>& object);
    /// Those that still live.
    std::vector<std::shared_ptr<const DisplayObject>> drawnAhead() const;

    /// How finely the stage and the sprite layers draw their vector art.
    StageQuality quality() const { return renderQuality; }
    void setQuality(StageQuality quality) { renderQuality = quality; }

    DisplayState displayState() const { return state; }
    void setDisplayState(DisplayState displayState);

    /// The part of the stage that fills the screen in full screen; none means all of it.
    const std::optional<Rectangle>& fullScreenSourceRect() const { return fullScreenSource; }
    void setFullScreenSourceRect(std::optional<Rectangle> source) { fullScreenSource = source; }

    /// What shows where nothing is drawn.
    Rgb color() const { return background; }
    void setColor(Rgb color) { background = color; }

    /// While it is a child, it stays above every other, whatever is added or raised after it: an open menu that
    /// takes every press must not be covered by something that could then be pressed through it. One at a time.
    void keepOnTop(const std::shared_ptr<DisplayObject>& child);

    InteractiveObject* pick(Point point) override;

protected:
    void childOrderChanged() override;

private:
    std::weak_ptr<InteractiveObject> focused;
    std::weak_ptr<DisplayObject> uppermost;
    std::vector<std::weak_ptr<const DisplayObject>> ahead;
    StageQuality renderQuality = StageQuality::High;
    DisplayState state = DisplayState::Normal;
    std::optional<Rectangle> fullScreenSource;
    Rgb background = 0x000000;
};

} // namespace ks::inline platform
