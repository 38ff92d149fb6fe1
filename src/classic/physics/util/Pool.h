#pragma once

#include <deque>

namespace ks::classic::physics {

/// Owns objects that come and go with every step, and hands out the spare ones before it makes more.
/// Spare objects are linked through their own `next` and keep their other values.
template <typename Item>
class Pool {
public:
    /// The object that `take` would give, left in the pool.
    Item& peek() {
        if (!spare)
            spare = &items.emplace_back();
        return *spare;
    }

    Item& take() {
        Item& item = peek();
        spare = item.next;
        return item;
    }

    void giveBack(Item& item) {
        item.next = spare;
        spare = &item;
    }

private:
    std::deque<Item> items;
    Item* spare = nullptr;
};

} // namespace ks::classic::physics
