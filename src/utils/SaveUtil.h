#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/store/Store.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ks::utils {

/// A key that a store's owner reads, and what it must hold to be read: one of the kinds below.
struct StoredKey {
    std::string_view name;
    bool (*holds)(const Value& value);
};

/// Whether each of `keys` that `copy` holds is of its kind. Keys that are absent or null are fine, and so are keys
/// that nobody reads: a copy of any older version has them so.
bool holdsKeys(const Value& copy, std::span<const StoredKey> keys);

/// The kinds that a stored key can hold.
namespace stored {
bool number(const Value& value);
bool flag(const Value& value);
bool text(const Value& value);
/// Lists of these, and records of flags.
bool numbers(const Value& value);
bool numberLists(const Value& value);
bool texts(const Value& value);
bool flags(const Value& value);
} // namespace stored

/// A classic edition's saved progress, owned by its context. Until `init` it holds nothing and changes nothing.
class SaveUtil {
public:
    /// The same store name gives each `module` a store of its own. `onFailure` hears what the device refused.
    explicit SaveUtil(std::string module, Callback<const std::string&> onFailure = {})
        : module(std::move(module)), onFailure(std::move(onFailure)) {}
    /// The store tells this object of the saves that it refused.
    SaveUtil(const SaveUtil&) = delete;
    SaveUtil& operator=(const SaveUtil&) = delete;

    /// A stored copy that cannot be read, or whose values `accepts` refuses, is set aside, and the run goes on with
    /// the copy before it, or empty: see `tellDamage`.
    void init(std::string_view storeName, StoreFile::Accepts accepts = {});

    /// A stored 0, false or empty text counts as absent.
    bool exists(std::string_view key) const { return getData(key).toBool(); }
    bool hasData() const { return getData().size() > 0; }
    /// Lists and records are live: changing them changes the store.
    Value getData(std::string_view key) const { return getData()[key]; }
    Value getData() const;

    /// These change the store in memory only.
    void setData(std::string_view key, Value value);
    void setDataFromObject(const Value& record);
    void clearData(std::string_view key);

    /// After a refused write the device still has the previous copy, and the player is told, as they are of a write
    /// that another store's save made of this one.
    void save();
    /// Erases every key and the stored copy. When the device refuses, the player is told, and the store keeps its
    /// keys in memory and its current copy on the device; the answer is whether it was erased.
    bool clear();

    /// A message for the player, in their game's own popup.
    struct Notice {
        /// For a popup that has a title.
        std::string_view title;
        std::string text;
        /// What the device answered, where it refused a save: by this the words can be given again naming the game.
        std::optional<FlushResult> refusedSave;
    };
    /// Hears what the player is to be told: each write or erase that the device refused, and `tellDamage`.
    Callback<const Notice&> tellPlayer;
    /// The words of each, by what the device answered or what opening the store found. A refused save's words name
    /// `game`, if given, for where they could be taken for another game's.
    static Notice notSaved(FlushResult result, std::string_view game = {});
    static Notice notErased(FlushResult result);
    /// `NONE` has no words.
    static Notice damaged(StoreDamage damage);
    /// Tells the player once what opening the store cost them, when its newest copy could not serve. A game calls it
    /// once it can show its popups.
    void tellDamage();

private:
    void tellRefusedSave(FlushResult result);

    std::string module;
    Callback<const std::string&> onFailure;
    std::shared_ptr<Store> store;
    std::shared_ptr<const Store::RefusalListener> refusals;
};

} // namespace ks::utils
