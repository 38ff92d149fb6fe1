#pragma once

#include "platform/core/Numbers.h"
#include "utils/DigitCryptor.h"

#include <type_traits>

namespace ks::games {

/// A counter, score or flag that lives in a `DigitCryptor`, and so has single precision. Use it as a `T`.
template <class T>
class Held {
public:
    Held(T value = {}) : holder(value) {}

    operator T() const {
        if constexpr (std::is_same_v<T, int>)
            return toInt32(holder.value());
        else
            return static_cast<T>(holder.value());
    }

    Held& operator+=(T amount) { return *this = *this + amount; }
    Held& operator-=(T amount) { return *this = *this - amount; }

private:
    utils::DigitCryptor holder;
};

} // namespace ks::games
