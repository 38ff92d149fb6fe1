/*
 * Turns a paint or texture into a material and vertex data, and writes quads of them to a
 * `QuadStream`. The factories choose shader and blending and store the colour change as a
 * multiplier and an offset. Both are copied into each vertex and are no part of the material, so
 * brushes that differ only in colour have equal materials. The `paint` overloads then supply
 * positions, texture coordinates and edge coverage.
 */
#include "platform/render/gl/Brush.h"

namespace ks::inline platform {
namespace {

std::array<float, 4> floats(double a, double b, double c, double d) {
    return {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)};
}

Blending blendingFor(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add: return Blending::Add;
    case BlendMode::Subtract: return Blending::Subtract;
    case BlendMode::Multiply: return Blending::Multiply;
    case BlendMode::Screen: return Blending::Screen;
    case BlendMode::Overlay: return Blending::Replace;
    case BlendMode::Alpha: return Blending::KeepInside;
    case BlendMode::Erase: return Blending::Erase;
    default: return Blending::Over;
    }
}

/// Such a transform can be applied to premultiplied colours as they are.
bool onlyDims(const ColorTransform& colors) {
    // A multiplier above 1 could lift a premultiplied colour over its alpha: 0.5 at alpha 0.5,
    // times 1.5, gives 0.75. An offset would have to be weighted by each pixel's alpha.
    const auto dims = [](double multiplier, double offset) {
        return multiplier >= 0 && multiplier <= 1 && offset == 0;
    };
    return dims(colors.redMultiplier, colors.redOffset) && dims(colors.greenMultiplier, colors.greenOffset) &&
           dims(colors.blueMultiplier, colors.blueOffset) && dims(colors.alphaMultiplier, colors.alphaOffset);
}

} // namespace

Brush Brush::solid(const SolidPaint& paint, BlendMode blend) {
    Brush brush;
    brush.material = {Shader::Solid, blendingFor(blend)};
    // Brings the channels from 0–255 to 0–1 and premultiplies them in one step: red 255 at alpha
    // 0.5 becomes 0.5.
    const double scale = paint.alpha / 255;
    brush.multiplier =
        floats(redOf(paint.color) * scale, greenOf(paint.color) * scale, blueOf(paint.color) * scale, paint.alpha);
    return brush;
}

Brush Brush::textured(GLuint texture, const ColorTransform& colors, BlendMode blend) {
    if (!onlyDims(colors))
        return with(Shader::Transformed, texture, colors, blend);
    Brush brush;
    brush.material = {Shader::Textured, blendingFor(blend), texture};
    const double alpha = colors.alphaMultiplier;
    // The texture's colours are premultiplied, so a lower alpha must dim them too: red 0.8 with
    // alpha 0.5 multiplies red by 0.4.
    brush.multiplier =
        floats(colors.redMultiplier * alpha, colors.greenMultiplier * alpha, colors.blueMultiplier * alpha, alpha);
    return brush;
}

Brush Brush::with(Shader shader, GLuint texture, const ColorTransform& colors, BlendMode blend) {
    Brush brush;
    brush.material = {shader, blendingFor(blend), texture};
    // Unlike in `textured`, the colour multipliers are not scaled by the alpha multiplier. Offsets
    // go from 0–255 to 0–1, so 51 becomes 0.2.
    brush.multiplier =
        floats(colors.redMultiplier, colors.greenMultiplier, colors.blueMultiplier, colors.alphaMultiplier);
    brush.offset =
        floats(colors.redOffset / 255, colors.greenOffset / 255, colors.blueOffset / 255, colors.alphaOffset / 255);
    return brush;
}

Vertex Brush::corner(Point at, Point uv, const std::array<float, 4>& edges) const {
    const auto [x, y, u, v] = floats(at.x, at.y, uv.x, uv.y);
    return {x, y, u, v, multiplier, offset, edges};
}

void Brush::paint(QuadStream& stream, const Mesh& mesh, const Matrix& toUv) const {
    const Rectangle view = stream.target().clip.rectangle();
    for (const MeshQuad& quad : mesh) {
        // A quad is dropped only if all its corners lie beyond the same side of the clip. One that
        // spans the clip with every corner outside is therefore kept.
        const auto all = [&](auto outside) { return std::all_of(quad.begin(), quad.end(), outside); };
        if (all([&](const MeshCorner& c) { return c.at.x < view.x; }) ||
            all([&](const MeshCorner& c) { return c.at.x > view.right(); }) ||
            all([&](const MeshCorner& c) { return c.at.y < view.y; }) ||
            all([&](const MeshCorner& c) { return c.at.y > view.bottom(); }))
            continue;
        paint(stream, quad,
              {toUv.transform(quad[0].at), toUv.transform(quad[1].at), toUv.transform(quad[2].at),
               toUv.transform(quad[3].at)});
    }
}

void Brush::paint(QuadStream& stream, const MeshQuad& quad, const std::array<Point, 4>& uvs) const {
    Vertex* vertices = stream.addQuad(material);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        vertices[i] = corner(quad[i].at, uvs[i], floats(quad[i].coverage, 1, 1, 1));
        // Coverage scales all four channels, as the colour is premultiplied: at 0.5, (1, 0, 0, 1)
        // becomes (0.5, 0, 0, 0.5). The vertex has its own copy, so the brush stays unchanged.
        if (material.shader == Shader::Solid)
            for (float& channel : vertices[i].multiplier)
                channel *= vertices[i].edges[0];
    }
}

void Brush::paint(QuadStream& stream, const Matrix& toPixels, const Rectangle& uvs) const {
    constexpr Point UNIT_SQUARE[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Upright edges stay hard, or tiles that touch would show a seam.
    const bool slants = std::abs(toPixels.a * toPixels.b) + std::abs(toPixels.c * toPixels.d) > 1e-3;
    // Area divided by the length of one side gives the distance in pixels between the two edges
    // along it. A 100 by 20 box turned by 45 degrees has area 2000, so `across` is (100, 20). A
    // slanting matrix must not be flat, or the loop divides by zero.
    const double area = std::abs(toPixels.determinant());
    const Point across =
        slants ? Point{area / Point{toPixels.c, toPixels.d}.length(), area / Point{toPixels.a, toPixels.b}.length()}
               : Point{};

    Vertex* vertices = stream.addQuad(material);
    for (Point at : UNIT_SQUARE) {
        std::array<float, 4> edges{1, 1, 1, 1};
        if (slants) {
            // Each edge moves out by half a pixel, to where the coverage ends.
            at += {(at.x - 0.5) / across.x, (at.y - 0.5) / across.y};
            // Distances in pixels from the four moved edges. With 100 across, a left corner moves
            // to -0.005 and gets 0 and 101, so the value on the true edge is 0.5.
            edges = floats(at.x * across.x + 0.5, (1 - at.x) * across.x + 0.5, at.y * across.y + 0.5,
                           (1 - at.y) * across.y + 0.5);
        }
        *vertices++ = corner(toPixels.transform(at), {uvs.x + at.x * uvs.width, uvs.y + at.y * uvs.height}, edges);
    }
}

} // namespace ks::inline platform
