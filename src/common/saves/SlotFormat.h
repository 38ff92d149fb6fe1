#pragma once

#include "engine/dynamics/Bundle.h"

/// The keys under which a slot's container holds `Global`'s game state.
namespace ks::common {

/// A value that is unset is not written, and the slot keeps whatever it held for it.
void writeSlot(engine::Bundle& slot);

/// A key that is absent leaves its value as it is.
void readSlot(const engine::Bundle& slot);

/// Whether each key of the device's root that the game reads, in the settings and in every slot, holds a value of
/// the kind that it reads there, and a slot's siege weapon is one that a level can raise. Keys that are absent or
/// null are fine, as in a copy of any older version, and keys that nothing reads are not looked at.
bool readableRoot(const engine::Bundle& root);

} // namespace ks::common
