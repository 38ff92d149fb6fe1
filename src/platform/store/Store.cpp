#include "platform/store/Store.h"

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/StoreLog.h"

#include <fmt/format.h>
#include <map>

namespace ks::inline platform {
namespace {

/// The stores of one runtime, and its hold on the save folder, looked up once.
struct OpenStores {
    SaveFolder* claim = Runtime::current().findService<SaveFolder>();
    std::map<std::filesystem::path, std::shared_ptr<Store>> byPath;
};

FlushResult refusalFor(const DiskError& error) {
    if (error.isOutOfSpace())
        return FlushResult::NO_SPACE;
    return error.isTooLarge() ? FlushResult::TOO_LARGE : FlushResult::FAILED;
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
    const std::filesystem::path& folder = Runtime::current().saveFolder;
    OpenStores& open = service<OpenStores>();
    // A folder that cannot be written to still holds the player's saves, which the run starts from.
    const std::filesystem::path readFrom = folder.empty() && open.claim ? open.claim->readOnlyFolder() : folder;
    StoreFile file(readFrom, module, name, std::move(accepts));
    std::shared_ptr<Store>& store = open.byPath[file.path()];
    if (!store)
        store = std::make_shared<Store>(readFrom.empty() ? std::nullopt : std::optional(std::move(file)),
                                        !folder.empty(), open.claim);
    else
        store->readCopiesIfUnread();
    // Opening may have made the folder again, and the run may end before any other save.
    if (store->takeFolderMadeAgain())
        store->writeBackOthers();
    return store;
}

Store::Store(std::optional<StoreFile> storeFile, bool writes, SaveFolder* claim)
    : file(std::move(storeFile)), writes(writes), claim(claim) {
    if (!file)
        return;
    // What is there is not this run's to read or set aside, and what was not read is never saved over the copy.
    unread = holdFolder().has_value();
    if (!unread)
        read();
}

std::optional<FlushResult> Store::holdFolder() {
    switch (claim ? claim->holdItsPath(service<Disk>()) : SaveFolder::Hold::HELD) {
    case SaveFolder::Hold::HELD: return std::nullopt;
    case SaveFolder::Hold::IN_USE: return FlushResult::FOLDER_IN_USE;
    case SaveFolder::Hold::REPLACED: return FlushResult::FOLDER_MOVED;
    case SaveFolder::Hold::LOST: return FlushResult::FAILED;
    }
    return FlushResult::FAILED;
}

bool Store::takeFolderMadeAgain() {
    return claim && claim->madeAgainSinceLastAsked();
}

FlushResult Store::attempt(std::string_view operation, const std::function<std::optional<FlushResult>()>& change) {
    try {
        if (const std::optional<FlushResult> away = holdFolder())
            return *away;
        return change().value_or(FlushResult::FLUSHED);
    } catch (const DiskError& error) {
        logDiskError(fmt::format("{} {}", operation, file->path().filename().string()), error);
        return refusalFor(error);
    }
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

std::optional<FlushResult> Store::readCopiesIfUnread() {
    if (!unread)
        return std::nullopt;
    if (const std::optional<FlushResult> away = holdFolder())
        return away;
    // What was put into it since would be lost by reading, or would replace what was never read by saving.
    if (record != Value::record())
        return FlushResult::NOT_READ;
    unread = false;
    read();
    return std::nullopt;
}

FlushResult Store::flush() {
    if (const std::optional<FlushResult> refused = readCopiesIfUnread())
        return *refused;
    // Once saved, the store's other copy is no longer the one that the opening found.
    otherCopy.reset();
    if (!file)
        return FlushResult::FLUSHED;
    // The folder may go while the new copy is synced: what is at its name then is not this run's to change.
    const auto save = [this]() -> std::optional<FlushResult> {
        std::optional<FlushResult> away;
        file->save(record, [this, &away] {
            away = holdFolder();
            return !away;
        });
        return away;
    };
    // Made again at the first look, before anything was written, the folder is the one that the save goes into.
    bool madeAgainFirst = false;
    FlushResult result = attempt("Saving", [&] {
        madeAgainFirst = takeFolderMadeAgain();
        return save();
    });
    // The folder may also go before the new copy is written, or after it was synced and the hold looked at, between
    // the renames that follow: looking again makes it again, and the save is made once more below.
    if (result == FlushResult::FAILED)
        holdFolder();
    const bool madeAgainSince = takeFolderMadeAgain();
    // Made again while the save was under way, it lost the new copy with the old one: the save is made once more, into
    // the folder that is now held, and a failure logged before is not the end of it.
    if (madeAgainSince && result != FlushResult::FLUSHED) {
        result = attempt("Saving", save);
        if (result == FlushResult::FLUSHED)
            logStoreLine(fmt::format("Saving {} went through after all, into the save folder made again at {}",
                                     file->path().filename().string(), file->path().parent_path().string()));
    }
    if (madeAgainFirst || madeAgainSince)
        writeBackOthers();
    return result;
}

FlushResult Store::clear() {
    if (const std::optional<FlushResult> refused = readCopiesIfUnread())
        return *refused;
    const FlushResult result = file ? attempt("Erasing",
                                              [this] {
                                                  file->erase();
                                                  return std::optional<FlushResult>();
                                              })
                                    : FlushResult::FLUSHED;
    if (result == FlushResult::FLUSHED)
        record.clear();
    if (takeFolderMadeAgain())
        writeBackOthers();
    return result;
}

void Store::writeBackOthers() const {
    for (const auto& [path, other] : service<OpenStores>().byPath)
        if (other.get() != this && other->file && !other->unread)
            if (const FlushResult result = other->flush(); result != FlushResult::FLUSHED)
                other->tellRefusal(result);
}

std::shared_ptr<const Store::RefusalListener> Store::tellRefusalsTo(RefusalListener listener) {
    std::erase_if(refusalListeners, [](const auto& kept) { return kept.expired(); });
    auto kept = std::make_shared<const RefusalListener>(std::move(listener));
    refusalListeners.push_back(kept);
    return kept;
}

void Store::tellRefusal(FlushResult result) const {
    for (auto newest = refusalListeners.rbegin(); newest != refusalListeners.rend(); ++newest)
        if (const std::shared_ptr<const RefusalListener> listener = newest->lock())
            return (*listener)(result);
}

} // namespace ks::inline platform
