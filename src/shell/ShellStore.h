#pragma once

#include "platform/store/StoreFile.h"

namespace ks::inline platform {
class Store;
}

namespace ks::shell {

/// Writes the shell's own store: the run count, the quality, the shot cycle and the medals. A write that the disk
/// refuses is logged, the file keeps its last good copy, and the run goes on with the changes in memory.
void writeShellStore(Store& store);

/// What the player is told when the shell's store was opened from what was left of its copies; null when nothing
/// was lost. The store holds the only record of the achievements that have not reached a game service yet.
const char* damageNotice(StoreDamage damage);

} // namespace ks::shell
