#pragma once

#include "platform/core/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace ks::inline platform {

/// What all callbacks have in common, whatever their arguments: an owner, and an identity.
class AnyCallback {
public:
    AnyCallback();
    AnyCallback(const AnyCallback&);
    AnyCallback(AnyCallback&&) noexcept;
    AnyCallback& operator=(const AnyCallback&);
    AnyCallback& operator=(AnyCallback&&) noexcept;
    ~AnyCallback();

    /// Whether a function was given, even if its owner has since gone.
    explicit operator bool() const { return thunk != nullptr; }

    /// Whether calling it would do anything.
    bool isLive() const;

    bool isOwnedBy(const Object* object) const;

    /// Equal are: the same method of the same object, the same free function, and copies of one lambda.
    bool operator==(const AnyCallback& other) const;
    /// The same for equal callbacks, also once their owner has gone.
    std::size_t hash() const;

    /// Calls with the addresses of arguments whose types the caller vouches for.
    void callErased(void* const* arguments) const;

protected:
    using Pointer = std::array<std::byte, 2 * sizeof(void*)>;
    using Thunk = void (*)(Object* owner, void* function, void* const* arguments);

    void bind(Thunk call, const Object* object);
    void bindClosure(void* lambda, void (*release)(void*));

    Pointer pointer{};

private:
    Thunk thunk = nullptr;
    bool owned = false;
    std::weak_ptr<Object> owner;
    /// Only hashed, never followed: the owner's memory is not given back while `owner` refers to it.
    const void* ownerAddress = nullptr;
    std::shared_ptr<void> closure;
};

/// Marks a lambda that needs no owner, because it captures nothing that can die before it does.
template <class Function>
struct Unowned {
    Function function;
};

template <class Function>
Unowned<Function> unowned(Function function) {
    return {std::move(function)};
}

/// A function to call later, and the object it belongs to:
///
///     {this, &Menu::onClick}      {this, [this, slot] { open(slot); }}      &Debug::close      unowned([&] { ... })
///
/// The owner is held weakly, and strongly during a call. When the callback is empty, or its owner is gone or
/// destroyed, calling does nothing. The function takes either all of the arguments or none of them, and may
/// replace or drop the callback that is calling it.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        static_assert(std::is_base_of_v<Object, Owner>, "the owner of a callback is an Object");
        if constexpr (std::is_member_function_pointer_v<Function>) {
            storePointer(function);
            bind(&callMethod<std::remove_const_t<Owner>, Function>, owner);
        } else {
            storeClosure(std::move(function));
            bind(&callClosure<Function>, owner);
        }
    }

    template <class Owner, class Function>
    Callback(const std::shared_ptr<Owner>& owner, Function function) : Callback(owner.get(), std::move(function)) {}

    template <class Result, class... Parameters>
    Callback(Result (*function)(Parameters...)) {
        storePointer(function);
        bind(&callFree<Result (*)(Parameters...)>, nullptr);
    }

    template <class Function>
    Callback(Unowned<Function> lambda) {
        storeClosure(std::move(lambda.function));
        bind(&callClosure<Function>, nullptr);
    }

    /// A callback without arguments serves wherever arguments are offered.
    template <class Plain>
    Callback(const Plain& plain) requires(sizeof...(Args) > 0 && std::is_same_v<Plain, Callback<>>)
        : AnyCallback(plain) {}

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        callErased(arguments);
    }

private:
    template <class Function>
    void storePointer(Function function) {
        static_assert(sizeof function <= sizeof pointer);
        std::memcpy(pointer.data(), &function, sizeof function);
    }

    template <class Function>
    void storeClosure(Function function) {
        bindClosure(new Function(std::move(function)), [](void* lambda) { delete static_cast<Function*>(lambda); });
    }

    template <class Owner, class Method>
    static void callMethod(Object* owner, void* function, void* const* arguments) {
        Method method;
        std::memcpy(&method, function, sizeof method);
        Owner* self = static_cast<Owner*>(owner);
        if constexpr (requires(Args & ... args) { (self->*method)(args...); })
            [&]<size_t... I>(std::index_sequence<I...>) {
                (self->*method)(argument<Args>(arguments[I])...);
            }
        (INDICES);
        else(self->*method)();
    }

    template <class Function>
    static void callFree(Object* owner, void* function, void* const* arguments) {
        Function free;
        std::memcpy(&free, function, sizeof free);
        callClosure<Function>(owner, &free, arguments);
    }

    template <class Function>
    static void callClosure(Object*, void* function, void* const* arguments) {
        Function& lambda = *static_cast<Function*>(function);
        if constexpr (requires(Args & ... args) { lambda(args...); })
            [&]<size_t... I>(std::index_sequence<I...>) {
                lambda(argument<Args>(arguments[I])...);
            }
        (INDICES);
        else lambda();
    }

    template <class Arg>
    static std::remove_reference_t<Arg>& argument(void* address) {
        return *static_cast<std::remove_reference_t<Arg>*>(address);
    }

    static constexpr std::index_sequence_for<Args...> INDICES{};
};

} // namespace ks::inline platform
