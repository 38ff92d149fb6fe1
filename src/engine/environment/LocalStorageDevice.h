#pragma once

#include "engine/environment/StorageDevice.h"
#include "platform/store/StoreFile.h"

#include <memory>
#include <optional>

namespace ks::inline platform {
class Store;
}

namespace ks::engine {

/// Keeps its root in the store of its own name. Every operation ends before it returns.
class LocalStorageDevice : public StorageDevice {
public:
    static constexpr int ERROR_LSO_LOAD_FAILED = 201;
    static constexpr int ERROR_LSO_SAVE_FAILED = 202;
    static constexpr int ERROR_CORRUPT_DATA = 203;
    static constexpr int ERROR_NOT_ENOUGH_LSO_MEMORY = 204;

    /// The module under which the application's own stores are opened.
    static constexpr std::string_view STORE_MODULE = "main";

    using StorageDevice::StorageDevice;

    void load(OnComplete onComplete = {}, OnError onError = {}) override;
    void unload(OnComplete onComplete = {}, OnError onError = {}) override;
    void sync(OnComplete onComplete = {}, OnError onError = {}) override;

    /// What the damage of its store's copies cost, once: `NONE` before the first load and after the first answer.
    StoreDamage takeDamage();

protected:
    /// An error code, or none for success.
    using Failure = std::optional<int>;

    /// Opens the store and makes its entry the root. Without such an entry, `fallback` becomes the root.
    Failure readRoot(std::string_view entry, BundlePtr fallback);
    Failure writeRoot(std::string_view entry);

private:
    std::shared_ptr<Store> store;
};

} // namespace ks::engine
