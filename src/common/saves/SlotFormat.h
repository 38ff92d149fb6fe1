#pragma once

#include "engine/dynamics/Bundle.h"

/// The keys under which a slot's container holds `Global`'s game state.
namespace ks::common {

/// A value that is unset is not written, and the slot keeps whatever it held for it.
void writeSlot(engine::Bundle& slot);

/// A key that is absent leaves its value as it is.
void readSlot(const engine::Bundle& slot);

/// Whether what the device's root holds beside its slots, the settings, holds values of the kinds that the game reads
/// there. A copy that it refuses cannot serve; one slot that cannot be read is no reason to hide the others, so the
/// slots are left to `readableSlot`. Keys that are absent or null are fine, as in a copy of any older version, and
/// keys that nothing reads are not looked at.
bool readableRoot(const engine::Bundle& root);

/// Whether each key of a slot that the game reads holds a value of the kind that it reads there, down to the results
/// of a level, and its siege weapon is one that a level can raise; absent and null keys as above.
bool readableSlot(const engine::Bundle& slot);

/// Whether the game can read what a device's root holds under a container's name: a slot must be a record that
/// `readableSlot` accepts, and the rest is left to `readableRoot`.
bool readableContainer(const engine::Bundle& root, std::string_view name);

} // namespace ks::common
