#include "shell/ShellStore.h"

#include "debug/Debug.h"
#include "platform/store/Store.h"

namespace ks::shell {

void writeShellStore(Store& store) {
    switch (store.flush()) {
    case FlushResult::FLUSHED: return;
    case FlushResult::NO_SPACE: return debug::Debug::warn("The shell's store could not be saved: the disk is full.");
    case FlushResult::FAILED: return debug::Debug::warn("The shell's store could not be saved: the disk refused it.");
    }
}

} // namespace ks::shell
