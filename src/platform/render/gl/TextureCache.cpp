/*
 * Finds or makes the texture for a bitmap, a text or a gradient. Bitmaps are known by the address
 * of their pixels and uploaded again when the version changes. Texts and gradients are drawn on
 * the CPU, uploaded once and kept under a fingerprint of all that went into them. `endFrame` drops
 * the textures of bitmaps that are gone and the drawn ones that have not been asked for lately.
 */
#include "platform/render/gl/TextureCache.h"

#include "platform/display/BitmapData.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/cpu/CairoPaint.h"
#include "platform/text/TextLayout.h"

namespace ks::inline platform {
namespace {

/// Down to this many pixels for a texel, plain smoothing still reads nearly every texel.
constexpr double SMALLEST_WITHOUT_MIPMAPS = 0.4;

// The drawing context is a temporary that ends with its statement, so it is gone before the pixels
// are uploaded.
template <typename Draw>
std::unique_ptr<GlTexture> drawnTexture(int width, int height, Draw draw) {
    Pixels pixels(width, height);
    draw(drawingInto(pixels).get());
    auto texture = std::make_unique<GlTexture>();
    texture->upload(pixels);
    return texture;
}

} // namespace

GlTexture& TextureCache::of(const BitmapData& bitmap, double pixelsPerUnit, bool repeated) {
    const std::shared_ptr<const Pixels> pixels = bitmap.pixels();
    // Builds the entry in place, as a `GlTexture` can be neither copied nor moved.
    const auto [entry, isNew] = uploads.try_emplace(pixels.get());
    Upload& upload = entry->second;
    // `isNew` is needed as well, since a fresh entry's version of 0 might equal that of the
    // pixels.
    if (isNew || upload.version != pixels->version) {
        upload.source = pixels;
        upload.version = pixels->version;
        upload.texture.upload(*pixels);
    }
    // A bitmap of density 2 gets mipmaps once it is drawn below 0.8 pixels per unit. Repeated ones
    // need them at any scale, because the repeating sampler reads them. Once made, they stay.
    if (!upload.texture.hasMipmaps() && (repeated || pixelsPerUnit < SMALLEST_WITHOUT_MIPMAPS * bitmap.density()))
        upload.texture.addMipmaps();
    return upload.texture;
}

GlTexture& TextureCache::of(const TextLayout& text, const Rectangle& window, const Matrix& toPixels,
                            const PixelBox& area) {
    // Puts the corner of `area` at the texture's origin. A text that moves together with its area
    // thus gives the same matrix and key, and is not drawn again.
    const Matrix matrix = toPixels.then(Matrix::translation(-area.left, -area.top));
    Fingerprint key;
    key.add(text.fingerprint(), window.x, window.y, window.width, window.height, area.width(), area.height(), matrix.a,
            matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
    return *drawn.get(key.value(), [&] {
        // Counts only texts that really are drawn, not those found in the cache.
        ++texts;
        auto texture = std::make_unique<GlTexture>();
        texture->upload(rasters.draw(text, window, matrix, area.width(), area.height()));
        return texture;
    });
}

GlTexture& TextureCache::of(const GradientPaint& gradient) {
    // Only the stops count, so gradients that differ in shape or placement share one ramp.
    Fingerprint key;
    for (const GradientStop& stop : gradient.stops)
        key.add(stop.position, stop.color, stop.alpha);
    return *drawn.get(key.value(), [&] {
        return drawnTexture(RAMP_LENGTH, 1, [&](cairo_t* cairo) {
            // From the middle of the first texel to that of the last, which then hold the end colours exactly.
            const Matrix along = GradientPaint::fitting({0.5, 0, RAMP_LENGTH - 1, 1});
            setSourcePaint(cairo, GradientPaint{.stops = gradient.stops, .matrix = along}, {}, {});
            cairo_paint(cairo);
        });
    });
}

void TextureCache::endFrame() {
    // A bitmap's texture stays for as long as its pixels live, however long it goes undrawn.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });
    drawn.endFrame();
}

} // namespace ks::inline platform
