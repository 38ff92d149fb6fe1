#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace ks::ui {

/// A picture that fills any box by stretching its middle and keeping its corners.
class NineSlice : public DisplayObject {
public:
    struct Margins {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    NineSlice(Texture texture, Margins margins) : _texture(std::move(texture)), _margins(margins) {}

    /// In a box too small for the margins, they shrink too.
    void setBox(const Rectangle& box) { _box = box; }

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override { return _box; }

private:
    Texture _texture;
    Margins _margins;
    Rectangle _box;
};

} // namespace ks::ui
