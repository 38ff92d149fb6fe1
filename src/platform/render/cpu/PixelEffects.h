#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Pixels.h"
#include "platform/render/FilterSteps.h"

/// What the shaders do, done in main memory. Pixels that are fully clear stay so under any change of colour.
namespace ks::inline platform {

void transformColors(Pixels& pixels, const PixelBox& part, const ColorTransform& colors);
void applyColorMatrix(Pixels& pixels, const ColorMatrixFilter& filter);
/// The mean over a run of `width` pixels, which need not be a whole number.
Pixels boxBlurred(const Pixels& pixels, double width, bool vertical);
Pixels withShade(const Pixels& object, const Pixels& blurredObject, const Shade& shade);
void blendRow(std::uint32_t* backdrop, const std::uint32_t* source, int count, BlendMode mode);

} // namespace ks::inline platform
