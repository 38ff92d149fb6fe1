#include "engine/environment/LocalStorageDevice.h"

#include "debug/Debug.h"
#include "engine/environment/StoredRoot.h"
#include "platform/core/Error.h"
#include "platform/store/Store.h"

#include <fmt/format.h>
#include <utility>
#include <vector>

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
    if (takeReadableContainers(entry)) {
        containersTaken = true;
        // Written at once, so that what was taken is in the copy that the next opening reads, whatever this run does:
        // the copy that serves cannot read it, and the opening may have set aside the one that could.
        if (const Failure failure = writeRoot(entry))
            onRefusedWriteBack(*failure);
    }
    return std::nullopt;
}

bool LocalStorageDevice::takeReadableContainers(std::string_view entry) {
    const std::optional<Value> other = store->takeOtherCopy();
    if (!readsContainer || !other)
        return false;
    std::vector<std::string> unread;
    for (const auto& member : container->hash())
        if (!readsContainer(*container, member.first))
            unread.push_back(member.first);
    // The other copy is decoded only when it is needed, so that one that does not decode is not reported at every
    // start.
    const Value& stored = (*other)[entry];
    const BundlePtr otherRoot = unread.empty() || stored.isNull() ? nullptr : decodeRoot(stored);
    bool took = false;
    for (const std::string& name : unread) {
        if (!otherRoot || !otherRoot->contains(name) || !readsContainer(*otherRoot, name))
            continue;
        const Bundle::Entry& readable = otherRoot->hash().find(name)->second;
        container->put(name, readable.type, readable.value);
        debug::Debug::warn(
            fmt::format("The saves of '{}' cannot read '{}', which is taken from its other copy.", getName(), name));
        took = true;
    }
    return took;
}

StoreDamage LocalStorageDevice::takeDamage() {
    const StoreDamage damage = store ? store->takeDamage() : StoreDamage::NONE;
    // A container taken from the other copy lost what the newest save changed in it.
    if (std::exchange(containersTaken, false) && damage == StoreDamage::NONE)
        return StoreDamage::LAST_SAVE_LOST;
    return damage;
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
