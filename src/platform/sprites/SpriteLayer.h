#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace ks::inline platform {

class BitmapData;

/// A level's world: a tree of its own that is drawn beneath the stage's, inside a viewport, and takes no input.
/// Any display object may go into it. It shows from when it is ready until it is destroyed or its owner lets go.
class SpriteLayer : public Object {
public:
    /// `viewport` is in stage units.
    explicit SpriteLayer(const Rectangle& viewport);

    /// The layers that are showing, from the bottom up.
    static std::vector<std::shared_ptr<SpriteLayer>> showing();
    /// Whether any layer is ready.
    static bool hasContext() { return !showing().empty(); }
    /// Tells every layer that is ready that its context is lost; `start` brings one back. The window's own losses
    /// need no such word, since every picture has its copy in main memory.
    static void loseContext();

    /// `onReady` follows soon, but never from within this call.
    void start();
    bool isReady() const { return ready; }

    /// The top of the tree.
    Sprite& root() const { return *top; }

    const Rectangle& viewport() const { return window; }
    void setViewport(const Rectangle& viewport) { window = viewport; }
    /// How many units of the tree are stretched over the viewport. Until it is set, they are stage units.
    void setStageSize(double width, double height) { ownSize = Point{width, height}; }
    /// From the root's coordinates to the stage's.
    Matrix toStage() const;

    /// Draws the present picture over `bitmap`, a unit of the tree to a unit of the bitmap.
    void drawToBitmapData(BitmapData& bitmap) const;

    Signal<> onReady;
    Signal<> onContextLost;
    /// The renderer could not draw the tree.
    Signal<const std::string&> onError;

protected:
    void tearDown() override;

private:
    void becomeReady();

    std::shared_ptr<Sprite> top;
    Rectangle window;
    std::optional<Point> ownSize;
    bool ready = false;
};

} // namespace ks::inline platform
