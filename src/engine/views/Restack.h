#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <vector>

namespace ks::engine {

/// Raising objects to the top of their layers one after another, as `addChild` does, gathered and then applied in
/// one pass. A view restacks all it shows after every sort; raised one by one, a layer of n objects takes some n²/2
/// moves, while this takes about as many as there are objects that end up in another place. Owned by the view for
/// the length of one restack.
class Restack {
public:
    /// Until `apply`, only the raises change the layer's order, and nothing reads it.
    void raise(DisplayObjectContainer& layer, const std::shared_ptr<DisplayObject>& object);
    /// Gives each layer the order that the raises would have given it.
    void apply();

private:
    /// In the order raised; an object raised again counts where it was raised last.
    std::map<DisplayObjectContainer*, std::vector<const DisplayObject*>> raised;
};

} // namespace ks::engine
