#pragma once

#include "platform/core/Error.h"
#include "platform/core/Object.h"

namespace ks::engine {

/// A pointer back or sideways to an `Object`: it does not own, and reads as null once the object is freed.
/// Following a null one throws `TypeError`. Unlike `std::weak_ptr::lock`, following it takes no reference.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _object(object), _life(object ? object->weak_from_this() : std::weak_ptr<Object>()) {}
    template <class U>
    WeakRef(const std::shared_ptr<U>& object) : _object(object.get()), _life(object) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    operator T*() const { return get(); }

    T* operator->() const {
        if (_life.expired())
            throw TypeError("Cannot follow a null object reference.");
        return _object;
    }
    T& operator*() const { return *operator->(); }

    std::shared_ptr<T> lock() const {
        auto life = _life.lock();
        return life ? std::shared_ptr<T>(std::move(life), _object) : nullptr;
    }

    /// The object if it is a `U`, or else null.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(get());
    }

private:
    T* _object = nullptr;
    std::weak_ptr<Object> _life;
};

} // namespace ks::engine
