#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Outlines.h"
#include "platform/render/gl/Brush.h"
#include "platform/render/gl/TextureCache.h"

namespace ks::inline platform {

/// Draws display trees with OpenGL, frame after frame. Its context must be current whenever it is used or freed.
class GlCanvas : public Canvas {
public:
    GlCanvas() : Canvas(1) {}

    void beginFrame(GLuint framebuffer, const PixelBox& size, double pixelsPerUnit, StageQuality quality);
    void fill(const PixelBox& box, Rgb color);
    void endFrame();

    std::size_t drawCalls() const { return stream.drawCalls(); }
    /// Of all frames: texts drawn into pixels.
    std::size_t textsDrawn() const { return textures.textsDrawn(); }

    /// Makes ready, without drawing it, what the texts of `object` and its children show under `toPixels`, as
    /// though it were drawn in this frame.
    void drawTextsAhead(const DisplayObject& object, const Matrix& toPixels);

private:
    /// The area lies in the top left corner of a framebuffer that may be larger; the rest is clear.
    struct Picture : Layer {
        std::shared_ptr<Framebuffer> framebuffer;

        DrawTarget target() const;
        /// The part of the texture that holds the area, upside down.
        Rectangle uvs() const;
    };
    struct Kept {
        LayerPtr layer;
        std::vector<std::weak_ptr<const Pixels>> bitmaps;
    };
    /// A paint, ready for a mesh.
    struct Fill {
        Brush brush;
        Matrix toUv;
    };

    static const Picture& pictureOf(const Layer& layer) { return static_cast<const Picture&>(layer); }

    std::optional<Fill> fillFor(const Paint& paint);
    void drawTriangles(const TriangleFigure& triangles, const Fill& fill);
    std::shared_ptr<Picture> newPicture(const PixelBox& area);
    LayerPtr throughShader(Shader shader, const ShaderParameters& parameters, const Layer& first,
                           const Layer* second = nullptr);
    LayerPtr backdropAt(const PixelBox& place);

    PixelBox clip() const override { return stream.target().clip; }
    void setClip(const PixelBox& box) override;
    void drawFigure(const Figure& figure) override;
    void drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) override;
    void drawText(const TextLayout& text, Point origin, const Rectangle& window) override;
    /// The picture of `text` drawn from `origin` under the matrix, and where it goes; if `clipped`, none when that is
    /// outside the clip, and of a large text only what falls near it. A text's picture is the same wherever it lies.
    std::optional<std::pair<const GlTexture*, PixelBox>>
    textPicture(const TextLayout& text, Point origin, const Rectangle& window, const Matrix& matrix, bool clipped);

    LayerPtr paintLayer(const PixelBox& area, const std::function<void()>& paint) override;
    LayerPtr blurred(const Layer& layer, double width, bool vertical) override;
    LayerPtr shaded(const Layer& object, const Layer& blurredObject, const Shade& shade) override;
    LayerPtr recolored(const Layer& layer, const ColorMatrixFilter& filter) override;
    void composite(const Layer& layer, const PixelBox& place, const ColorTransform& colors, BlendMode blend) override;
    LayerPtr remembered(std::uint64_t key, const Survey& survey, const std::function<LayerPtr()>& make) override;

    QuadStream stream;
    TextureCache textures;
    FramebufferPool framebuffers;
    RecentCache<Kept> layers{0};
    /// Reused, to spare allocations for each figure.
    Mesh mesh;
    ContourMaker contours;
    FillRoom fillRoom;
};

} // namespace ks::inline platform
