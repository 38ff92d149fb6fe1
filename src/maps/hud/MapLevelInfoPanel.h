#pragma once

#include "maps/hud/MapComponent.h"

namespace ks::inline platform {
class VBox;
}
namespace ks::common {
class Level;
}
namespace ks::ui {
class DialogBack;
}

namespace ks::maps {

/// The card over a castle that the pointer rests on: its name and the best result. It takes no input.
class MapLevelInfoPanel : public MapComponent {
public:
    explicit MapLevelInfoPanel(Map* map, DisplayObjectContainer* parent = nullptr,
                               std::shared_ptr<common::Level> level = {})
        : MapComponent(map, parent), _level(std::move(level)) {}

    /// The height is right from here on.
    void show();
    void unshow(const Callback<>& onDone = {});
    void draw() override;

protected:
    void addChildren() override;

private:
    void addLines();

    std::shared_ptr<common::Level> _level;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<VBox> _vBox;
};

} // namespace ks::maps
