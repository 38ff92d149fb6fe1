#include "shell/ShellStore.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "platform/store/Store.h"
#include "utils/SaveUtil.h"

#include <fmt/format.h>

namespace ks::shell {
namespace {

namespace stored = utils::stored;

/// What the shell reads of its store: the quality, the achievements reported, the run count and the shot cycle.
constexpr utils::StoredKey STORED_KEYS[] = {
    {"QUALITY", &stored::text},
    {"medals", &stored::flags},
    {"playCount", &stored::number},
    {"cycleShotsTimeMax", &stored::number},
};

void warn(FlushResult result) {
    debug::Debug::warnBeyondTheRun(fmt::format("The shell's store could not be saved: {}.", describe(result)));
}

/// The answer that the write got.
FlushResult write(Store& store) {
    const FlushResult result = store.flush();
    if (result != FlushResult::FLUSHED)
        warn(result);
    return result;
}

/// In the messages of Wandrel's saves. A refusal for the same reason, while its message is up or waits, is the same
/// message; one for another reason, or after it has been answered, is told anew.
void tellPlayer(FlushResult result) {
    common::Global::showOk(
        fmt::format("Your latest achievement or quality setting was not saved: {}.", describe(result)));
}

} // namespace

void writeShellStore(Store& store) {
    if (const FlushResult result = write(store); result != FlushResult::FLUSHED)
        tellPlayer(result);
}

std::shared_ptr<const void> tellShellStoreRefusals(Store& store) {
    return store.tellRefusalsTo([](FlushResult result) {
        warn(result);
        tellPlayer(result);
    });
}

bool readableShellStore(const Value& copy) {
    return utils::holdsKeys(copy, STORED_KEYS);
}

void writeShellStoreQuietly(Store& store) {
    write(store);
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
