#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace ks::classic::game2 {

/// A list whose copies see each other's changes. Assigning new items gives this copy a list of its own again.
template <class T>
class SharedList {
public:
    SharedList(std::vector<T> items = {}) : list(std::make_shared<std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::vector<T>& operator*() const { return *list; }
    std::vector<T>* operator->() const { return list.get(); }
    auto begin() const { return list->begin(); }
    auto end() const { return list->end(); }

private:
    std::shared_ptr<std::vector<T>> list;
};

} // namespace ks::classic::game2
