/*
 * Fills in the steps that `OnlineStorageDevice` leaves open with the service's user data calls. A
 * user counts as present once logged in.
 */
#pragma once

#include "engine/environment/OnlineStorageDevice.h"

namespace ks::engine {

/// The online device over the first generation of the service's calls.
class CloudStorageDevice : public OnlineStorageDevice {
public:
    static constexpr int ERROR_LOCAL_CLOUD_CONFLICT = 304;

    using OnlineStorageDevice::OnlineStorageDevice;

protected:
    bool hasUser() const override { return online->isLoggedIn(); }
    std::string userName() const override { return online->getUserName(); }

    void retrieve(const std::string& key) override {
        // The reply carries the data of the one key asked for, so it goes to `handleRetrieved`
        // without a look-up.
        online->retrieveUserData(
            {this, [this](const UserDataReply& reply) { handleRetrieved(reply.success, reply.data); }}, key);
    }

    void submit(const std::string& key, const Value& value, OnlineService::Answer<OnlineReply> answer) override {
        online->submitUserData(key, value, answer);
    }
};

} // namespace ks::engine
