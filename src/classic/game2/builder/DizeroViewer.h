#pragma once

#include "classic/game2/Screen.h"
#include "classic/game2/enums/DizeroCode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ks::classic::physics {
class Space;
}

namespace ks::classic::game2 {

class CameraSprite;
class EditorCursor;
class GameBlock;
class ParallaxBackground;
class Popups;

/// Lets the builder's castle fall and settle, with nothing breaking, and can take the settled poses into its code.
class DizeroViewer : public Screen {
public:
    explicit DizeroViewer(std::shared_ptr<GameContext> context) : Screen(std::move(context), "DizeroViewer") {}

    void init(Popups& popups, std::string name, std::string_view code);
    void update() override;

protected:
    void tearDown() override;

private:
    void initWorld();
    void updateCamera(Point centre, double zoom);
    Point cameraCentre() const;
    void zoomBy(int steps);
    void askToSavePositions();
    void savePositions();
    void leaveWith(EventType<KPS2Event> type);

    Popups* popups = nullptr; ///< outlives every screen
    std::string dizeroName;
    DizeroCode dizeroCode;

    std::shared_ptr<physics::Space> space;
    std::vector<std::shared_ptr<GameBlock>> blocks;
    std::shared_ptr<CameraSprite> world;
    std::shared_ptr<ParallaxBackground> parallax;
    std::shared_ptr<EditorCursor> pointer;
    /// During a drag, the camera's centre plus the pointer at the press.
    std::optional<Point> mouseDownCamOffset;
};

} // namespace ks::classic::game2
