/*
 * Decodes and encodes PNG through Cairo's stream callbacks, with a string as source or sink.
 */
#include "platform/display/Png.h"

#include "platform/render/Cairo.h"

#include <cstring>

namespace ks::inline platform {

std::optional<Pixels> pixelsFromPng(std::string_view bytes) {
    const auto read = [](void* closure, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        // Running out of bytes must be an error, so that a truncated file leaves a failed surface
        // and the caller gets nothing.
        if (length > rest.size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(into, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    // `bytes` itself is the closure, and shrinks with every read.
    const CairoSurface decoded(cairo_image_surface_create_from_png_stream(read, &bytes));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;

    Pixels pixels(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const CairoContext cairo = drawingInto(pixels);
    // SOURCE copies colour and alpha without blending. Painting into `pixels` also brings whatever
    // format the decoder chose into the words' layout.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
    cairo_paint(cairo.get());
    return pixels;
}

std::string pngFromPixels(const Pixels& pixels) {
    // Cairo delivers the file in pieces, so each call appends.
    const auto write = [](void* closure, const unsigned char* from, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(from), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(surfaceOver(pixels, pixels.box()).get(), write, &bytes);
    return bytes;
}

} // namespace ks::inline platform
