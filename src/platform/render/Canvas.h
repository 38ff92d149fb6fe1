#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Painter.h"
#include "platform/display/Pixels.h"
#include "platform/display/StageQuality.h"
#include "platform/render/FilterSteps.h"

#include <functional>
#include <memory>

namespace ks::inline platform {

class DisplayObject;
class Survey;

/// Walks a display tree and decides what transforms, colour, clipping, masks, filters and blend modes mean, so that
/// they mean the same on the GPU and in a bitmap. A subclass only draws, and combines pictures. It works in pixels.
class Canvas : protected Painter {
public:
    /// What is inherited down the tree.
    struct State {
        Matrix matrix;
        ColorTransform colors;
        BlendMode blend = BlendMode::Normal;
    };

    /// `root` takes the place of the object's own matrix, colour transform and blend mode.
    void drawTree(const DisplayObject& object, const State& root, const PixelBox& within);

protected:
    /// A picture apart, of a subtree that needs one.
    struct Layer {
        virtual ~Layer() = default;

        PixelBox area;
    };
    using LayerPtr = std::shared_ptr<const Layer>;

    /// `pixelsPerUnit` scales what is measured in stage units: filters, and lines that keep their width.
    explicit Canvas(double pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}

    virtual PixelBox clip() const = 0;
    virtual void setClip(const PixelBox& box) = 0;
    virtual void drawFigure(const Figure& figure) = 0;

    /// A clear layer, with whatever `paint` draws.
    virtual LayerPtr paintLayer(const PixelBox& area, const std::function<void()>& paint) = 0;
    virtual LayerPtr blurred(const Layer& layer, double width, bool vertical) = 0;
    virtual LayerPtr shaded(const Layer& object, const Layer& blurredObject, const Shade& shade) = 0;
    virtual LayerPtr recolored(const Layer& layer, const ColorMatrixFilter& filter) = 0;
    /// Draws a layer at `place`, which is as large as its area.
    virtual void composite(const Layer& layer, const PixelBox& place, const ColorTransform& colors,
                           BlendMode blend) = 0;

    /// A canvas that is drawn on again and again may keep the layer, and skip `make` when `key` comes again.
    virtual LayerPtr remembered(std::uint64_t /*key*/, const Survey& /*survey*/,
                                const std::function<LayerPtr()>& make) {
        return make();
    }

    /// The part of `whole` that is worth a picture: all of it if it is small, since the picture then stays good while
    /// it moves; otherwise what is in view, and `margin` around that. Empty if none of it is in view.
    PixelBox worthKeeping(const PixelBox& whole, int margin) const;

    double pixelsPerUnit;
    /// How finely vector art is smoothed.
    StageQuality quality = StageQuality::High;
    State state;

private:
    void drawGraphics(const Graphics& graphics) final;
    void fillRect(const Rectangle& box, const SolidPaint& paint) final;

    void drawChild(const DisplayObject& child);
    void drawMasked(const DisplayObject& object);
    void drawBlended(const DisplayObject& object);
    void drawAsLayer(const DisplayObject& object);
    void drawScrolled(const DisplayObject& object);
    void drawContent(const DisplayObject& object);

    void drawInside(const Rectangle& window, const Matrix& toPixels, const std::function<void()>& draw);
    void drawThrough(const PixelBox& area, const std::function<void()>& drawMask, const std::function<void()>& draw);
    LayerPtr paintLayerWith(const State& inside, const PixelBox& area, const std::function<void()>& paint);
    LayerPtr filtered(LayerPtr layer, const FilterSteps& steps);
};

} // namespace ks::inline platform
