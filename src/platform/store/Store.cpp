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

/// What a save finds of the save folder: `FLUSHED` when it may write there. A folder moved away while the game runs
/// leaves its name to whatever is made there, which may be another copy's.
FlushResult folderHold() {
    SaveFolder* claim = Runtime::current().findService<SaveFolder>();
    switch (claim ? claim->holdItsPath() : SaveFolder::Hold::HELD) {
    case SaveFolder::Hold::HELD: return FlushResult::FLUSHED;
    case SaveFolder::Hold::IN_USE: return FlushResult::FOLDER_IN_USE;
    case SaveFolder::Hold::REPLACED: return FlushResult::FOLDER_MOVED;
    case SaveFolder::Hold::LOST: return FlushResult::FAILED;
    }
    return FlushResult::FAILED;
}

/// A save folder that this run no longer holds, found in the middle of a change.
struct FolderAway {
    FlushResult result;
};

/// Throws `FolderAway` unless the save folder is held.
void checkHold() {
    if (const FlushResult hold = folderHold(); hold != FlushResult::FLUSHED)
        throw FolderAway{hold};
}

/// Whether the save folder was made again since this was last asked.
bool folderWasMadeAgain() {
    SaveFolder* claim = Runtime::current().findService<SaveFolder>();
    return claim && claim->takeMadeAgain();
}

FlushResult attempt(const std::function<void()>& change) {
    try {
        checkHold();
        change();
        return FlushResult::FLUSHED;
    } catch (const FolderAway& away) {
        return away.result;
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
    case FlushResult::FOLDER_IN_USE: return "another copy of the game is running on its folder";
    case FlushResult::FOLDER_MOVED: return "its folder was moved away";
    case FlushResult::NOT_READ: return "its folder was away when the saves were read";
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
    else
        store->readOnceBack();
    // Opening may have made the folder again, and the run may end before any other save.
    if (folderWasMadeAgain())
        store->writeBackOthers();
    return store;
}

Store::Store(std::optional<StoreFile> storeFile, bool writes) : file(std::move(storeFile)), writes(writes) {
    if (!file)
        return;
    // What is there is not this run's to read or set aside, and what was not read is never saved over the copy.
    unread = folderHold() != FlushResult::FLUSHED;
    if (!unread)
        read();
}

void Store::read() {
    const StoreFile::Loaded loaded = file->load();
    // Into the record that the owner may already hold, since it is shared.
    record.clear();
    if (loaded.data)
        for (const auto& [key, value] : loaded.data->members())
            record.set(key, value);
    damage = loaded.damage;
    otherCopy = loaded.otherCopy;
    if (!writes)
        file.reset();
}

FlushResult Store::readOnceBack() {
    if (!unread)
        return FlushResult::FLUSHED;
    if (const FlushResult hold = folderHold(); hold != FlushResult::FLUSHED)
        return hold;
    // What was put into it since would be lost by reading, or would replace what was never read by saving.
    if (record != Value::record())
        return FlushResult::NOT_READ;
    unread = false;
    read();
    return FlushResult::FLUSHED;
}

FlushResult Store::flush() {
    if (const FlushResult back = readOnceBack(); back != FlushResult::FLUSHED)
        return back;
    // Once saved, the store's other copy is no longer the one that the opening found.
    otherCopy.reset();
    if (!file)
        return FlushResult::FLUSHED;
    // The folder may go while the new copy is synced: what is at its name then is not this run's to change.
    const auto save = [this] { file->save(record, &checkHold); };
    FlushResult result = attempt(save);
    // The folder may also go after the new copy was synced and the hold looked at, between the renames that follow:
    // looking again makes it again, and the save is made once more below.
    if (result == FlushResult::FAILED)
        folderHold();
    if (folderWasMadeAgain()) {
        // Made again while the new copy was synced, it lost that copy with the old one: the save is made once more,
        // into the folder that is now held.
        if (result != FlushResult::FLUSHED)
            result = attempt(save);
        writeBackOthers();
    }
    return result;
}

FlushResult Store::clear() {
    if (const FlushResult back = readOnceBack(); back != FlushResult::FLUSHED)
        return back;
    const FlushResult result = file ? attempt([this] { file->erase(); }) : FlushResult::FLUSHED;
    if (result == FlushResult::FLUSHED)
        record.clear();
    if (folderWasMadeAgain())
        writeBackOthers();
    return result;
}

void Store::writeBackOthers() const {
    for (const auto& [path, other] : service<OpenStores>().byPath)
        if (other.get() != this && other->file && !other->unread)
            other->flush();
}

} // namespace ks::inline platform
