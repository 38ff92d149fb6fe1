#pragma once

#include "engine/dynamics/WeakRef.h"
#include "platform/widgets/Component.h"

namespace ks::maps {

class Map;

/// A panel that knows the map screen. Destroying it destroys the panels of its kind among its children.
class MapComponent : public Component {
public:
    explicit MapComponent(Map* map, DisplayObjectContainer* parent = nullptr, double x = 0, double y = 0);

protected:
    void tearDown() override;

    engine::WeakRef<Map> _map;
    double _vSpace = 5;
    double _hSpace = 5;
};

} // namespace ks::maps
