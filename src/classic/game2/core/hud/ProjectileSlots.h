#pragma once

#include "platform/core/Callback.h"

#include <span>
#include <string>
#include <string_view>

namespace ks::inline platform {
class DisplayObjectContainer;
}

namespace ks::classic::game2 {

/// Brings a row or ring of projectile slots to life: buttons "btn" and pictures "mc", followed by an index of at least
/// `digits` digits. A projectile that is not allowed shows its lock, and its button is dead. Missing slots are skipped.
void wireProjectileSlots(DisplayObjectContainer& layout, int digits, std::span<const std::string_view> codes,
                         std::span<const std::string> allowed, const Callback<int>& onChoice);

} // namespace ks::classic::game2
