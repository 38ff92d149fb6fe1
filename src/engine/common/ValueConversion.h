/*
 * Turns dynamic values into typed C++ ones: a value into an integer by way of its number, or a
 * list into a vector in the same order.
 */
#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <functional>
#include <vector>

namespace ks::engine {

inline int valueAsInt(const Value& value) {
    return toInt32(value.toNumber());
}

/// The items of a list, each through `convert`.
template <class Convert>
auto convertItems(const Value& list, Convert convert) {
    // The element type is whatever `convert` returns for one item.
    std::vector<std::invoke_result_t<Convert, const Value&>> items;
    for (const Value& item : list.items())
        items.push_back(std::invoke(convert, item));
    return items;
}

} // namespace ks::engine
