#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

/// What the engine's ordered lists of entities, renderers and HUD nodes have in common.
namespace ks::engine {

/// Throws `RangeError` unless the index lies from 0 to `highest`.
void requireIndex(int index, int highest);

/// -1 when the item is not listed.
template <class T>
int indexIn(const std::vector<std::shared_ptr<T>>& list, const std::type_identity_t<T>* item) {
    const auto found = std::ranges::find(list, item, &std::shared_ptr<T>::get);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Takes every listed one of the items out in one pass, keeping the order of the rest. `items` must be sorted.
template <class T>
void eraseEach(std::vector<std::shared_ptr<T>>& list, std::span<const std::type_identity_t<T>* const> items) {
    if (!items.empty())
        std::erase_if(list, [items](const std::shared_ptr<T>& listed) {
            return std::binary_search(items.begin(), items.end(), listed.get());
        });
}

/// Takes the item out of its place, if it has one, and inserts it at the index or else at the end.
template <class T>
void moveTo(std::vector<T>& list, std::type_identity_t<T> item, int index) {
    std::erase(list, item);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(item));
}

/// Stable, and one comparison an item on a list that is in order already, as these nearly always are.
template <class T, class Precedes>
void insertionSort(std::vector<T>& list, Precedes precedes) {
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t at = i; at > 0 && precedes(list[at], list[at - 1]); --at)
            std::swap(list[at], list[at - 1]);
}

} // namespace ks::engine
