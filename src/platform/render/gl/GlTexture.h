#pragma once

#include "platform/display/Pixels.h"

#include <epoxy/gl.h>
#include <memory>
#include <vector>

namespace ks::inline platform {

/// The GPU's copy of some `Pixels`. The top row is at v = 0.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint name() const { return texture; }
    void upload(const Pixels& pixels);
    /// Mipmaps cost memory and time, so only textures that are drawn much reduced get them.
    void addMipmaps();
    bool hasMipmaps() const { return mipmapped; }

private:
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    bool mipmapped = false;
};

/// A texture to draw into. Like a window, it has its top row at v = 1.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    GLuint name() const { return framebuffer; }
    GLuint texture() const { return colors.name(); }
    Pixels read() const;

    const int width;
    const int height;

private:
    GlTexture colors;
    GLuint framebuffer = 0;
};

/// Lends framebuffers. One is free again when its last borrower lets go of it.
class FramebufferPool {
public:
    std::shared_ptr<Framebuffer> borrow(int width, int height);
    /// Drops those that nobody has wanted for a while.
    void endFrame();

private:
    struct Entry {
        std::shared_ptr<Framebuffer> framebuffer;
        int idleFrames = 0;
    };

    std::vector<Entry> entries;
};

} // namespace ks::inline platform
