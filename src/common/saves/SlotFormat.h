#pragma once

#include "engine/dynamics/Bundle.h"

/// The keys under which a slot's container holds `Global`'s game state.
namespace ks::common {

/// A value that is unset is not written, and the slot keeps whatever it held for it.
void writeSlot(engine::Bundle& slot);

/// A key that is absent leaves its value as it is.
void readSlot(const engine::Bundle& slot);

} // namespace ks::common
