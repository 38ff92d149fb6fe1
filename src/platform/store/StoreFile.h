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

/// The stored copies of one store: the current one and the one before it. Whenever a write is cut short, one of
/// them is whole. A copy that cannot serve (it is a link or anything else but a regular file, is too large, cannot be
/// read, is damaged, or holds values that its owner cannot use) is set aside, never overwritten and never over another
/// file, and the other one is used; only the few newest copies set aside are kept.
/// Operations throw `DiskError`.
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
    };

    Copy examine(const std::filesystem::path& copy) const;
    /// Numbered after the newest copy set aside before it, and in the same folder; it never takes the place of
    /// another file.
    void setAside(const std::filesystem::path& copy) const;
    /// Sets aside what has a name that the next save writes or renames to, when that is neither a file nor a link,
    /// which the save would simply replace: a folder there would hold every save back.
    void clearTheWay(const std::filesystem::path& name) const;
    /// A save that was cut short after its new copy was whole, where no other copy is there: its folder had been
    /// deleted. The copy becomes the current one; none when it cannot serve.
    std::optional<Value> takeUnfinished();
    /// The current copy becomes the previous one, when it is still there.
    void keepAsPrevious() const;

    std::filesystem::path current;
    std::filesystem::path previous;
    Accepts accepts;
    /// The current copy is known to serve: it was loaded or written by this run. Any other is read again before
    /// it becomes the previous one, so that a copy that cannot serve never takes the place of one that might.
    bool currentServes = false;
    /// The previous copy could not serve and could not be set aside when it was loaded.
    bool previousOwedAside = false;
};

} // namespace ks::inline platform
