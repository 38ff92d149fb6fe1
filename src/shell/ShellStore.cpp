#include "shell/ShellStore.h"

#include "debug/Debug.h"
#include "platform/store/Store.h"

#include <fmt/format.h>

namespace ks::shell {

void writeShellStore(Store& store) {
    if (const FlushResult result = store.flush(); result != FlushResult::FLUSHED)
        debug::Debug::warn(fmt::format("The shell's store could not be saved: {}.", describe(result)));
}

const char* damageNotice(StoreDamage damage) {
    switch (damage) {
    case StoreDamage::NONE: return nullptr;
    case StoreDamage::LAST_SAVE_LOST:
        return "The record of your achievements was damaged. The copy from before its last change was kept, so your "
               "latest achievement or quality setting may be lost.";
    case StoreDamage::ALL_LOST:
        return "The record of your achievements was damaged and could not be read. It was put aside and starts anew, "
               "and the quality is back to its default.";
    }
    return nullptr;
}

} // namespace ks::shell
