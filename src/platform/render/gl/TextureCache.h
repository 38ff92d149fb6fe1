#pragma once

#include "platform/display/Figure.h"
#include "platform/render/TextRasters.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/RecentCache.h"

namespace ks::inline platform {

class TextLayout;

/// Keeps the GPU's copies of bitmaps, texts and gradients. Owned by the `GlCanvas`. What it hands out is good until
/// the frame ends.
class TextureCache {
public:
    /// The texels along a gradient.
    static constexpr int RAMP_LENGTH = 256;

    /// Uploads the bitmap if it is new or has changed. `pixelsPerUnit` is the scale it is about to be drawn at.
    GlTexture& of(const BitmapData& bitmap, double pixelsPerUnit, bool repeated);
    /// The part `area` of a text that is drawn under `toPixels`.
    GlTexture& of(const TextLayout& text, const Rectangle& window, const Matrix& toPixels, const PixelBox& area);
    GlTexture& of(const GradientPaint& gradient);

    void endFrame();

    std::size_t textsDrawn() const { return texts; }

private:
    struct Upload {
        /// While this is held, no other pixels can have the same address.
        std::weak_ptr<const Pixels> source;
        std::uint64_t version = 0;
        GlTexture texture;
    };

    static constexpr int IDLE_FRAMES_KEPT = 20;

    std::unordered_map<const Pixels*, Upload> uploads;
    RecentCache<std::unique_ptr<GlTexture>> drawn{IDLE_FRAMES_KEPT};
    TextRasters rasters;
    std::size_t texts = 0;
};

} // namespace ks::inline platform
