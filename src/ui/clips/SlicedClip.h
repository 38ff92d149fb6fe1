#pragma once

#include "platform/library/MovieClip.h"

namespace ks::ui {

class NineSlice;

/// A dialog back, bubble or badge that keeps its frame and corners in shape at any size. Setting its width or height
/// resizes the plate about the clip's origin and leaves the scale, and so the content, alone. Its size is nominal: it
/// does not count shadows, overhangs or content. The symbol is declared with `sliced` in data/wandrel/ui.
class SlicedClip : public MovieClip {
public:
    explicit SlicedClip(std::string_view symbol) : MovieClip(symbol) {}

    double width() const override { return _size.x * std::abs(scaleX()); }
    double height() const override { return _size.y * std::abs(scaleY()); }
    void setWidth(double width) override { setSize(width, _size.y); }
    void setHeight(double height) override { setSize(_size.x, height); }
    /// Before any scaling.
    void setSize(double width, double height);

protected:
    void setUp() override;

private:
    /// The clip's own rectangle and that of its art, as they were drawn.
    Rectangle _natural;
    Rectangle _art;
    Point _size;
    std::shared_ptr<NineSlice> _plate;
};

} // namespace ks::ui
