#pragma once

#include "engine/display/ObjectListRenderer.h"

namespace ks::engine {

/// Shows an entity as library clips in a `DisplayObjectView`, where they can take the pointer.
class DisplayObjectRenderer : public ObjectListRenderer {
public:
    explicit DisplayObjectRenderer(DisplayObjectPtr object = nullptr) : ObjectListRenderer(std::move(object)) {}

protected:
    void transformDisplayObject(DisplayObject& object) override;
    DisplayObjectContainer* layerIn(View& view) const override;
    DisplayObjectPtr createDisplayObject(Asset& asset) const override;
};

} // namespace ks::engine
