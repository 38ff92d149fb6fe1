/*
 * Moves pixels to the GPU and back, and keeps framebuffers for another use. A `GlTexture` takes
 * pixels through `upload`, while a `Framebuffer` owns a texture that is filled by drawing and can
 * be read back. The pool tells a free framebuffer by its use count, since its own pointer is then
 * the only one left, and counts idle frames in `endFrame`. Most of these methods leave their
 * texture or framebuffer bound.
 */
#include "platform/render/gl/GlTexture.h"

namespace ks::inline platform {
namespace {

/// Any smaller, and neighbours in an atlas would run into each other.
constexpr GLint SMALLEST_MIPMAP_LEVEL = 3;
// A framebuffer goes at the ninth frame end in a row that finds it unused.
constexpr int IDLE_FRAMES_KEPT = 8;

} // namespace

GlTexture::GlTexture() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default filter reads mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SMALLEST_MIPMAP_LEVEL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &texture);
}

void GlTexture::upload(const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pixels of the same size go into the storage that is there.
    if (pixels.width == width && pixels.height == height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.words.data());
    } else {
        width = pixels.width;
        height = pixels.height;
        // The swizzle below belongs to the texture and outlasts later uploads. Framebuffers do not
        // come through here, so their channels keep their places.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.words.data());
        // Our words hold blue in their first byte.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    // The smaller levels are made from the first and would otherwise still show the old pixels.
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Works from what has been uploaded, so the first `upload` must come before it. Later uploads
// renew the levels themselves.
void GlTexture::addMipmaps() {
    mipmapped = true;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

// `colors` gets its storage here and not through `upload`. What it holds is undefined until
// something is drawn or cleared.
Framebuffer::Framebuffer(int width, int height) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, colors.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.name(), 0);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &framebuffer);
}

// GL hands rows over from the bottom up and with red in the first byte, so rows are turned over
// and red and blue swapped: 0xFF112233 becomes 0xFF332211. Quads still waiting in a stream are not
// seen; flush it first.
Pixels Framebuffer::read() const {
    Pixels upsideDown(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.words.data());

    Pixels pixels(width, height);
    for (int y = 0; y < height; ++y)
        std::transform(
            upsideDown.row(y), upsideDown.row(y) + width, pixels.row(height - 1 - y),
            [](std::uint32_t abgr) { return (abgr & 0xFF00FF00) | (abgr & 255) << 16 | (abgr >> 16 & 255); });
    return pixels;
}

// Only an exact match in size will do, which is why callers round their sizes. The contents are
// not cleared.
std::shared_ptr<Framebuffer> FramebufferPool::borrow(int width, int height) {
    for (Entry& entry : entries)
        if (entry.framebuffer.use_count() == 1 && entry.framebuffer->width == width &&
            entry.framebuffer->height == height) {
            entry.idleFrames = 0;
            return entry.framebuffer;
        }
    return entries.emplace_back(Entry{std::make_shared<Framebuffer>(width, height)}).framebuffer;
}

void FramebufferPool::endFrame() {
    // Being on loan at the end of a frame counts as use and starts the count again.
    for (Entry& entry : entries)
        entry.idleFrames = entry.framebuffer.use_count() == 1 ? entry.idleFrames + 1 : 0;
    std::erase_if(entries, [](const Entry& entry) { return entry.idleFrames > IDLE_FRAMES_KEPT; });
}

} // namespace ks::inline platform
