/*
 * Draws figures, textures and texts into a block of pixels through Cairo, and keeps layers as
 * pictures with pixels of their own. The current destination is one shared `target`, which joins
 * the pixels with an area and a clip. Layers travel through the `Canvas` interface as plain
 * `Layer` references and are cast back to pictures without a check, so a layer handed in must be a
 * `Picture` of this class.
 */
#pragma once

#include "platform/render/Canvas.h"

using cairo_t = struct _cairo;

namespace ks::inline platform {

/// Draws display trees into pixels in main memory, with Cairo.
class CpuCanvas : public Canvas {
public:
    CpuCanvas(Pixels& pixels, double pixelsPerUnit, StageQuality quality);

private:
    struct Picture : Layer {
        Pixels pixels;
    };
    struct Target {
        // Not owned: the pixels must outlive the target that points to them.
        Pixels* pixels;
        PixelBox area;
        PixelBox clip;
    };

    static LayerPtr layerOf(Pixels pixels, const PixelBox& area);
    static const Pixels& pixelsOf(const Layer& layer) { return static_cast<const Picture&>(layer).pixels; }

    /// Has Cairo draw something that lies within `bounds`, and applies `colors` and the blend mode to it.
    void paint(const Rectangle& bounds, const ColorTransform& colors, const std::function<void(cairo_t*)>& draw);
    void paintDirectly(const std::function<void(cairo_t*)>& draw) const;
    void traceFigure(cairo_t* cairo, const Figure& figure) const;
    void fillTriangles(cairo_t* cairo, const TriangleFigure& triangles) const;

    PixelBox clip() const override { return target.clip; }
    // Only stores the box, so a clip takes effect through the code that reads `target.clip`.
    void setClip(const PixelBox& box) override { target.clip = box; }
    void drawFigure(const Figure& figure) override;
    void drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) override;
    void drawText(const TextLayout& text, Point origin, const Rectangle& window) override;

    LayerPtr paintLayer(const PixelBox& area, const std::function<void()>& paint) override;
    LayerPtr blurred(const Layer& layer, double width, bool vertical) override;
    LayerPtr shaded(const Layer& object, const Layer& blurredObject, const Shade& shade) override;
    LayerPtr recolored(const Layer& layer, const ColorMatrixFilter& filter) override;
    void composite(const Layer& layer, const PixelBox& place, const ColorTransform& colors, BlendMode blend) override;

    Target target;
};

} // namespace ks::inline platform
