#include "engine/views/Restack.h"

#include <unordered_set>

namespace ks::engine {

void Restack::raise(DisplayObjectContainer& layer, const std::shared_ptr<DisplayObject>& object) {
    // One that comes from elsewhere is added at once, so that it is a child when the order is applied.
    if (object->parent() != &layer)
        layer.addChild(object);
    raised[&layer].push_back(object.get());
}

void Restack::apply() {
    for (auto& [layer, objects] : raised) {
        // Those not raised keep their order at the bottom; above them, each raised one where it was raised last.
        std::unordered_set<const DisplayObject*> seen;
        std::vector<const DisplayObject*> top;
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            if ((*object)->parent() == layer && seen.insert(*object).second)
                top.push_back(*object);
        std::vector<const DisplayObject*> order;
        order.reserve(layer->children().size());
        for (const auto& child : layer->children())
            if (!seen.contains(child.get()))
                order.push_back(child.get());
        order.insert(order.end(), top.rbegin(), top.rend());

        // Everything before `place` is settled, so each move only shifts those that are not.
        for (int place = 0; place < static_cast<int>(order.size()); ++place)
            if (layer->children()[place].get() != order[place])
                layer->setChildIndex(order[place], place);
    }
    raised.clear();
}

} // namespace ks::engine
