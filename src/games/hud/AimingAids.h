#pragma once

#include "games/hud/Arc.h"
#include "games/hud/HudPart.h"

namespace ks::games {

class Ballista;
class Cannon;

/// What helps with a shot: the path of the last one, the flight that a cannon or a ballista is aimed for, and the
/// cursor. A trebuchet gets no prediction.
class AimingAids : public HudPart {
public:
    using HudPart::HudPart;

    /// Once a frame.
    void update();
    void forgetPath() { projectilePath.clear(); }
    /// Works out between which angles a cannon's shot can reach the point that was pressed.
    void measureFan();

    /// In the world.
    std::vector<Point> projectilePath;
    std::shared_ptr<Sprite> pathLayer;

protected:
    void setUp() override;
    void tearDown() override;

private:
    std::shared_ptr<Sprite> addLayer(std::string name);
    void tracePath();
    bool isAiming() const;
    double gravity() const;
    Muzzle muzzle() const;
    ArcEnd drawFlight(Rgb colour, const ArcClip& clip, double step);
    void drawFan(Point centre);
    /// Gives the cursor to show.
    std::string_view aidCannon();
    void shadeAroundCannonZone();
    void aidBallista(const Ballista& ballista);

    std::shared_ptr<Sprite> _fanLayer;
    std::shared_ptr<Sprite> _arcLayer;
    std::shared_ptr<BitmapData> _noArcZone;
};

} // namespace ks::games
