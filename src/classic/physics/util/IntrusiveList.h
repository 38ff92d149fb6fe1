#pragma once

namespace ks::classic::physics {

/// A list linked through its nodes' own `next` and `prev`. It owns nothing.
/// A removed node keeps its links, so a walk that stands on it goes on with its former successor.
template <typename Node>
class IntrusiveList {
public:
    struct Iterator {
        Node* node;

        Node& operator*() const { return *node; }
        void operator++() { node = node->next; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {head}; }
    Iterator end() const { return {nullptr}; }
    Node* first() const { return head; }
    int size() const { return count; }

    void pushFront(Node& node) { link(node, nullptr, head); }
    void insertBefore(Node& node, Node& successor) { link(node, successor.prev, &successor); }

    /// The node must be in the list.
    void remove(Node& node) {
        (node.prev ? node.prev->next : head) = node.next;
        if (node.next)
            node.next->prev = node.prev;
        --count;
    }

    bool contains(const Node& wanted) const {
        for (const Node& node : *this)
            if (&node == &wanted)
                return true;
        return false;
    }

private:
    void link(Node& node, Node* predecessor, Node* successor) {
        node.prev = predecessor;
        node.next = successor;
        (predecessor ? predecessor->next : head) = &node;
        if (successor)
            successor->prev = &node;
        ++count;
    }

    Node* head = nullptr;
    int count = 0;
};

} // namespace ks::classic::physics
