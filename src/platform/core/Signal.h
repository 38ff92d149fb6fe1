#pragma once

#include "platform/core/Callback.h"

#include <functional>
#include <memory>
#include <vector>

namespace ks::inline platform {

/// An ordered set of callbacks that may change, or be freed, while it is being walked.
/// One added during a walk waits for the next; one removed during a walk is not visited.
class CallbackList {
public:
    /// Higher priorities come first. Returns false when the callback is empty or already listed.
    bool add(const AnyCallback& callback, int priority = 0);
    bool remove(const AnyCallback& callback);
    bool contains(const AnyCallback& callback) const;
    void clear();

    /// Only live callbacks count.
    size_t size() const;
    bool empty() const { return size() == 0; }

    /// Visits each live callback until `visit` returns false.
    void walk(const std::function<bool(const AnyCallback&)>& visit);

    void callAll(void* const* arguments);

private:
    struct Entry {
        AnyCallback callback;
        int priority = 0;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries& editable();

    /// Shared with the walks in progress, and copied when it changes under them.
    std::shared_ptr<Entries> entries;
};

/// A notice that an object gives to whoever listens. Adding a listener twice counts once.
template <class... Args>
class Signal {
public:
    bool add(const Callback<Args...>& listener, int priority = 0) { return listeners.add(listener, priority); }
    bool remove(const Callback<Args...>& listener) { return listeners.remove(listener); }
    bool contains(const Callback<Args...>& listener) const { return listeners.contains(listener); }
    void clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    void emit(Args... args) {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        listeners.callAll(arguments);
    }

private:
    CallbackList listeners;
};

} // namespace ks::inline platform
