#pragma once

#include <memory>
#include <utility>

namespace ks::inline platform {

/// The base of everything with identity. Made by `make<T>()` and held by `std::shared_ptr`, owners
/// pointing down; every pointer back or sideways is weak.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `tearDown()`, once. The object then stays valid but inert: its callbacks are no longer
    /// called. Its memory lasts at least until the frame ends, so it may destroy itself.
    void destroy();

    /// True from the moment `destroy()` is called.
    bool isDestroyed() const { return life != Life::Alive; }

    /// True once `tearDown()` has returned.
    bool isInert() const { return life == Life::Inert; }

protected:
    /// The second half of construction. Here virtual calls work and `this` can own a callback.
    virtual void setUp() {}

    /// Releases what the object created. Not called when the last holder merely lets go.
    virtual void tearDown() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    enum class Life : unsigned char { Alive, TearingDown, Inert };

    Life life = Life::Alive;
};

/// Constructs an object and then runs its `setUp()`.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    T* raw = new T(std::forward<Args>(args)...);
    // One kind of control block for all objects, rather than one instantiation for each class.
    std::shared_ptr<Object> object(static_cast<Object*>(raw));
    object->setUp();
    return std::shared_ptr<T>(std::move(object), raw);
}

/// Shares the ownership of an object that is known by address: `shared(this)`. None gives none.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

template <class T>
std::weak_ptr<T> weak(T* object) {
    return shared(object);
}

/// Empties `holder` and destroys what it held, if anything.
template <class T>
void destroyAndReset(std::shared_ptr<T>& holder) {
    if (const std::shared_ptr<T> held = std::exchange(holder, nullptr))
        held->destroy();
}

} // namespace ks::inline platform
