#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace ks::drive {

/// The first object of a kind below `parent`, looking down each branch in turn; null when there is none.
template <class T>
T* findBelow(const DisplayObjectContainer& parent) {
    for (const auto& child : parent.children()) {
        if (auto* found = dynamic_cast<T*>(child.get()))
            return found;
        if (T* found = child->asContainer() ? findBelow<T>(*child->asContainer()) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace ks::drive
