/*
 * Carves rectangles out of a shared bitmap and turns one into a separate bitmap when asked. Parts
 * share the pixels of the whole.
 */
#include "platform/display/Texture.h"

#include "platform/display/BitmapData.h"

namespace ks::inline platform {

Texture::Texture(std::shared_ptr<BitmapData> whole) : bitmap(std::move(whole)) {
    if (bitmap)
        region = bitmap->rect();
}

Texture Texture::part(const Rectangle& area) const {
    // Offsets add up and nothing is clipped: area (5, 5, 10, 10) of a region at (100, 50) becomes
    // (105, 55, 10, 10).
    return {bitmap, {region.x + area.x, region.y + area.y, area.width, area.height}};
}

std::shared_ptr<BitmapData> Texture::toBitmapData() const {
    if (!bitmap)
        return nullptr;
    if (region == bitmap->rect())
        return bitmap->clone();
    const PixelBox box = bitmap->pixelBox(region);
    const auto cut = [source = *bitmap, region = region, box] {
        BitmapData part(Pixels(box.width(), box.height()), source.density());
        part.copyPixels(source, region, {});
        return std::move(part.editPixels());
    };
    return std::make_shared<BitmapData>(box.width(), box.height(), bitmap->density(), cut);
}

} // namespace ks::inline platform
