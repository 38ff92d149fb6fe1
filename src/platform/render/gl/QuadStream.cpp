/*
 * Collects quads that share a material and draws each batch with a single call, or two for
 * Multiply. `addQuad` hands out room in a vector on the CPU side, and `flush` sets target,
 * program, textures and blending, copies the batch into the vertex buffer and draws it. Target,
 * material and parameters are read only at the flush, so whatever changes one of them flushes
 * first. Without that, waiting quads would be drawn with the new values.
 */
#include "platform/render/gl/QuadStream.h"

#include <cstddef>

namespace ks::inline platform {
namespace {

/// As many as 16-bit indices can reach.
constexpr std::size_t MOST_QUADS = 16383;
/// The vertex buffer's size. Each call's vertices go where no call since the buffer was made has put any, and a full
/// buffer is swapped for a fresh one, so that GL neither waits for earlier calls nor makes a buffer for every call.
constexpr auto VERTEX_BYTES = static_cast<GLsizeiptr>(MOST_QUADS * 4 * sizeof(Vertex));

// Works on the vertex array and the vertex buffer bound at the time. GL takes the offset into that
// buffer in the guise of a pointer.
void describeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// Once for the buffer's life: a call picks its vertices by where in the indices it starts.
void describeVertices() {
    // The locations are those in the vertex shader. This first one reads x, y, u and v as a single
    // vector, so they must stay next to each other in `Vertex`.
    describeAttribute(0, 4, offsetof(Vertex, x));
    describeAttribute(1, 4, offsetof(Vertex, multiplier));
    describeAttribute(2, 4, offsetof(Vertex, offset));
    describeAttribute(3, 4, offsetof(Vertex, edges));
}

// Two triangles for each quad, sharing the diagonal from corner 0 to corner 2: quad 1 gives 4, 5,
// 6, 4, 6, 7. The last quad's last index is 16382 * 4 + 3 = 65531, which still fits 16 bits.
void uploadQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(MOST_QUADS * 6);
    for (std::size_t quad = 0; quad < MOST_QUADS; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

// The factors expect premultiplied colours. The modes that go through `blendColors` differ in
// colour only and add up their alpha as Over does.
void applyBlending(Blending blending) {
    const auto blendColors = [](GLenum source, GLenum backdrop) {
        glBlendFuncSeparate(source, backdrop, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    glEnable(GL_BLEND);
    // Reversed, it takes the quad from the backdrop and not the other way round. Alpha is added
    // even then.
    glBlendEquationSeparate(blending == Blending::Subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD, GL_FUNC_ADD);
    switch (blending) {
    case Blending::Over: blendColors(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blending::Replace: glDisable(GL_BLEND); break;
    case Blending::Add:
    case Blending::Subtract: blendColors(GL_ONE, GL_ONE); break;
    case Blending::Screen: blendColors(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
    // The first of two passes: source * backdrop + backdrop * (1 - source alpha), with the alpha
    // left alone. `flush` adds the second pass, which also brings the alpha up to date.
    case Blending::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
    // This and Erase draw no colour of their own. They scale what is there, by the quad's alpha or
    // by what that leaves of 1.
    case Blending::KeepInside: glBlendFunc(GL_ZERO, GL_SRC_ALPHA); break;
    case Blending::Erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

} // namespace

// The vector gets its full size now and is not resized afterwards, so pointers from `addQuad` stay
// inside it.
QuadStream::QuadStream() : vertices(MOST_QUADS * 4) {
    glGenVertexArrays(1, &vertexArray);
    // Must be bound first, since it is the vertex array that records the index buffer and the
    // attributes.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    uploadQuadIndices();
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, VERTEX_BYTES, nullptr, GL_STREAM_DRAW);
    describeVertices();

    glGenSamplers(1, &repeatingSampler);
    // Wrapping is left at GL's default, which repeats. With this filter, a repeated texture must
    // have mipmaps; `TextureCache` sees to that.
    glSamplerParameteri(repeatingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Stays on, so clears and blits are cut to the scissor too, and whoever does one must set it.
    glEnable(GL_SCISSOR_TEST);
}

QuadStream::~QuadStream() {
    glDeleteSamplers(1, &nearestSampler);
    glDeleteSamplers(1, &repeatingSampler);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadStream::setTarget(const DrawTarget& target) {
    flush();
    currentTarget = target;
}

void QuadStream::setParameters(const ShaderParameters& values) {
    flush();
    parameters = values;
}

// The pixel has alpha in its top byte, then red, green and blue: 0x80400000 clears to a red of
// 64/255 with an alpha of 128/255.
void QuadStream::clear(std::uint32_t pixel) {
    flush();
    // The flush may have had nothing to draw and so have left another framebuffer bound.
    applyTarget();
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 255) / 255; };
    glClearColor(channel(16), channel(8), channel(0), channel(24));
    glClear(GL_COLOR_BUFFER_BIT);
}

// The quad counts as waiting at once, so the caller must fill in all four corners before anything
// flushes. They still hold values from earlier quads.
Vertex* QuadStream::addQuad(const Material& material) {
    if (material != currentMaterial || waitingQuads == MOST_QUADS) {
        flush();
        currentMaterial = material;
    }
    return &vertices[4 * waitingQuads++];
}

void QuadStream::flush() {
    // The count is reset before the test, so quads for an empty clip are dropped and not kept for
    // the next target.
    const std::size_t quads = std::exchange(waitingQuads, 0);
    if (quads == 0 || currentTarget.clip.empty())
        return;
    applyTarget();
    applyMaterial();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto bytes = static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex));
    // `vertices` is no larger than the buffer, so after the swap a batch has room.
    if (vertexBytesUsed + bytes > VERTEX_BYTES) {
        // A fresh buffer: the one before is GL's to free once the calls that read it are done.
        glBufferData(GL_ARRAY_BUFFER, VERTEX_BYTES, nullptr, GL_STREAM_DRAW);
        vertexBytesUsed = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, vertexBytesUsed, bytes, vertices.data());
    // The buffer holds whole quads, and the indices of quad n name its four vertices wherever it lies in the buffer.
    const auto firstQuad = static_cast<std::size_t>(vertexBytesUsed) / (4 * sizeof(Vertex));
    // A vertex is 64 bytes, so after 10 quads 2560 bytes are used, the next quad is number 10, and
    // its indices start at 10 * 6 * 2 = 120 bytes.
    const auto* firstIndex = reinterpret_cast<const void*>(firstQuad * 6 * sizeof(GLushort));
    vertexBytesUsed += bytes;
    const auto draw = [&] {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, firstIndex);
        ++callCount;
    };
    draw();
    if (currentMaterial.blending == Blending::Multiply) {
        // Where there is nothing to multiply with, the quads show as they are.
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        // Adds source * (1 - backdrop alpha), from the same vertices. Over an opaque backdrop this
        // adds nothing; over an empty one it is the whole quad.
        draw();
    }
}

void QuadStream::applyTarget() const {
    const PixelBox clip = currentTarget.flipped(currentTarget.clip);
    glBindFramebuffer(GL_FRAMEBUFFER, currentTarget.framebuffer);
    glViewport(0, 0, currentTarget.area.width(), currentTarget.area.height());
    // GL refuses negative sizes, which an empty clip could have; `clear` gets here without testing
    // for one.
    glScissor(clip.left, clip.top, std::max(clip.width(), 0), std::max(clip.height(), 0));
}

void QuadStream::applyMaterial() {
    const Shaders::Program& program = shaders.use(currentMaterial.shader);
    const PixelBox& area = currentTarget.area;
    // Maps the area to GL's -1..1 with the top at 1. For an area from x = 10 to 210, the scale is
    // 0.01 and the offset -1.1, so 10 lands on -1 and 210 on 1.
    const float scaleX = 2.0f / static_cast<float>(area.width()), scaleY = -2.0f / static_cast<float>(area.height());
    glUniform4f(program.viewLocation, scaleX, scaleY, -1 - static_cast<float>(area.left) * scaleX,
                1 - static_cast<float>(area.top) * scaleY);
    // Programs that do not use the parameters have no location for them.
    if (program.parametersLocation >= 0)
        glUniform4fv(program.parametersLocation, static_cast<GLsizei>(parameters.size() / 4), parameters.data());

    // Unit 0 comes last so that it is the active one afterwards.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, currentMaterial.secondTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentMaterial.texture);
    // Sampler 0 means none, which leaves the texture's own filters and clamping in force. Nearest
    // wins over repeat, and the second texture is not affected.
    glBindSampler(0, !currentMaterial.smooth ? nearestSampler : currentMaterial.repeat ? repeatingSampler : 0);
    applyBlending(currentMaterial.blending);
}

} // namespace ks::inline platform
