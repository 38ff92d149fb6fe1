#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/store/Store.h"

#include <memory>
#include <string>
#include <string_view>

namespace ks::utils {

/// A classic edition's saved progress, owned by its context. Until `init` it holds nothing and changes nothing.
class SaveUtil {
public:
    /// The same store name gives each `module` a store of its own. `onFailure` hears what the device refused.
    explicit SaveUtil(std::string module, Callback<const std::string&> onFailure = {})
        : module(std::move(module)), onFailure(std::move(onFailure)) {}

    /// A stored copy that cannot be read is set aside, and the run goes on with the copy before it, or empty.
    void init(std::string_view storeName);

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

    /// After a refused write the device still has the previous copy, and `onRefused` is told.
    void save();
    /// Erases every key and the stored copy.
    void clear();

    /// Hears each write that the device refused, so that the game can tell the player.
    Callback<FlushResult> onRefused;

private:
    std::string module;
    Callback<const std::string&> onFailure;
    std::shared_ptr<Store> store;
};

} // namespace ks::utils
