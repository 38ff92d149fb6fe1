/*
 * Stores and runs callbacks without knowing their argument types. The Callback template supplies a
 * thunk that restores the types, along with either the bytes of a function pointer or a lambda on
 * the heap. callErased() checks the owner, then hands the thunk the function and the arguments'
 * addresses.
 */
#include "platform/core/Callback.h"

#include "platform/core/Error.h"

#include <functional>
#include <string_view>

namespace ks::inline platform {

AnyCallback::AnyCallback() = default;
AnyCallback::AnyCallback(const AnyCallback&) = default;
AnyCallback& AnyCallback::operator=(const AnyCallback&) = default;
AnyCallback::~AnyCallback() = default;

AnyCallback::AnyCallback(AnyCallback&& other) noexcept {
    *this = std::move(other);
}

// The plain members are reset by hand, since moving them would merely copy them and leave the
// other callback still looking set.
AnyCallback& AnyCallback::operator=(AnyCallback&& other) noexcept {
    pointer = std::exchange(other.pointer, {});
    thunk = std::exchange(other.thunk, nullptr);
    owned = std::exchange(other.owned, false);
    owner = std::move(other.owner);
    ownerAddress = std::exchange(other.ownerAddress, nullptr);
    closure = std::move(other.closure);
    return *this;
}

void AnyCallback::bind(Thunk call, const Object* object) {
    thunk = call;
    // Kept apart from the weak pointer, which cannot tell an owner that has gone from there being
    // none.
    owned = object != nullptr;
    if (!owned)
        return;
    owner = const_cast<Object*>(object)->weak_from_this();
    ownerAddress = object;
    const std::weak_ptr<Object> neverShared;
    // Neither ordering before the other means that the owner was never managed by a shared
    // pointer. An expiry test would not do, as it also holds for an owner that has died.
    if (!neverShared.owner_before(owner) && !owner.owner_before(neverShared))
        throw Error("A callback's owner must come from make<T>(), and cannot be used in its constructor.");
}

void AnyCallback::bindClosure(void* lambda, void (*release)(void*)) {
    closure = std::shared_ptr<void>(lambda, release);
}

bool AnyCallback::isLive() const {
    if (!owned)
        return thunk != nullptr;
    const std::shared_ptr<Object> object = owner.lock();
    return object && !object->isInert();
}

bool AnyCallback::isOwnedBy(const Object* object) const {
    return object && owner.lock().get() == object;
}

// Owners are compared by their control blocks, which still works after they have gone. Lambdas are
// equal only when they share one closure, so two made by the same code differ.
bool AnyCallback::operator==(const AnyCallback& other) const {
    return pointer == other.pointer && closure == other.closure && !owner.owner_before(other.owner) &&
           !other.owner.owner_before(owner);
}

std::size_t AnyCallback::hash() const {
    // Bytes that a shorter pointer leaves unused stay zero, so equal functions hash alike.
    const std::string_view function(reinterpret_cast<const char*>(pointer.data()), pointer.size());
    std::size_t seed = std::hash<std::string_view>{}(function);
    for (const void* address : {ownerAddress, static_cast<const void*>(closure.get())})
        seed ^= std::hash<const void*>{}(address) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
    return seed;
}

void AnyCallback::callErased(void* const* arguments) const {
    // The lock keeps the owner alive until the function returns, even if the call drops the last
    // other reference.
    const std::shared_ptr<Object> object = owner.lock();
    if (!thunk || (owned && (!object || object->isInert())))
        return;
    // The function may overwrite this callback, so everything it runs on is copied first.
    const std::shared_ptr<void> lambda = closure;
    Pointer function = pointer;
    thunk(object.get(), lambda ? lambda.get() : function.data(), arguments);
}

} // namespace ks::inline platform
