#pragma once

#include "platform/core/Value.h"
#include "platform/store/StoreFile.h"

#include <memory>

namespace ks::inline platform {
class Store;
}

namespace ks::shell {

/// Whether a copy of the shell's own store can serve: each of its keys that is there is of the kind that the shell
/// reads.
bool readableShellStore(const Value& copy);

/// Writes the shell's own store: the run count, the quality, the shot cycle and the medals. A write that the disk
/// refuses is logged and told to the player, above whatever screen is up; the file keeps its last good copy, and the
/// run goes on with the changes in memory.
void writeShellStore(Store& store);
/// As `writeShellStore`, but a refusal is only logged: for the writes that store nothing that the player chose, such
/// as start-up's run count and the shot cycle.
void writeShellStoreQuietly(Store& store);
/// Tells a refusal of a write of the shell's store as `writeShellStore` does, for the writes that another store's
/// save makes of it, for as long as the shell keeps what this returns.
[[nodiscard]] std::shared_ptr<const void> tellShellStoreRefusals(Store& store);

/// What the player is told when the shell's store was opened from what was left of its copies; null when nothing
/// was lost. The store holds the only record of the achievements that have not reached a game service yet.
const char* damageNotice(StoreDamage damage);

} // namespace ks::shell
