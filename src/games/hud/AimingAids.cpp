/*
 * Draws the help for a shot on three layers of its own and picks the mouse cursor. Each frame
 * update() extends the path of the flying shot, wipes the fan and the arc, and draws them again
 * only while the player is aiming a cannon or a ballista. The wedge angles are kept in the HUD:
 * measureFan() writes them and drawFan() reads them, so the measuring has to come first. Path
 * points are stored in world coordinates and converted at each drawing, so the path follows the
 * camera.
 */
#include "games/hud/AimingAids.h"

#include "common/Global.h"
#include "engine/display/EntityRenderer.h"
#include "engine/views3d/GpuView.h"
#include "game/GameSettings.h"
#include "games/GameKernel.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/weapons/Ballista.h"
#include "games/dynamics/weapons/Cannon.h"
#include "math/MathEx.h"
#include "platform/host/Cursors.h"
#include "platform/library/Library.h"
#include "utils/GraphicsUtil.h"

namespace ks::games {

using common::Global;
using game::GameSettings;
using utils::GraphicsUtil;

namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb BLACK = 0x000000;
constexpr std::string_view TARGET_CURSOR = "target";
constexpr std::string_view REFUSING_CURSOR = "x";

constexpr double LINE_WIDTH = 2;
constexpr double FAN_RADIUS = 150;
constexpr double FAN_SEARCH_START = math::MathEx::degToRad(35);
constexpr double MUZZLE_RADIUS = 150;
constexpr double ARROW_HEAD = 10;
constexpr Seconds CANNON_STEP = 0.0666666;
constexpr Seconds BALLISTA_STEP = 0.018;

/// The dark rim is a wider stroke: a glow filter over the whole stage would cost more than the rest of the frame.
constexpr struct {
    // Drawn in this order, the dark stroke of 5 shows 1.5 on either side of the white one of 2.
    double width;
    Rgb colour;
    double alpha;
} PATH_STROKES[] = {{5, BLACK, 0.12}, {LINE_WIDTH, WHITE, 0.6}};

} // namespace

void AimingAids::setUp() {
    pathLayer = addLayer("path_mc");
    _fanLayer = addLayer("fan_mc");
    _arcLayer = addLayer("arc_mc");

    Library& library = Library::main();
    // The fan is drawn for a cannon alone, so other weapons do without the texture.
    if (dynamic_cast<Cannon*>(&weapon()))
        _noArcZone = library.bitmapData("NoArcZoneTexture");
    GameSettings::addCursor(std::string(TARGET_CURSOR), *library.createClip("CursorReticuleGraphic"), 1, 1, 10,
                            {15, 15});
    GameSettings::addCursor(std::string(REFUSING_CURSOR), *library.createClip("CursorXGraphic"), 1,
                            GameSettings::LAST_FRAME, 30, {10, 10});
}

void AimingAids::tearDown() {
    // The selected cursor is not bound to this part's life, and without this the target or the
    // refusing one could stay on after it.
    Cursors::current().select(Cursors::AUTO);
}

std::shared_ptr<Sprite> AimingAids::addLayer(std::string name) {
    auto added = make<Sprite>();
    added->setName(std::move(name));
    setLive(*added, false);
    // Taking the index of the controls' layer puts the new layer directly beneath it. Each further
    // layer lands above the ones added earlier, so the order in setUp() is path, fan, arc from the
    // bottom up.
    container().addChildAt(added, container().getChildIndex(&layer()));
    return added;
}

void AimingAids::update() {
    if (hud.showProjectilePath)
        tracePath();

    _fanLayer->graphics().clear();
    _arcLayer->graphics().clear();
    // This choice stands while backup is being called, because isAiming() is false then and no
    // weapon replaces it.
    std::string_view cursor = game().isCallingForBackup() ? TARGET_CURSOR : Cursors::AUTO;
    if (isAiming()) {
        if (dynamic_cast<Cannon*>(&weapon()))
            cursor = aidCannon();
        else if (const auto* ballista = dynamic_cast<Ballista*>(&weapon()))
            aidBallista(*ballista);
    }
    Cursors::current().select(cursor);
}

void AimingAids::tracePath() {
    const auto& shot = player().launchedProjectile;
    // Points are gathered only in the FIRING state, but the path stays and is redrawn afterwards
    // until forgetPath() empties it.
    const engine::Renderer* picture = shot && player().curState() == Player::FIRING ? shot->renderer() : nullptr;
    // A picture that has not been placed yet lies at the origin.
    if (picture && picture->x != 0 && picture->y != 0)
        projectilePath.push_back({picture->x, picture->y});

    Graphics& surface = pathLayer->graphics();
    surface.clear();
    // The whole path is drawn once per stroke, so that the rim of one dash cannot cover the white
    // of another.
    for (const auto& stroke : PATH_STROKES) {
        surface.lineStyle(stroke.width, stroke.colour, stroke.alpha);
        // Points are taken in pairs, which makes the line dashed: 0 to 1, then 2 to 3. A fifth
        // point is not drawn until a sixth gives it a partner.
        for (size_t i = 0; i + 1 < projectilePath.size(); i += 2) {
            surface.moveTo(toScreen(projectilePath[i]));
            surface.lineTo(toScreen(projectilePath[i + 1]));
        }
    }
}

bool AimingAids::isAiming() const {
    return player().curState() == Player::AIMING && player().canFireProjectile() && !game().ended() &&
           !game().isPanning() && !game().isCallingForBackup() && !game().isSendingBackup();
}

double AimingAids::gravity() const {
    // In the physics space y grows downwards, while drawArc() wants a negative number for a fall,
    // hence the sign.
    return -game().kernel()->space.gravity().y;
}

Muzzle AimingAids::muzzle() const {
    // Scaled with the zoom, the circle covers the same stretch of the world at any camera
    // distance: at a zoom of 0.5 its radius is 75 on the screen.
    return {toScreen(weapon().launchPoint), MUZZLE_RADIUS * game().view()->camera->zoom};
}

// The steps run in stretched time. At a zoom of 0.5 the gravity doubles, and the point at time 1
// on the curve, v + g, is the image of the world's point at time 2, 2v + 2g, at half size.
ArcEnd AimingAids::drawFlight(Rgb colour, const ArcClip& clip, double step) {
    Graphics& surface = _arcLayer->graphics();
    surface.lineStyle(LINE_WIDTH, colour);
    // With the world's speed and this gravity, the curve is the screen's image of the flight.
    return drawArc(surface, muzzle().centre, weapon().launchAngle, weapon().launchVelocity,
                   gravity() / game().view()->camera->zoom, clip, step);
}

void AimingAids::measureFan() {
    const auto* cannon = dynamic_cast<Cannon*>(&weapon());
    if (!cannon)
        return;
    const Point target = game().mouseDownViewPos;
    // Both searches work in world coordinates and set out from the same 35 degrees. The results
    // stay valid for this pressed point only, so a new press needs a new measurement.
    hud.mouseDownMinWedgeAngle = cannon->getMinLaunchAngle(gravity(), target, cannon->launchPoint, FAN_SEARCH_START);
    hud.mouseDownMaxWedgeAngle = cannon->getMaxLaunchAngle(gravity(), target, cannon->launchPoint, FAN_SEARCH_START);
}

void AimingAids::drawFan(Point centre) {
    constexpr double HALF_TURN = std::numbers::pi;
    const double least = hud.mouseDownMinWedgeAngle;
    const double most = hud.mouseDownMaxWedgeAngle;
    // A rectangle without size grows by 150 on each side, to a square of 300 around the centre.
    const Rectangle square = Rectangle{centre.x, centre.y}.inflated(FAN_RADIUS, FAN_RADIUS);

    // Outlines that overlap cancel out, which leaves the wedges clear.
    Graphics& surface = _fanLayer->graphics();
    // The shift ties the texture to the square's corner. Without it the pattern would be laid out
    // from the layer's origin and slide as the fan moves.
    surface.beginBitmapFill(_noArcZone, Matrix::translation(square.x, square.y), false);
    surface.drawRect(square);
    // The second wedge lies opposite the first. With angles from 0.2 to 1.2, both are 1 radian
    // wide and start at 0.2 and about 3.34.
    for (const double start : {least, least + HALF_TURN})
        GraphicsUtil::drawCircleWedge(surface, centre.x, centre.y, FAN_RADIUS, most - least, start);
    surface.endFill();

    surface.lineStyle(1);
    GraphicsUtil::simpleLineGradientFill(surface, square.width, square.height, {RED, RED}, {1, 0}, 0, square.x,
                                         square.y, false);
    for (const double angle : {most, least, most + HALF_TURN, least + HALF_TURN})
        drawLineFromPoint(surface, centre, angle, FAN_RADIUS);
}

std::string_view AimingAids::aidCannon() {
    const bool overHud = hud.hitTest(game().mousePos);
    // In other states no point is chosen yet, so there is no flight to draw, and the cursor alone
    // tells whether a press here would lie in the cannon's zone.
    if (weapon().curState() != SiegeWeapon::LOADED && weapon().curState() != SiegeWeapon::RELOADING) {
        if (overHud)
            return Cursors::AUTO;
        if (game().cannonBounds.contains(game().mouseViewPos.x, game().mouseViewPos.y))
            return TARGET_CURSOR;
        shadeAroundCannonZone();
        return REFUSING_CURSOR;
    }

    const Point target = toScreen(game().mouseDownViewPos);
    drawFan(target);
    Graphics& surface = _arcLayer->graphics();
    surface.beginFill(WHITE);
    surface.drawCircle(target.x, target.y, 5);
    surface.endFill();
    const Rectangle screen{0, 0, Global::WIDTH(), Global::HEIGHT()};
    // The flight comes before the arrow, which is drawn at the target but points the way the last
    // step of the arc was heading.
    const ArcEnd end = drawFlight(WHITE, cannonClip(muzzle(), game().mouseDownPos, screen), CANNON_STEP);
    GraphicsUtil::drawArrow(surface, target.x, target.y, FAN_RADIUS / 2, ARROW_HEAD, end.direction());
    return overHud ? Cursors::AUTO : TARGET_CURSOR;
}

// Darkens an L along the left and the top of the zone. The second rectangle starts where the first
// ends, so the two do not overlap and the shade is even: with a corner at (300, 100) they are 300
// wide at full height, then 100 high from x 300 on.
void AimingAids::shadeAroundCannonZone() {
    const Point corner = toScreen({game().cannonBounds.x, game().cannonBounds.y});
    Graphics& surface = _arcLayer->graphics();
    surface.beginFill(BLACK, 0.2);
    surface.drawRect(0, 0, corner.x, Global::HEIGHT());
    surface.drawRect(corner.x, 0, Global::WIDTH() - corner.x, corner.y);
    surface.endFill();
}

void AimingAids::aidBallista(const Ballista& ballista) {
    // The prediction shows only while the button is held and the pointer is off the HUD.
    if (!game().mouseDown || hud.hitTest(game().mousePos))
        return;
    const Point ground = toScreen({0, Global::DIZERO_BOUNDS.bottom() - game().environment()->groundHeight});
    // Cut at the middle of the screen and at the ground, the arc shows the start of the flight and
    // leaves the rest to the player.
    const Rectangle nearHalf{0, 0, Global::WIDTH() / 2, ground.y};
    const ArcEnd end = drawFlight(ballista.powerShot ? RED : WHITE, ballistaClip(muzzle(), nearHalf), BALLISTA_STEP);
    GraphicsUtil::drawArrow(_arcLayer->graphics(), end.drawPos.x, end.drawPos.y, 5, ARROW_HEAD, end.direction());
}

} // namespace ks::games
