#pragma once

#include "platform/core/Value.h"
#include "platform/store/StoreFile.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace ks::inline platform {

enum class FlushResult {
    FLUSHED,
    NO_SPACE,
    /// The copy would pass the most bytes that a store holds.
    TOO_LARGE,
    FAILED,
};

/// Why a write failed, to end a message: "the disk is full".
std::string_view describe(FlushResult result);

/// A record of values that survives restarts, in `Runtime::saveFolder`. The runtime keeps each open store.
/// Nothing is written but by `flush()`, not even at exit.
class Store {
public:
    /// The same module and name give the same store, and only the first opening checks its copies with `accepts`.
    /// One that was never written is empty, and so is one whose copies cannot serve: see `takeDamage`. Never throws.
    static std::shared_ptr<Store> open(std::string_view module, std::string_view name, StoreFile::Accepts accepts = {});

    /// Without a file, the store lasts as long as the runtime. One that `writes` nothing starts from its file's
    /// copies and keeps what changes in memory.
    explicit Store(std::optional<StoreFile> file, bool writes = true);

    /// What the opening found, the first time that it is asked; `NONE` after that, so that it is told once.
    StoreDamage takeDamage() { return std::exchange(damage, StoreDamage::NONE); }

    /// A record. The lists and records in it are live: changing them changes the store.
    Value& data() { return record; }

    /// After a failure, the stored copy is as it was.
    FlushResult flush();

    /// Erases every key and the stored copy. The store stays open. After a failure the keys are kept, and so is the
    /// current stored copy.
    FlushResult clear();

private:
    std::optional<StoreFile> file;
    Value record = Value::record();
    StoreDamage damage = StoreDamage::NONE;
    /// Opened while the save folder was away, so its copies were never read: it keeps to memory, and every save
    /// fails.
    bool unread = false;
};

} // namespace ks::inline platform
