#pragma once

#include "engine/environment/LocalStorageDevice.h"
#include "platform/online/OnlineService.h"
#include "utils/StringCryptor.h"

#include <functional>

namespace ks::engine {

/// Keeps its root twice, with the online service and in a local copy for each user, and brings the two into line
/// when it loads. A subclass says which generation of the service's calls to use.
class OnlineStorageDevice : public LocalStorageDevice {
public:
    static constexpr int ERROR_VZ_SERVICES_NOT_LOADED = 301;
    static constexpr int ERROR_VZ_SERVICES_FAILED = 302;
    static constexpr int ERROR_VZ_SERVICES_NOT_LOGGED_IN = 303;

    static constexpr std::string_view IN_SYNC = "inSync";
    static constexpr std::string_view OUT_OF_SYNC = "outOfSync";
    static constexpr std::string_view PENDING_UPLOAD = "pendingUpload";
    static constexpr std::string_view CLOUD_ONLY = "cloudOnly";

    OnlineStorageDevice(std::string name, std::shared_ptr<OnlineService> service);

    void load(OnComplete onComplete = {}, OnError onError = {}) override;
    void sync(OnComplete onComplete = {}, OnError onError = {}) override;

    /// How the two copies compared; empty until a load has compared them.
    std::string_view state() const { return comparison; }

    /// Returns the one of two differing roots that is to be kept. Without it, the newer one is.
    std::function<BundlePtr(const BundlePtr& local, const BundlePtr& online)> onOutOfSync;

protected:
    virtual bool hasUser() const = 0;
    virtual std::string userName() const = 0;
    /// The reply goes to `handleRetrieved`.
    virtual void retrieve(const std::string& key) = 0;
    virtual void submit(const std::string& key, const Value& value, OnlineService::Answer<OnlineReply> answer) = 0;

    /// `stored` is null when the service holds nothing.
    void handleRetrieved(bool success, const Value& stored);

    std::shared_ptr<OnlineService> online;

private:
    Failure checkService() const;
    bool retry(const Callback<>& request);

    void sendRetrieve();
    std::string_view compareWith(const Bundle& onlineRoot) const;
    void resolveConflict(const BundlePtr& onlineRoot);
    void adopt(const BundlePtr& onlineRoot);
    Failure writeLocalCopy();

    void upload();
    void sendSubmit();
    void handleSubmitted(const OnlineReply& reply);

    /// Ends the load or the sync that is under way.
    void finish(Failure failure);

    std::string_view comparison;
    utils::StringCryptor saveKey;
    unsigned tries = 0;
    Value saveData;
    OnComplete pendingComplete;
    OnError pendingError;
};

} // namespace ks::engine
