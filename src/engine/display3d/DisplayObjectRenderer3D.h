#pragma once

#include "engine/display/ObjectListRenderer.h"

namespace ks::engine {

/// Shows an entity as images and clips on the world layer of a `GpuView`. It owns them, and plays the clips.
class DisplayObjectRenderer3D : public ObjectListRenderer {
public:
    explicit DisplayObjectRenderer3D(DisplayObjectPtr object = nullptr) : ObjectListRenderer(std::move(object)) {}

    void update(Millis dt, Millis step) override;

protected:
    void tearDown() override;
    void transformDisplayObject(DisplayObject& object) override;
    DisplayObjectContainer* layerIn(View& view) const override;
    DisplayObjectPtr createDisplayObject(Asset& asset) const override;
};

} // namespace ks::engine
