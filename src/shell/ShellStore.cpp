#include "shell/ShellStore.h"

#include "debug/Debug.h"
#include "platform/store/Store.h"

#include <fmt/format.h>

namespace ks::shell {

void writeShellStore(Store& store) {
    if (const FlushResult result = store.flush(); result != FlushResult::FLUSHED)
        debug::Debug::warn(fmt::format("The shell's store could not be saved: {}.", describe(result)));
}

} // namespace ks::shell
