#pragma once

#include "platform/core/Value.h"
#include "platform/store/StoreFile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ks::inline platform {

class SaveFolder;

enum class FlushResult {
    FLUSHED,
    NO_SPACE,
    /// The copy would pass the most bytes that a store holds.
    TOO_LARGE,
    /// Another copy of the game holds the folder that stands at the save folder's name.
    FOLDER_IN_USE,
    /// The save folder was moved away while the game ran, and the one at its name is not this run's to save over.
    FOLDER_MOVED,
    /// The store was opened while its folder was away and has changed since: saved, it would replace copies that it
    /// never read.
    NOT_READ,
    FAILED,
};

/// Why a write failed, to end a message: "the disk is full".
std::string_view describe(FlushResult result);

/// A record of values that survives restarts, in `Runtime::saveFolder`. The runtime keeps each open store.
/// The values are written by `flush()` and erased by `clear()`, when an owner calls them, at exit too; the store
/// writes nothing by itself. Opening writes none of its own values.
/// The first opening sets aside the copies that cannot serve, prunes those set aside before, and makes current the
/// whole new copy that a save cut short left where no current copy is there. An opening that finds the save folder
/// deleted makes it again and locks it, where it can, and writes every other store that this run read back into it.
class Store {
public:
    /// The same module and name give the same store, and only the first opening checks its copies with `accepts`.
    /// One that was never written is empty, and so is one whose copies cannot serve: see `takeDamage`. Never throws.
    static std::shared_ptr<Store> open(std::string_view module, std::string_view name, StoreFile::Accepts accepts = {});

    /// Without a file, the store lasts as long as the runtime. One that `writes` nothing starts from its file's
    /// copies and keeps what changes in memory. `claim` is the runtime's hold on the save folder, if it has one.
    explicit Store(std::optional<StoreFile> file, bool writes = true, SaveFolder* claim = nullptr);

    /// What the opening found, the first time that it is asked; `NONE` after that, so that it is told once.
    StoreDamage takeDamage() { return std::exchange(damage, StoreDamage::NONE); }

    /// The values of the copy that did not serve, as the opening found them, when it was whole (see
    /// `StoreFile::Loaded`); none after the first time that it is asked, or once the store has been saved.
    std::optional<Value> takeOtherCopy() { return std::exchange(otherCopy, std::nullopt); }

    /// A record. The lists and records in it are live: changing them changes the store.
    Value& data() { return record; }

    /// After a failure, the copy that served still serves. A flush, like an opening or a `clear()`, that finds the save
    /// folder deleted and makes it again writes every other store that this run read there too, since their copies
    /// went with it.
    FlushResult flush();

    /// Erases every key and the stored copy. The store stays open. After a failure the keys are kept, and so is the
    /// current stored copy.
    FlushResult clear();

    /// Hears why a save of this store was refused that its owner did not ask for: the save of another store that
    /// finds the save folder made again writes this one back too.
    using RefusalListener = std::function<void(FlushResult)>;
    /// The listener hears for as long as the owner keeps what this returns. Of the owners that keep theirs, the one
    /// that began to listen last is told, once for each refusal.
    [[nodiscard]] std::shared_ptr<const RefusalListener> tellRefusalsTo(RefusalListener listener);

private:
    /// Holds the save folder for a save: a folder that went is made again and locked where it can be. Why a save may
    /// not write into it now: none when this run holds it. A folder moved away while the game runs leaves its name to
    /// whatever is made there, which may be another copy's.
    std::optional<FlushResult> holdFolder();
    /// Whether `holdFolder` made the folder again since this was last asked; asking clears it.
    bool takeFolderMadeAgain();
    /// Makes `change` once the folder is held; what it answers or throws is the result. A disk error is logged with
    /// the `operation` ("Saving", "Erasing").
    FlushResult attempt(std::string_view operation, const std::function<std::optional<FlushResult>()>& change);
    /// Reads the copies of a store that was opened while its folder was away, once the folder is held again and
    /// nothing was put into it meanwhile. Why its saves are still refused; none once its copies are read.
    std::optional<FlushResult> readCopiesIfUnread();
    void read();
    /// After a save, an erase or an opening that found the folder gone and made it again, the others that this run
    /// read are written there too.
    void writeBackOthers() const;
    void tellRefusal(FlushResult result) const;

    std::optional<StoreFile> file;
    bool writes;
    SaveFolder* claim;
    Value record = Value::record();
    StoreDamage damage = StoreDamage::NONE;
    std::optional<Value> otherCopy;
    /// Opened while the save folder was away, so its copies were never read: it keeps to memory, and every save
    /// fails until they are read.
    bool unread = false;
    /// The newest last.
    std::vector<std::weak_ptr<const RefusalListener>> refusalListeners;
};

} // namespace ks::inline platform
