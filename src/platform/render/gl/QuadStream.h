#pragma once

#include "platform/display/Pixels.h"
#include "platform/render/gl/Shaders.h"

#include <array>
#include <vector>

namespace ks::inline platform {

/// How a quad's pixels are combined with those beneath.
enum class Blending { Over, Replace, Add, Screen, Multiply, Subtract, KeepInside, Erase };

/// All that quads must share to be drawn in one call.
struct Material {
    Shader shader = Shader::Solid;
    Blending blending = Blending::Over;
    GLuint texture = 0;
    GLuint secondTexture = 0;
    bool repeat = false;
    /// Otherwise the nearest texel shows.
    bool smooth = true;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    float x, y, u, v;
    std::array<float, 4> multiplier;
    std::array<float, 4> offset;
    /// The least of these is how much of a pixel is covered: a quad gives its distances from its four edges.
    std::array<float, 4> edges;
};

/// Where quads go: a framebuffer, the part of the picture that it stands for, and the part that may change.
struct DrawTarget {
    GLuint framebuffer = 0;
    PixelBox area;
    PixelBox clip;

    /// `part` as GL counts it: from this target's corner, and from the bottom up.
    PixelBox flipped(const PixelBox& part) const {
        return {part.left - area.left, area.bottom - part.bottom, part.right - area.left, area.bottom - part.top};
    }
};

/// Gathers quads and hands them to GL in as few calls as their materials allow. It sets all the GL state it needs
/// with each call, so others may bind what they like, but must `flush` before changing a texture that is in use.
class QuadStream {
public:
    QuadStream();
    ~QuadStream();
    QuadStream(const QuadStream&) = delete;
    QuadStream& operator=(const QuadStream&) = delete;

    const DrawTarget& target() const { return currentTarget; }
    void setTarget(const DrawTarget& target);
    void setParameters(const ShaderParameters& values);
    /// Fills the target's clip with a premultiplied colour.
    void clear(std::uint32_t pixel);

    /// Room for the four corners of a quad, in order around it. Good until the next call.
    Vertex* addQuad(const Material& material);
    void flush();

    /// Since construction.
    std::size_t drawCalls() const { return callCount; }

private:
    void applyTarget() const;
    void applyMaterial();

    Shaders shaders;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint repeatingSampler = 0;
    GLuint nearestSampler = 0;

    DrawTarget currentTarget;
    Material currentMaterial;
    ShaderParameters parameters{};
    std::vector<Vertex> vertices;
    std::size_t waitingQuads = 0;
    /// How much of the vertex buffer earlier calls have taken.
    GLsizeiptr vertexBytesUsed = 0;
    std::size_t callCount = 0;
};

} // namespace ks::inline platform
