#pragma once

#include "engine/dynamics/WeakRef.h"
#include "platform/display/Sprite.h"

namespace ks::common {
class MapData;
}
namespace ks::engine {
class DisplayObjectView;
struct EventData;
} // namespace ks::engine

namespace ks::maps {

class Map;
class MapBackground;
class MapKernel;

/// Shows one area whole, running it in a kernel of its own, and tells the HUD what the pointer does to its nodes. The
/// `Map` owns it. An area that cannot be built is logged, and its viewer is neither sized nor stepped.
class MapViewer : public Sprite {
public:
    MapViewer(Map* map, std::string_view name, double width = 800, double height = 600);

    const std::string& mapName() const { return areaName; }

    void update();
    void setSize(double width, double height);

    /// Each is null when building stopped before it.
    std::shared_ptr<common::MapData> mapData;
    std::shared_ptr<MapKernel> kernel;
    std::shared_ptr<engine::DisplayObjectView> view;
    std::shared_ptr<MapBackground> mapBackground;

protected:
    void setUp() override;
    void tearDown() override;

private:
    bool restoreEntities();
    void listenToNodes();

    void handleNodeSelected(engine::EventData& event);
    void handleNodeRollOver(engine::EventData& event);
    void handleNodeRollOut();
    void handleBackgroundSelected(engine::EventData& event);

    engine::WeakRef<Map> map;
    std::string areaName;
    Point firstSize;
};

} // namespace ks::maps
