/*
 * Holds the root in memory and guards its life cycle with the flags `loaded`, `loading` and
 * `syncing`. Subclasses call `mayLoad` and `beginSync` at the start of their own overrides; when
 * these return false they have already called `onError`, so the caller just returns. Changes to
 * containers go straight into the root and wait there until a subclass's sync writes it.
 */
#include "engine/environment/StorageDevice.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace ks::engine {

bool StorageDevice::mayLoad(const OnError& onError) const {
    if (!loading && !loaded)
        return true;
    onError(loading ? ERROR_DEVICE_ALREADY_LOADING : ERROR_DEVICE_ALREADY_LOADED);
    return false;
}

bool StorageDevice::beginSync(const OnError& onError) {
    if (!loaded || (syncing && !allowSyncOverride)) {
        onError(loaded ? ERROR_DEVICE_ALREADY_SYNCING : ERROR_DEVICE_NOT_LOADED);
        return false;
    }
    // Stamped before a subclass encodes the root, so that the copies written by one sync carry the
    // same time.
    container->putDouble(KEY_SYNC_TIME, Runtime::current().calendarTime());
    return true;
}

void StorageDevice::load(OnComplete onComplete, OnError onError) {
    if (!mayLoad(onError))
        return;
    loaded = true;
    onComplete(*this);
}

// Leaves the root in place, so this base finds its containers again on the next load.
void StorageDevice::unload(OnComplete onComplete, OnError onError) {
    if (!loaded || loading)
        return onError(loaded ? ERROR_DEVICE_ALREADY_LOADING : ERROR_DEVICE_NOT_LOADED);
    loaded = false;
    onComplete(*this);
}

void StorageDevice::sync(OnComplete onComplete, OnError onError) {
    if (beginSync(onError))
        onComplete(*this);
}

void StorageDevice::requireLoaded(std::string_view verb) const {
    if (!loaded)
        throw Error(fmt::format("Failed to {} container. Storage device not loaded.", verb));
}

BundlePtr StorageDevice::createContainer(std::string_view containerName) {
    requireLoaded("create");
    const BundlePtr created = makeBundle();
    container->putBundle(containerName, created);
    return created;
}

BundlePtr StorageDevice::openContainer(std::string_view containerName) const {
    requireLoaded("open");
    // The root also holds the sync stamp, a double, so asking for that name gives null.
    return container->getType(containerName) == DataType::BUNDLE ? container->getBundle(containerName) : nullptr;
}

void StorageDevice::deleteContainer(std::string_view containerName) {
    requireLoaded("delete");
    container->remove(containerName);
}

bool StorageDevice::containerExists(std::string_view containerName) const {
    // Looks at the name alone, so unlike `openContainer` it also finds the stamp.
    return loaded && container->contains(containerName);
}

std::vector<std::string> StorageDevice::getContainerNames() const {
    return loaded ? container->getAllKeys() : std::vector<std::string>();
}

void StorageDevice::tearDown() {
    loaded = false;
    // The new root is in place before the old one is destroyed, so `container` does not point to a
    // destroyed bundle.
    std::exchange(container, makeBundle())->destroy();
}

} // namespace ks::engine
