#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace ks::inline platform {

/// A vector drawing and nothing more. Towards the pointer it is part of its parent.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return drawing; }
    const Graphics& graphics() const { return drawing; }

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override;

protected:
    bool contentCovers(Point point) const override;

private:
    Graphics drawing;
};

} // namespace ks::inline platform
