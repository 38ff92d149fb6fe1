#include "engine/environment/LocalStorageDevice.h"

#include "engine/environment/StoredRoot.h"
#include "platform/core/Error.h"
#include "platform/store/Store.h"

namespace ks::engine {
namespace {

constexpr std::string_view ENTRY_SAVES = "saves";

int errorFor(FlushResult refused) {
    return refused == FlushResult::NO_SPACE ? LocalStorageDevice::ERROR_NOT_ENOUGH_LSO_MEMORY
                                            : LocalStorageDevice::ERROR_LSO_SAVE_FAILED;
}

} // namespace

void LocalStorageDevice::load(OnComplete onComplete, OnError onError) {
    if (!mayLoad(onError))
        return;
    if (const Failure failure = readRoot(ENTRY_SAVES, container, true))
        return onError(*failure);
    loaded = true;
    onComplete(*this);
}

void LocalStorageDevice::unload(OnComplete onComplete, OnError onError) {
    if (loaded && !loading)
        container = makeBundle();
    StorageDevice::unload(onComplete, onError);
}

void LocalStorageDevice::sync(OnComplete onComplete, OnError onError) {
    if (!beginSync(onError))
        return;
    if (const Failure failure = writeRoot(ENTRY_SAVES))
        return onError(*failure);
    onComplete(*this);
}

LocalStorageDevice::Failure LocalStorageDevice::readRoot(std::string_view entry, BundlePtr fallback,
                                                         bool everyCopyHoldsIt) {
    try {
        // A copy whose entry does not decode, or holds what its owner cannot read, cannot serve, any more than one
        // that is damaged; read as empty, it would be saved over the good copy before it.
        store = Store::open(STORE_MODULE, getName(),
                            [accepts = acceptsRoot, entry = std::string(entry), everyCopyHoldsIt](const Value& copy) {
                                const Value& stored = copy[entry];
                                if (stored.isNull())
                                    return !everyCopyHoldsIt;
                                const BundlePtr root = decodeRoot(stored);
                                return root && (!accepts || accepts(*root));
                            });
    } catch (const Error&) {
        return ERROR_LSO_LOAD_FAILED;
    }
    refusalsHeard = store->tellRefusalsTo([this](FlushResult result) { onRefusedWriteBack(errorFor(result)); });
    const Value& stored = store->data()[entry];
    const BundlePtr root = stored.isNull() ? fallback : decodeRoot(stored);
    if (!root)
        return ERROR_CORRUPT_DATA;
    container = root;
    return std::nullopt;
}

StoreDamage LocalStorageDevice::takeDamage() {
    return store ? store->takeDamage() : StoreDamage::NONE;
}

LocalStorageDevice::Failure LocalStorageDevice::writeRoot(std::string_view entry) {
    if (!store)
        return ERROR_DEVICE_NOT_LOADED;
    const std::optional<Value> stored = encodeRoot(*container);
    if (!stored)
        return ERROR_CORRUPT_DATA;
    store->data().set(entry, *stored);
    const FlushResult result = store->flush();
    if (result == FlushResult::FLUSHED)
        return std::nullopt;
    return errorFor(result);
}

} // namespace ks::engine
