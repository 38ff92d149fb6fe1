#pragma once

#include "platform/core/Callback.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace ks::utils {

using StateParams = std::vector<std::any>;
/// When given, even empty, it stands in for a state's stored parameters in one call.
using StateOverride = std::optional<StateParams>;
/// Its function takes the parameter list, or nothing.
using StateCallback = Callback<const StateParams&>;

/// Parameter number `index` if it is there and of exactly that type, else the fallback.
template <class T>
T stateParam(const StateParams& params, std::size_t index, T fallback = {}) {
    const T* value = index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
    return value ? *value : fallback;
}

/// What a state does. Every member is optional.
struct StateOptions {
    StateCallback onStart;
    StateParams onStartParams;
    StateCallback onUpdate;
    StateParams onUpdateParams;
    StateCallback onComplete;
    StateParams onCompleteParams;
};

/// One registered state, owned by its machine.
struct FSMState : StateOptions {
    std::string id;

    void callOnStart(const StateOverride& params = {}) const { onStart(params.value_or(onStartParams)); }
    void callOnUpdate(const StateOverride& params = {}) const { onUpdate(params.value_or(onUpdateParams)); }
    void callOnComplete(const StateOverride& params = {}) const { onComplete(params.value_or(onCompleteParams)); }
    void destroy() { *this = {}; }
};

} // namespace ks::utils
