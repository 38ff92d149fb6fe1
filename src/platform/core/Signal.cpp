/*
 * Keeps callbacks sorted by priority and lets the list change during a walk. A walk holds on to
 * the vector it started with, and `editable()` copies a vector that is shared before changing it.
 * Both vectors point to the same entries, so blanking an entry's callback silences it in running
 * walks too.
 */
#include "platform/core/Signal.h"

#include <algorithm>

namespace ks::inline platform {

bool CallbackList::add(const AnyCallback& callback, int priority) {
    if (!callback || contains(callback))
        return false;
    Entries& list = editable();
    // Callbacks that have died are swept out here, so they do not pile up as new ones come.
    std::erase_if(list, [](const auto& entry) { return !entry->callback.isLive(); });
    // Inserting before the first lower priority keeps equals in order of adding: a new 5 in 10, 5,
    // 0 lands just before the 0.
    const auto later = std::ranges::find_if(list, [&](const auto& entry) { return entry->priority < priority; });
    list.insert(later, std::make_shared<Entry>(Entry{callback, priority}));
    return true;
}

bool CallbackList::remove(const AnyCallback& callback) {
    if (!contains(callback))
        return false;
    Entries& list = editable();
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry->callback == callback; });
    const std::shared_ptr<Entry> entry = *found;
    list.erase(found);
    // Erasing changes only the current vector; this reaches walks that still hold the older one.
    entry->callback = {};
    return true;
}

bool CallbackList::contains(const AnyCallback& callback) const {
    return entries && std::ranges::any_of(*entries, [&](const auto& entry) { return entry->callback == callback; });
}

void CallbackList::clear() {
    if (const auto dropped = std::exchange(entries, nullptr))
        for (const auto& entry : *dropped)
            entry->callback = {};
}

size_t CallbackList::size() const {
    return entries ? std::ranges::count_if(*entries, [](const auto& entry) { return entry->callback.isLive(); }) : 0;
}

void CallbackList::walk(const std::function<bool(const AnyCallback&)>& visit) {
    const std::shared_ptr<const Entries> walked = entries;
    if (!walked)
        return;
    for (const auto& entry : *walked)
        if (entry->callback.isLive() && !visit(entry->callback))
            return;
}

void CallbackList::callAll(void* const* arguments) {
    if (const std::shared_ptr<const Entries> walked = entries)
        for (const auto& entry : *walked)
            entry->callback.callErased(arguments);
}

CallbackList::Entries& CallbackList::editable() {
    if (!entries)
        entries = std::make_shared<Entries>();
    else if (entries.use_count() > 1)
        entries = std::make_shared<Entries>(*entries);
    return *entries;
}

} // namespace ks::inline platform
