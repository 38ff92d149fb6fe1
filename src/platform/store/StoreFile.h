#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace ks::inline platform {

/// What opening a store found of its copies.
enum class StoreDamage {
    NONE,
    /// The newest copy could not serve, and the one before it did: the last save is lost.
    LAST_SAVE_LOST,
    /// No copy could serve: the store starts empty.
    ALL_LOST,
};

/// The stored copies of one store: the current one, the one before it, and while a save is under way the new one.
/// Whenever a write is cut short, the newest copy that was whole is still there, and the next opening reads it. A
/// copy that the opening needs and that cannot serve (it is a link or anything else but a regular file, is too large,
/// cannot be read, is damaged, or holds values that its owner cannot use) is set aside, never overwritten and never
/// over another file, and the one before it is used; only the few newest copies set aside are kept. A previous copy
/// that cannot serve beside a current one that does is only read, and the next save replaces it.
/// `load` never throws; `save` and `erase` throw `DiskError`.
class StoreFile {
public:
    /// Whether the values of a whole copy can serve.
    using Accepts = std::function<bool(const Value&)>;

    struct Loaded {
        /// None when no copy serves.
        std::optional<Value> data;
        StoreDamage damage = StoreDamage::NONE;
        /// The values of the copy that does not serve, when it is whole: the owner may take from it a part that the
        /// one that serves cannot read. Its owner's check is not asked, since it looks at the part itself.
        std::optional<Value> otherCopy;
    };

    /// How many copies set aside are kept for each store.
    static constexpr int KEPT_ASIDE = 3;

    /// The most bytes that a copy holds; a larger one is damaged, and is set aside unread. A whole campaign writes
    /// copies of less than 3 kB, Wandrel's slots being the largest; only the castles that a player keeps in a classic
    /// editor grow without end, each at most a code that the editor will import (64,000 characters). This is room
    /// for two hundred such castles and is read in a moment, while anything larger was put there by something else.
    /// A save that would write more is refused, so that every copy written can be read.
    static constexpr std::size_t LARGEST_COPY = std::size_t{16} << 20;

    /// Any module and name are safe: they cannot reach outside `folder`, or meet another pair's file. Without
    /// `accepts`, every copy that is whole serves.
    StoreFile(const std::filesystem::path& folder, std::string_view module, std::string_view name,
              Accepts accepts = {});

    const std::filesystem::path& path() const { return current; }

    /// The newest copy that serves. Never throws: what cannot be read is set aside where that can be done, and
    /// otherwise left for `save` to set aside.
    Loaded load();
    /// Whether the save was made. `mayGoOn` is asked once the new copy is on the disk, which may take a while, and
    /// before anything else in the folder changes: when it says no, the save stops there and leaves the new copy
    /// where it is, since the folder may no longer be this run's to change.
    bool save(const Value& data, const std::function<bool()>& mayGoOn = {});
    void erase();

private:
    struct Copy {
        bool present = false;
        /// None when the copy cannot serve.
        std::optional<Value> data;
        /// Whole, but refused by the owner's check.
        std::optional<Value> refused;
        /// Why a copy that is there cannot serve, for the log.
        std::string why;
    };

    Copy examine(const std::filesystem::path& copy) const;
    /// Numbered after the newest copy set aside before it, and in the same folder; it never takes the place of
    /// another file. `why` it could not serve goes to the log.
    void setAside(const std::filesystem::path& copy, std::string_view why) const;
    /// Sets aside what has a name that the next save writes or renames to, when that is neither a file nor a link,
    /// which the save would simply replace: a folder there would hold every save back.
    void clearTheWay(const std::filesystem::path& name) const;
    /// The new copy of a save that was cut short once it was whole, where no current copy is beside it: the save was
    /// stopped between its renames, or its folder had been deleted. It is the newest copy, and becomes the current
    /// one; none when it cannot serve, and then it is left for the next save to replace.
    std::optional<Value> takeUnfinished();
    /// The current copy becomes the previous one, when it is still there.
    void keepAsPrevious() const;
    /// Where a whole new copy is the newest, it becomes the current one, so that a save that writes the next one
    /// keeps it. Throws, and keeps it as the newest, when it is still there and has not moved.
    void takeUnfinishedPlace();
    /// Whether anything has the current copy's name; false where that cannot be known.
    bool currentIsThere() const;
    /// Whether anything has the name; true where that cannot be known.
    static bool mayBeThere(const std::filesystem::path& name);

    std::filesystem::path current;
    std::filesystem::path previous;
    Accepts accepts;
    /// The current copy is known to serve: it was loaded or written by this run. Any other is read again before
    /// it becomes the previous one, so that a copy that cannot serve never takes the place of one that might.
    bool currentServes = false;
    /// The previous copy could not serve and could not be set aside when it was loaded.
    bool previousOwedAside = false;
    /// A whole new copy with no current one beside it is the newest copy: a save stopped between its renames left
    /// it, or the opening could not make it current. The next save makes it current before it writes its own.
    bool unfinishedIsNewest = false;
};

} // namespace ks::inline platform
