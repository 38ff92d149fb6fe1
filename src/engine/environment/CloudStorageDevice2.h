/*
 * Fills in the same steps with the service's storage calls. Here a user counts as present when not
 * a guest.
 */
#pragma once

#include "engine/environment/OnlineStorageDevice.h"

namespace ks::engine {

/// The online device over the second generation of the service's calls.
class CloudStorageDevice2 : public OnlineStorageDevice {
public:
    static constexpr int ERROR_VZ_SERVICES_FAILED_CALL = 304;
    static constexpr int ERROR_LOCAL_CLOUD_CONFLICT = 305;

    using OnlineStorageDevice::OnlineStorageDevice;

protected:
    bool hasUser() const override { return !online->isGuest(); }
    std::string userName() const override { return online->getUsername(); }

    void retrieve(const std::string& key) override {
        // The reply holds its values by key, so the lambda needs the key to pick one. It captures
        // a copy, since the caller's string may be gone when the answer comes.
        online->retrieveStorage(
            key, {this, [this, key](const StorageReply& reply) { handleRetrieved(reply.success, reply.keys[key]); }});
    }

    void submit(const std::string& key, const Value& value, OnlineService::Answer<OnlineReply> answer) override {
        online->submitStorage(key, value, answer);
    }
};

} // namespace ks::engine
