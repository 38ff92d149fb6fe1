#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace ks::engine {

/// One root bundle of named containers, written out all at once. This base keeps it in memory only.
class StorageDevice : public Object {
public:
    using OnComplete = Callback<StorageDevice&>;
    /// Receives one of the `ERROR_` codes of the device's class.
    using OnError = Callback<int>;

    static constexpr int ERROR_DEVICE_NOT_LOADED = 101;
    static constexpr int ERROR_DEVICE_ALREADY_LOADED = 102;
    static constexpr int ERROR_DEVICE_ALREADY_LOADING = 103;
    static constexpr int ERROR_DEVICE_ALREADY_SYNCING = 104;

    /// The root's entry for the moment of the last sync, in milliseconds since 1970.
    static constexpr std::string_view KEY_SYNC_TIME = "__TIME";

    explicit StorageDevice(std::string name) : name(std::move(name)) {}

    virtual void load(OnComplete onComplete = {}, OnError onError = {});
    virtual void unload(OnComplete onComplete = {}, OnError onError = {});
    virtual void sync(OnComplete onComplete = {}, OnError onError = {});

    // These three throw on a device that is not loaded. A container is part of the root, not a copy.
    /// Replaces any container of that name with an empty one.
    BundlePtr createContainer(std::string_view containerName);
    /// None when there is no such container.
    BundlePtr openContainer(std::string_view containerName) const;
    void deleteContainer(std::string_view containerName);

    bool containerExists(std::string_view containerName) const;
    /// After a sync they include `KEY_SYNC_TIME`.
    std::vector<std::string> getContainerNames() const;

    const std::string& getName() const { return name; }
    bool isLoaded() const { return loaded; }
    bool isLoading() const { return loading; }
    bool isSyncing() const { return syncing; }

    /// Whether a sync may start while another is under way.
    bool allowSyncOverride = true;

protected:
    void tearDown() override;

    // These two report why the operation cannot start, if it cannot.
    bool mayLoad(const OnError& onError) const;
    /// Stamps the root.
    bool beginSync(const OnError& onError);

    BundlePtr container = makeBundle();
    bool loaded = false;
    bool loading = false;
    bool syncing = false;

private:
    void requireLoaded(std::string_view verb) const;

    std::string name;
};

} // namespace ks::engine
