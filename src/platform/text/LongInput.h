#pragma once

#include "platform/core/Callback.h"

#include <cstddef>

namespace ks::inline platform {

class TextField;

/// For a field that takes whatever a player pastes: refuses, whole, any typed or pasted text that would make the field
/// longer than `longestBytes`, and then calls `onRefused`. The text is refused before the field lays it out, which for
/// a few megabytes would take seconds.
void refuseLongInput(TextField& field, std::size_t longestBytes, Callback<> onRefused);

} // namespace ks::inline platform
