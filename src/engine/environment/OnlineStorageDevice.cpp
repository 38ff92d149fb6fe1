/*
 * Brings a local root and an online root into line when the device loads, and writes both when it
 * syncs. A load reads the local store, asks the service for its copy, and on the answer uploads,
 * adopts or resolves a conflict. A sync writes the local store and then joins the same upload
 * path. Once started, either one reports through `finish`, which answers the callbacks parked in
 * `pendingComplete` and `pendingError`.
 */
#include "engine/environment/OnlineStorageDevice.h"

#include "debug/Debug.h"
#include "engine/environment/StoredRoot.h"
#include "platform/core/Error.h"
#include "utils/Caller.h"

namespace ks::engine {
namespace {

using debug::Debug;

constexpr Millis STEP_DELAY = 100;
// Counted after the first attempt: a request that keeps failing is sent six times before its error
// is reported.
constexpr unsigned MAX_RETRIES = 5;

/// With equal stamps, or none, the online copy wins.
bool isNewer(const Bundle& local, const Bundle& online) {
    constexpr std::string_view STAMP = StorageDevice::KEY_SYNC_TIME;
    // A local stamp of 2000 beats an online 1000 or a missing one.
    return local.contains(STAMP) && (!online.contains(STAMP) || local.getDouble(STAMP) > online.getDouble(STAMP));
}

} // namespace

// Passes no `accepts` or `reads` to the base, so a local root that decodes serves and no container
// is taken from the store's other copy.
OnlineStorageDevice::OnlineStorageDevice(std::string name, std::shared_ptr<OnlineService> service)
    : LocalStorageDevice(std::move(name)), online(std::move(service)) {}

OnlineStorageDevice::Failure OnlineStorageDevice::checkService() const {
    if (!online)
        return ERROR_VZ_SERVICES_NOT_LOADED;
    // An empty `Failure` means success.
    return hasUser() ? Failure() : ERROR_VZ_SERVICES_NOT_LOGGED_IN;
}

// False once the tries are spent, and then the caller must end the operation itself.
bool OnlineStorageDevice::retry(const Callback<>& request) {
    if (tries >= MAX_RETRIES)
        return false;
    ++tries;
    utils::Caller::addCall(STEP_DELAY, request);
    return true;
}

void OnlineStorageDevice::load(OnComplete onComplete, OnError onError) {
    if (!mayLoad(onError))
        return;
    loading = true;
    // Stops a resend scheduled before this load, until `upload` fills it again.
    saveData = nullptr;
    pendingComplete = onComplete;
    pendingError = onError;
    // Comes before the key is built, because the key needs the user's name.
    if (const Failure failure = checkService())
        return finish(failure);
    comparison = {};
    // Device "a" and user "b" give "ab_saves", which names both the local entry and the online
    // one.
    saveKey.setValue(getName() + userName() + "_saves");
    // A user without a local entry starts from an empty root, which `compareWith` can then report
    // as `CLOUD_ONLY`.
    if (const Failure failure = readRoot(saveKey.value(), makeBundle()))
        return finish(failure);
    tries = 0;
    sendRetrieve();
}

void OnlineStorageDevice::sendRetrieve() {
    retrieve(saveKey.value());
}

void OnlineStorageDevice::handleRetrieved(bool success, const Value& stored) {
    if (!success) {
        if (!retry({this, &OnlineStorageDevice::sendRetrieve}))
            finish(ERROR_VZ_SERVICES_FAILED);
        return;
    }
    // Nothing stored online counts as an empty root, so a filled local one is uploaded. A copy
    // that does not decode ends the load instead, and is not overwritten.
    const BundlePtr onlineRoot = stored.isNull() ? makeBundle() : decodeRoot(stored);
    if (!onlineRoot)
        return finish(ERROR_CORRUPT_DATA);
    Debug::out("Local:", container->getDouble(KEY_SYNC_TIME));
    Debug::out("Cloud:", onlineRoot->getDouble(KEY_SYNC_TIME));
    comparison = compareWith(*onlineRoot);
    Debug::out("Cloud Save State:", comparison);

    if (comparison == IN_SYNC)
        finish({});
    else if (comparison == PENDING_UPLOAD)
        utils::Caller::addCall(STEP_DELAY, {this, &OnlineStorageDevice::upload});
    else if (comparison == CLOUD_ONLY)
        utils::Caller::addCall(STEP_DELAY, {this, [this, onlineRoot] { adopt(onlineRoot); }});
    else
        utils::Caller::addCall(STEP_DELAY, {this, [this, onlineRoot] { resolveConflict(onlineRoot); }});
}

// Equality is tested first, so that two empty roots are `IN_SYNC` and not `CLOUD_ONLY`.
std::string_view OnlineStorageDevice::compareWith(const Bundle& onlineRoot) const {
    if (container->equals(onlineRoot))
        return IN_SYNC;
    if (container->isEmpty())
        return CLOUD_ONLY;
    return onlineRoot.isEmpty() ? PENDING_UPLOAD : OUT_OF_SYNC;
}

void OnlineStorageDevice::resolveConflict(const BundlePtr& onlineRoot) {
    const BundlePtr newer = isNewer(*container, *onlineRoot) ? container : onlineRoot;
    // The choice is matched by pointer and not by content, so the callback must return one of the
    // two roots it was given; a merged copy throws.
    const BundlePtr kept = onOutOfSync ? onOutOfSync(container, onlineRoot) : newer;
    if (kept == container)
        upload();
    else if (kept == onlineRoot)
        adopt(onlineRoot);
    else
        throw Error("Unable to fix out of sync error. Invalid container returned from 'onOutOfSync'");
}

void OnlineStorageDevice::adopt(const BundlePtr& onlineRoot) {
    container = onlineRoot;
    // The service already holds this root, so only the local store is written. If that fails
    // during a load, the device stays unloaded.
    finish(writeLocalCopy());
}

void OnlineStorageDevice::sync(OnComplete onComplete, OnError onError) {
    if (!beginSync(onError))
        return;
    syncing = true;
    pendingComplete = onComplete;
    pendingError = onError;
    // The local copy first: if the upload fails, its newer stamp makes the next load upload it.
    if (const Failure failure = writeLocalCopy())
        return finish(failure);
    upload();
}

OnlineStorageDevice::Failure OnlineStorageDevice::writeLocalCopy() {
    Debug::debug("Syncing local saves...");
    const Failure failure = writeRoot(saveKey.value());
    if (!failure)
        Debug::debug("Synced Local Saves.");
    return failure;
}

void OnlineStorageDevice::upload() {
    Debug::debug("Syncing Cloud Saves...");
    if (const Failure failure = checkService())
        return finish(failure);
    // Encoded once, so that each retry sends the same snapshot; later changes to the root wait for
    // the next sync.
    const std::optional<Value> stored = encodeRoot(*container);
    if (!stored)
        return finish(ERROR_CORRUPT_DATA);
    saveData = *stored;
    tries = 0;
    sendSubmit();
}

void OnlineStorageDevice::sendSubmit() {
    if (!saveData.isNull())
        submit(saveKey.value(), saveData, {this, &OnlineStorageDevice::handleSubmitted});
}

void OnlineStorageDevice::handleSubmitted(const OnlineReply& reply) {
    // The late answer to a sync from before an unload must not end the load that followed.
    if (saveData.isNull())
        return;
    if (reply.success) {
        Debug::debug("Synced Cloud Saves.");
        finish({});
    } else if (!retry({this, &OnlineStorageDevice::sendSubmit})) {
        finish(ERROR_VZ_SERVICES_FAILED);
    }
}

void OnlineStorageDevice::finish(Failure failure) {
    if (loading && !failure) {
        loaded = true;
        comparison = IN_SYNC;
    }
    // Cleared before the callbacks run, so that a handler may call `unload` or `sync` without
    // being refused for the operation that has just ended.
    loading = syncing = false;
    if (failure)
        pendingError(*failure);
    else
        pendingComplete(*this);
}

} // namespace ks::engine
