#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Figure.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/QuadStream.h"

namespace ks::inline platform {

/// Takes the unit square to `box`.
inline Matrix covering(const PixelBox& box) {
    return Matrix::scaling(box.width(), box.height()).translate(box.left, box.top);
}

/// One way of colouring quads: picks the cheapest shader that does it, and writes the corners for that shader.
class Brush {
public:
    /// `paint` already has its colour transform applied.
    static Brush solid(const SolidPaint& paint, BlendMode blend);
    static Brush textured(GLuint texture, const ColorTransform& colors, BlendMode blend);
    /// For the shaders that `textured` does not pick by itself.
    static Brush with(Shader shader, GLuint texture, const ColorTransform& colors, BlendMode blend);

    /// `toUv` takes a corner to its place in the texture.
    void paint(QuadStream& stream, const Mesh& mesh, const Matrix& toUv) const;
    void paint(QuadStream& stream, const MeshQuad& quad, const std::array<Point, 4>& uvs) const;
    /// The part `uvs` of the texture on the unit square under `toPixels`. Edges that slant are smoothed.
    void paint(QuadStream& stream, const Matrix& toPixels, const Rectangle& uvs) const;

    Material material;

private:
    Vertex corner(Point at, Point uv, const std::array<float, 4>& edges) const;

    std::array<float, 4> multiplier{};
    std::array<float, 4> offset{};
};

} // namespace ks::inline platform
