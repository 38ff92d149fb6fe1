#include "platform/store/Store.h"

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"

#include <map>

namespace ks::inline platform {
namespace {

struct OpenStores {
    std::map<std::filesystem::path, std::shared_ptr<Store>> byPath;
};

/// A folder moved away while the game runs leaves its name to whatever is made there, which may be another copy's.
bool folderIsAway() {
    SaveFolder* claim = Runtime::current().findService<SaveFolder>();
    return claim && !claim->holdsItsPath();
}

FlushResult attempt(const std::function<void()>& change) {
    if (folderIsAway())
        return FlushResult::FAILED;
    try {
        change();
        return FlushResult::FLUSHED;
    } catch (const DiskError& error) {
        if (error.isOutOfSpace())
            return FlushResult::NO_SPACE;
        return error.isTooLarge() ? FlushResult::TOO_LARGE : FlushResult::FAILED;
    }
}

} // namespace

std::string_view describe(FlushResult result) {
    switch (result) {
    case FlushResult::FLUSHED: return "it was saved";
    case FlushResult::NO_SPACE: return "the disk is full";
    case FlushResult::TOO_LARGE: return "it is too large";
    case FlushResult::FAILED: return "the disk refused it";
    }
    return {};
}

std::shared_ptr<Store> Store::open(std::string_view module, std::string_view name, StoreFile::Accepts accepts) {
    const Runtime& runtime = Runtime::current();
    const SaveFolder* claim = runtime.findService<SaveFolder>();
    const std::filesystem::path& folder = runtime.saveFolder;
    // A folder that cannot be written to still holds the player's saves, which the run starts from.
    const std::filesystem::path readFrom = folder.empty() && claim ? claim->readOnlyFolder() : folder;
    StoreFile file(readFrom, module, name, std::move(accepts));
    std::shared_ptr<Store>& store = service<OpenStores>().byPath[file.path()];
    if (!store)
        store =
            std::make_shared<Store>(readFrom.empty() ? std::nullopt : std::optional(std::move(file)), !folder.empty());
    return store;
}

Store::Store(std::optional<StoreFile> storeFile, bool writes) : file(std::move(storeFile)) {
    if (!file)
        return;
    // What is there is not this run's to read or set aside, and what was not read is never saved over the copy.
    if (folderIsAway()) {
        unread = true;
        return;
    }
    StoreFile::Loaded loaded = file->load();
    record = std::move(loaded.data).value_or(record);
    damage = loaded.damage;
    if (!writes)
        file.reset();
}

FlushResult Store::flush() {
    if (unread)
        return FlushResult::FAILED;
    return file ? attempt([this] { file->save(record); }) : FlushResult::FLUSHED;
}

FlushResult Store::clear() {
    if (unread)
        return FlushResult::FAILED;
    const FlushResult result = file ? attempt([this] { file->erase(); }) : FlushResult::FLUSHED;
    if (result == FlushResult::FLUSHED)
        record.clear();
    return result;
}

} // namespace ks::inline platform
