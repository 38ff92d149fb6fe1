/*
 * Reads two XML dialects of sheet descriptor with one routine. A `DescriptorFormat` holds a
 * dialect's element name, attribute names and number parser; `readFrames` walks the matching
 * children and stores a frame for each.
 */
#include "engine/atlas/AtlasDescriptor.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <pugixml.hpp>

namespace ks::engine {
namespace {

struct DescriptorFormat {
    const char *element, *name, *width, *height, *offsetX, *offsetY, *sourceWidth, *sourceHeight;
    double (*parse)(std::string_view);
};

constexpr DescriptorFormat SUB_TEXTURE{"SubTexture", "name",       "width",       "height",          "frameX",
                                       "frameY",     "frameWidth", "frameHeight", parseLeadingNumber};
constexpr DescriptorFormat SPRITE{"sprite", "n", "w", "h", "oX", "oY", "oW", "oH", parseNumber};

void readFrames(pugi::xml_node descriptor, const DescriptorFormat& format, AtlasFrames& frames) {
    for (const auto record : descriptor.children(format.element)) {
        const auto number = [&](const char* name) {
            const auto attribute = record.attribute(name);
            // NaN marks an absent attribute for the checks below.
            return attribute ? format.parse(attribute.value()) : NOT_A_NUMBER;
        };
        // An optional value that is absent or NaN counts as 0, so a `sprite` without `oX` is not
        // shifted sideways.
        const auto optional = [&](const char* name) { return std::isnan(number(name)) ? 0 : number(name); };

        const std::string label = record.attribute(format.name).value();
        const Rectangle rect{number("x"), number("y"), number(format.width), number(format.height)};
        // NaN spreads through addition, so one test covers all four numbers: a record without its
        // width has a NaN right edge and thus a NaN sum.
        if (label.empty() || std::isnan(rect.right() + rect.bottom()))
            throw ParseError("Error parsing descriptor format");
        // A repeated name replaces the earlier frame, `isStop` included. Frames stored before a
        // bad record stay in the map.
        frames[label] = {rect,
                         {optional(format.offsetX), optional(format.offsetY)},
                         {optional(format.sourceWidth), optional(format.sourceHeight)}};
    }
}

} // namespace

void readSubTextures(pugi::xml_node descriptor, AtlasFrames& frames) {
    readFrames(descriptor, SUB_TEXTURE, frames);
}

void readSprites(pugi::xml_node descriptor, AtlasFrames& frames) {
    readFrames(descriptor, SPRITE, frames);
}

} // namespace ks::engine
