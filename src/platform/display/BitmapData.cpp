/*
 * Keeps a picture as premultiplied words in a store that clones share, and converts between units
 * and pixels at its edges. Reads go through loaded(), which runs a pending load first; changes go
 * through editPixels(), which splits off a shared store, so a clone or a holder of pixels() does
 * not see them. Areas are turned into pixel boxes and clipped before words are touched directly.
 * An opaque bitmap keeps its alpha at 255, which fills, copies and colour transforms each have to
 * ensure.
 */
#include "platform/display/BitmapData.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Png.h"
#include "platform/render/Cairo.h"
#include "platform/render/cpu/CpuCanvas.h"
#include "platform/render/cpu/PixelEffects.h"

#include <cmath>
#include <fmt/format.h>

namespace ks::inline platform {
namespace {

constexpr double LONGEST_SIDE_PIXELS = 16384;
constexpr std::uint32_t OPAQUE = 0xFF000000;

int pixelsAlong(int units, double density) {
    const double pixels = std::ceil(units * density);
    // Written as a negated test so that a NaN, which fails each comparison, throws too. 5 units at
    // density 1.5 are 7.5 pixels and become 8.
    if (!(density > 0 && pixels >= 0 && pixels <= LONGEST_SIDE_PIXELS))
        throw RangeError(fmt::format("A bitmap cannot have a side of {} units.", units));
    return static_cast<int>(pixels);
}

int unitsAlong(int pixels, double density) {
    // The small subtraction keeps a quotient that rounding left a hair above a whole number from
    // gaining a unit. 15 pixels at density 2 still round up from 7.5 to 8.
    return static_cast<int>(std::ceil(pixels / density - 1e-6));
}

bool needsAlphaChannel(BlendMode mode) {
    return mode == BlendMode::Alpha || mode == BlendMode::Erase;
}

Rectangle unitSquare(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y), 1, 1};
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill, double density)
    : BitmapData(Pixels(pixelsAlong(width, density), pixelsAlong(height, density),
                        transparent ? premultiplied(fill) : fill | OPAQUE),
                 density) {
    // The constructor delegated to leaves this true, so it can only be set afterwards.
    hasAlpha = transparent;
}

BitmapData::BitmapData(Pixels pixels, double density) : BitmapData(pixels.width, pixels.height, density, nullptr) {
    store->pixels = std::move(pixels);
}

BitmapData::BitmapData(int pixelWidth, int pixelHeight, double density, std::function<Pixels()> load)
    : store(std::make_shared<Store>(Store{{}, std::move(load)})), pixelWidth(pixelWidth), pixelHeight(pixelHeight),
      pixelsPerUnit(density) {}

std::shared_ptr<BitmapData> BitmapData::decodePng(std::string_view bytes, double density) {
    std::optional<Pixels> pixels = pixelsFromPng(bytes);
    if (!pixels)
        throw ParseError("The picture is not a whole PNG file.");
    return std::make_shared<BitmapData>(std::move(*pixels), density);
}

std::shared_ptr<BitmapData> BitmapData::readPng(const std::filesystem::path& path, double density) {
    try {
        return decodePng(readFile(path), density);
    } catch (const ParseError& error) {
        throw ParseError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string BitmapData::encodePng() const {
    return pngFromPixels(loaded());
}

void BitmapData::writePng(const std::filesystem::path& path) const {
    writeFile(path, encodePng());
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    return std::make_shared<BitmapData>(*this);
}

void BitmapData::dispose() {
    // A new store, rather than an emptied one, leaves clones and holders of the pixels with
    // theirs.
    store = std::make_shared<Store>();
    pixelWidth = pixelHeight = 0;
}

int BitmapData::width() const {
    return unitsAlong(pixelWidth, pixelsPerUnit);
}

int BitmapData::height() const {
    return unitsAlong(pixelHeight, pixelsPerUnit);
}

Rectangle BitmapData::rect() const {
    // Not rounded, unlike width(): 15 pixels at density 2 give 7.5 here and 8 there.
    return {0, 0, pixelWidth / pixelsPerUnit, pixelHeight / pixelsPerUnit};
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Reads only the pixel at the square's top left corner: at density 2, (3, 1) reads pixel (6,
    // 2). Outside the picture the result is 0.
    return unpremultiplied(wordAt(unitSquare(x, y).topLeft()));
}

int BitmapData::alphaAt(Point point) const {
    return static_cast<int>(wordAt(point) >> 24);
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    // The alpha read from the top left pixel goes to the whole square, which is four pixels at
    // density 2.
    fillRect(unitSquare(x, y), (getPixel32(x, y) & OPAQUE) | (rgb & ~OPAQUE));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    fillRect(unitSquare(x, y), argb);
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    const PixelBox box = pixelBox(area).within({0, 0, pixelWidth, pixelHeight});
    // Leaving before editPixels() spares a copy and a new version when nothing would change.
    if (box.empty())
        return;
    const std::uint32_t word = hasAlpha ? premultiplied(argb) : argb | OPAQUE;
    Pixels& target = editPixels();
    for (int y = box.top; y < box.bottom; ++y)
        std::fill_n(target.row(y) + box.left, box.width(), word);
}

void BitmapData::scroll(int dx, int dy) {
    // Source and target overlap here; copyPixels holds the old pixels, so the rows already written
    // are not read again.
    copyPixels(*this, rect(), unitSquare(dx, dy).topLeft());
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& from, Point to, bool mergeAlpha) {
    const Rectangle available = from.intersection(source.rect());
    if (available.isEmpty())
        return;
    // When the source is this bitmap or a clone, this second owner makes editPixels() below write
    // to a fresh copy.
    const std::shared_ptr<const Pixels> held = source.pixels();
    const PixelBox read = source.pixelBox(available).within(held->box());
    // The offset is taken from the unclipped area, so what is cut off on the left also shifts the
    // target: from x = -2 to x = 10, the first available column lands at 12.
    const PixelBox written = pixelBox(available.translated(to - from.topLeft()));
    const int dx = written.left - read.left, dy = written.top - read.top;
    const bool sameDensity = source.pixelsPerUnit == pixelsPerUnit;
    // At equal density the box read is moved as it is, so that rounding the target separately
    // cannot make the two differ in size.
    const PixelBox changed = (sameDensity ? read.moved(dx, dy) : written).within({0, 0, pixelWidth, pixelHeight});
    if (read.empty() || changed.empty())
        return;

    // Replacing words in an opaque bitmap could bring in transparency, so there the source is laid
    // over instead.
    mergeAlpha |= !hasAlpha;
    if (!sameDensity) {
        copyResampled(*held, read, written, mergeAlpha);
        return;
    }
    Pixels& target = editPixels();
    for (int y = changed.top; y < changed.bottom; ++y) {
        const std::uint32_t* first = held->row(y - dy) + changed.left - dx;
        std::uint32_t* into = target.row(y) + changed.left;
        if (mergeAlpha)
            std::transform(first, first + changed.width(), into, into, over);
        else
            std::copy_n(first, changed.width(), into);
    }
}

void BitmapData::copyPixels(const Texture& source, Point to, bool mergeAlpha) {
    if (source)
        copyPixels(*source.bitmap, source.region, to, mergeAlpha);
}

void BitmapData::colorTransform(const Rectangle& area, const ColorTransform& transform) {
    ColorTransform allowed = transform;
    if (!hasAlpha)
        allowed.alphaOffset = 255 * (1 + std::abs(transform.alphaMultiplier));
    Pixels& target = editPixels();
    transformColors(target, pixelBox(area).within(target.box()), allowed);
}

void BitmapData::draw(const DisplayObject& source, const DrawOptions& options) {
    // Alpha and Erase work on the target's alpha, which an opaque bitmap must not lose.
    if (pixelWidth == 0 || pixelHeight == 0 || (!hasAlpha && needsAlphaChannel(options.blendMode)))
        return;
    Pixels& target = editPixels();
    CpuCanvas(target, pixelsPerUnit, options.quality)
        .drawTree(source,
                  {options.matrix.then(Matrix::scaling(pixelsPerUnit, pixelsPerUnit)), options.colorTransform,
                   options.blendMode},
                  options.clip ? pixelBox(*options.clip) : target.box());
}

void BitmapData::draw(const Texture& source, const DrawOptions& options) {
    // The clone keeps the source whole when it is this bitmap.
    if (source)
        draw(*make<Bitmap>(Texture(source.bitmap->clone(), source.region)), options);
}

void BitmapData::copyResampled(const Pixels& source, const PixelBox& from, const PixelBox& to, bool mergeAlpha) {
    const CairoContext context = drawingInto(editPixels());
    cairo_t* cairo = context.get();
    // The path is set before the scaling, and so in target pixels. The box may reach past the
    // picture; it is not clipped beforehand, since that would change the scale.
    cairo_rectangle(cairo, to.left, to.top, to.width(), to.height());
    cairo_translate(cairo, to.left, to.top);
    cairo_scale(cairo, static_cast<double>(to.width()) / from.width(),
                static_cast<double>(to.height()) / from.height());
    // Cairo fixes the pattern to the matrix in force at this call, so the translation and scaling
    // must come first.
    cairo_set_source_surface(cairo, surfaceOver(source, from).get(), 0, 0);
    // Samples beyond the edge repeat the edge pixels; otherwise the border would blend with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_fill(cairo);
}

std::shared_ptr<const Pixels> BitmapData::pixels() const {
    // The pointer leads to the pixels but shares ownership of the store, which is what
    // editPixels() counts.
    return {store, &loaded()};
}

Pixels& BitmapData::editPixels() {
    // Loading comes first, because the loader is dropped below and a copy needs the pixels.
    const Pixels& current = loaded();
    if (store.use_count() > 1)
        store = std::make_shared<Store>(Store{current, nullptr});
    // Changed pixels cannot be loaded again, so releaseIfIdle() must no longer free them.
    store->load = nullptr;
    ++store->pixels.version;
    return store->pixels;
}

PixelBox BitmapData::pixelBox(const Rectangle& area) const {
    return PixelBox::nearest(
        {area.x * pixelsPerUnit, area.y * pixelsPerUnit, area.width * pixelsPerUnit, area.height * pixelsPerUnit});
}

void BitmapData::releaseIfIdle(int callsKept) {
    // Only calls that find loaded pixels count, and loaded() starts the count anew. With
    // `callsKept` at 2, the third call in a row without a use frees them. Clones keep the old
    // store.
    if (store->load && !store->pixels.words.empty() && ++store->idleCalls > callsKept)
        store = std::make_shared<Store>(Store{{}, store->load});
}

const Pixels& BitmapData::loaded() const {
    store->idleCalls = 0;
    if (store->load && store->pixels.words.empty()) {
        Pixels pixels = store->load();
        // Clipping relies on the announced size, so other dimensions would let rows be overrun.
        // The store is still empty when this throws, and the next use tries again.
        if (pixels.width != pixelWidth || pixels.height != pixelHeight)
            throw Error("A picture does not have the size that was announced for it.");
        store->pixels = std::move(pixels);
    }
    return store->pixels;
}

std::uint32_t BitmapData::wordAt(Point point) const {
    const Point at = point * pixelsPerUnit;
    // Also turns away NaN, before the casts below, which cut 6.8 down to pixel 6.
    if (!(at.x >= 0 && at.y >= 0 && at.x < pixelWidth && at.y < pixelHeight))
        return 0;
    return loaded().row(static_cast<int>(at.y))[static_cast<int>(at.x)];
}

} // namespace ks::inline platform
