#pragma once

#include "platform/display/Filter.h"
#include "platform/display/Painter.h"
#include "platform/display/Pixels.h"
#include "platform/render/Fingerprint.h"

#include <memory>

namespace ks::inline platform {

class BitmapData;
class DisplayObject;

/// Walks a subtree without drawing it, to learn where it would draw and what it would look like.
class Survey : private Painter {
public:
    /// Takes in the object's content, children and filters, but not its own mask, colour or blend mode.
    Survey(const DisplayObject& object, const Matrix& toPixels, double pixelsPerUnit);

    /// In pixels; none if nothing is drawn.
    std::optional<Rectangle> bounds;
    /// Of everything but `toPixels`.
    Fingerprint looks;
    /// The fingerprint knows bitmaps by their address. Whoever keeps it must keep these, so that none is reused.
    std::vector<std::weak_ptr<const Pixels>> bitmaps;

private:
    void visit(const DisplayObject& object, const Matrix& toPixels);
    void note(const Matrix& placement);
    void note(const ColorTransform& colors);
    void note(const Rectangle& box);
    void note(const Filter& filter);
    void note(const BitmapData& bitmap);
    void notePaint(const Paint& paint);
    void notePath(const Path& path);
    void noteShape(const Figure& figure);

    void drawGraphics(const Graphics& graphics) override;
    void fillRect(const Rectangle& box, const SolidPaint& paint) override;
    void drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) override;
    void drawText(const TextLayout& text, Point origin, const Rectangle& window) override;

    double pixelsPerUnit;
    Matrix matrix;
};

} // namespace ks::inline platform
