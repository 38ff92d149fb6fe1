#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Pixels.h"
#include "platform/display/StageQuality.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ks::inline platform {

class DisplayObject;
struct Texture;

/// How something is drawn into a bitmap.
struct DrawOptions {
    /// From the source's coordinates to the bitmap's units.
    Matrix matrix;
    ColorTransform colorTransform;
    /// Alpha acts on the whole bitmap, so it clears whatever the source does not cover.
    BlendMode blendMode = BlendMode::Normal;
    /// In the bitmap's units.
    std::optional<Rectangle> clip;
    /// How finely vector art is smoothed. Not the stage's, since what is drawn stays in the bitmap when that changes.
    StageQuality quality = StageQuality::High;
};

/// A picture in main memory, held by `std::shared_ptr`. Renderers upload it when it has changed.
///
/// Sizes and positions are in units, as on the stage; `density` says how many pixels lie along a unit, so a
/// "pixel" that is read or written here is a square of one unit. Colours are 0xAARRGGBB, not premultiplied.
/// Whatever falls outside the picture is ignored.
class BitmapData {
public:
    /// That of baked art. New bitmaps have it too, so that art stays sharp when it is copied into them.
    static constexpr double ART_DENSITY = 2;

    /// Throws `RangeError` for a size that is negative or too large for a texture.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF,
               double density = ART_DENSITY);
    BitmapData(Pixels pixels, double density);
    /// `load` runs when the pixels are first needed, and must give that many.
    BitmapData(int pixelWidth, int pixelHeight, double density, std::function<Pixels()> load);

    /// Throw `ParseError` for what is not a PNG file; the functions with a path name it in their errors.
    static std::shared_ptr<BitmapData> decodePng(std::string_view bytes, double density = 1);
    static std::shared_ptr<BitmapData> readPng(const std::filesystem::path& path, double density = 1);
    std::string encodePng() const;
    void writePng(const std::filesystem::path& path) const;

    /// Costs nothing until one of the two is changed.
    std::shared_ptr<BitmapData> clone() const;
    /// Frees the pixels and leaves a picture of no size.
    void dispose();
    /// Frees pixels that can be loaded again and are unchanged, unless they were used within the last `callsKept`
    /// calls.
    void releaseIfIdle(int callsKept);

    int width() const;
    int height() const;
    Rectangle rect() const;
    double density() const { return pixelsPerUnit; }
    bool transparent() const { return hasAlpha; }

    /// Without alpha.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    std::uint32_t getPixel32(int x, int y) const;
    /// From 0 to 255, at the picture's full density.
    int alphaAt(Point point) const;

    /// Keeps the pixel's alpha.
    void setPixel(int x, int y, std::uint32_t rgb);
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);
    /// What is uncovered keeps its old colours.
    void scroll(int dx, int dy);
    /// Replaces what is at `to`, or with `mergeAlpha` is laid over it. The source may be this bitmap.
    void copyPixels(const BitmapData& source, const Rectangle& from, Point to, bool mergeAlpha = false);
    void copyPixels(const Texture& source, Point to, bool mergeAlpha = false);
    void colorTransform(const Rectangle& area, const ColorTransform& transform);

    /// Draws at once, smoothed, and without a GL context. Of the source itself, the filters and the scroll rectangle
    /// count, but not its position, colour, blend mode or visibility.
    void draw(const DisplayObject& source, const DrawOptions& options = {});
    /// Takes a `std::shared_ptr<BitmapData>` too.
    void draw(const Texture& source, const DrawOptions& options = {});

    /// The pixels themselves. Holding them makes the next change work on a copy.
    std::shared_ptr<const Pixels> pixels() const;
    /// Marks the picture as changed. The reference is good until the bitmap is next cloned or changed.
    Pixels& editPixels();
    /// The pixels that `area` stands for; they may lie outside the picture.
    PixelBox pixelBox(const Rectangle& area) const;

private:
    struct Store {
        Pixels pixels;
        /// Empty once the pixels have been changed.
        std::function<Pixels()> load;
        int idleCalls = 0;
    };

    const Pixels& loaded() const;
    std::uint32_t wordAt(Point point) const;
    void copyResampled(const Pixels& source, const PixelBox& from, const PixelBox& to, bool mergeAlpha);

    std::shared_ptr<Store> store;
    int pixelWidth;
    int pixelHeight;
    double pixelsPerUnit;
    bool hasAlpha = true;
};

} // namespace ks::inline platform
