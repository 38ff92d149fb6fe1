#pragma once

#include "engine/dynamics/WeakRef.h"
#include "platform/display/Sprite.h"

namespace ks::inline platform {
class MovieClip;
}

namespace ks::maps {

class Map;

/// The arrows that lead to the neighbouring islands, and the boat that crosses the screen on the way. The HUD owns it.
class PanControls : public Sprite {
public:
    explicit PanControls(Map* map);

    void layOut();
    /// Shows each arrow that leads somewhere from the current area.
    void showButtons();
    void hideButtons();

protected:
    void setUp() override;

private:
    enum Side { LEFT = -1, RIGHT = 1 };

    std::shared_ptr<MovieClip> addButton(Side side);
    /// Empty for none.
    std::string areaOn(Side side) const;
    void pan(Side side);
    void handlePanComplete();

    engine::WeakRef<Map> _map;
    std::shared_ptr<MovieClip> _panRight;
    std::shared_ptr<MovieClip> _panLeft;
    std::shared_ptr<MovieClip> _panAnim;
};

} // namespace ks::maps
