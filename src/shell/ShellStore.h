#pragma once

namespace ks::inline platform {
class Store;
}

namespace ks::shell {

/// Writes the shell's own store: the run count, the quality, the shot cycle and the medals. A write that the disk
/// refuses is logged, the file keeps its last good copy, and the run goes on with the changes in memory.
void writeShellStore(Store& store);

} // namespace ks::shell
