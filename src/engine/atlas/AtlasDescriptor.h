#pragma once

#include "engine/common/Xml.h"
#include "platform/core/Geometry.h"

#include <map>

namespace ks::engine {

/// One named picture on a sheet.
struct AtlasFrame {
    Rectangle rect;
    /// Added to the position at which the picture is drawn.
    Point offset;
    /// The size before trimming, where the descriptor gives it.
    Point sourceSize;
    /// A sequence that reaches this frame stays on it.
    bool isStop = false;
};

using AtlasFrames = std::map<std::string, AtlasFrame, std::less<>>;

// Both add to `frames`, and throw `ParseError` at the first record that lacks its name or its rectangle.

/// `<SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>`
void readSubTextures(pugi::xml_node descriptor, AtlasFrames& frames);
/// `<sprite n x y w h [oX oY oW oH]/>`
void readSprites(pugi::xml_node descriptor, AtlasFrames& frames);

} // namespace ks::engine
