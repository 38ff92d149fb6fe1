/*
 * Plays a campaign level through the running shell, calls for backup and checks where the marker,
 * and then the explosion, appear on the stage. The fixture clears whatever stands before the
 * player's first click, and its helpers search the display tree by symbol and turn a clip's
 * position into stage coordinates. The test depends on its order: call, choose, aim, move the
 * pointer, let a frame pass, move the camera, wait for the blast.
 */
#include "common/Global.h"
#include "engine/views/Camera.h"
#include "games/Game.h"
#include "games/views3d/GameView3D.h"
#include "platform/display/Stage.h"
#include "platform/library/MovieClip.h"
#include "support/Journey.h"

#include <iomanip>

namespace ks::inline platform {
// GoogleTest finds this through the namespace of Point, so it has to stay there. Seventeen digits
// tell any two different doubles apart, which a failure against a tolerance of 1e-9 needs.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << std::setprecision(17) << "(" << point.x << ", " << point.y << ")";
}
} // namespace ks::inline platform

namespace ks::test {
namespace {

using drive::click;
using drive::wait;
using games::Game;

class ReinforcementMarker : public Journey {
protected:
    /// A campaign level that is ready for the player's first click, the king's lines heard.
    static std::shared_ptr<Game> enterLevel(std::string_view name) {
        drive::open("level " + std::string(name));
        std::shared_ptr<Game> game;
        // Each poll clears at most one obstacle, waits and reports false, so that the next poll
        // looks at the screen afresh.
        const bool ready = drive::waitUntil([&] {
            const auto& screens = drive::runningShell().children();
            game = screens.empty() ? nullptr : std::dynamic_pointer_cast<Game>(screens.back());
            if (!game || !game->isInitialized() || game->isPanning())
                return false;
            if (common::Global::showingDialog())
                click(Point{600, 150});
            else if (drive::find("continue_btn"))
                click("continue_btn");
            else if (reachable())
                return true;
            wait(300);
            return false;
        });
        EXPECT_TRUE(ready) << drive::tree();
        return game;
    }

    static bool reachable() {
        // The search answers by throwing, so an Error here means "not yet" rather than a failure.
        try {
            drive::Spot("backup_btn").locate();
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    static const MovieClip* clipOf(std::string_view symbol, const DisplayObjectContainer& below = Stage::current()) {
        // Depth first: a child is tested before its own children, and the first match wins.
        for (const auto& child : below.children()) {
            if (const auto* clip = dynamic_cast<const MovieClip*>(child.get()); clip && clip->symbol() == symbol)
                return clip;
            if (const MovieClip* found = child->asContainer() ? clipOf(symbol, *child->asContainer()) : nullptr)
                return found;
        }
        return nullptr;
    }

    /// Where the clip's origin is on the stage; none without the clip.
    static std::optional<Point> placeOf(std::string_view symbol) {
        const MovieClip* clip = clipOf(symbol);
        // The position is in the parent's coordinates, so it is the parent that converts it.
        return clip ? std::optional(clip->parent()->localToGlobal(clip->position())) : std::nullopt;
    }

    static bool isNear(std::optional<Point> place, Point expected) {
        constexpr double TOLERANCE = 1e-9;
        return place && std::abs(place->x - expected.x) < TOLERANCE && std::abs(place->y - expected.y) < TOLERANCE;
    }
};

} // namespace

TEST_F(ReinforcementMarker, StaysUnderThePointerOfItsFirstFrameAndTheBlastComesDownWhereTheShotWasAimed) {
    const auto game = enterLevel("grassland_0");
    ASSERT_TRUE(game);
    click("backup_btn");
    wait(500);
    click("choice1_mc");
    wait(400);
    ASSERT_TRUE(game->isCallingForBackup());

    // The two points differ by 20 and 10, so a marker left at the aimed point, or a blast drawn to
    // the marker, fails its check.
    const Point picked{500, 300};
    const Point firstFrame{520, 310};
    drive::press(picked);
    drive::release(picked);
    ASSERT_TRUE(game->isSendingBackup());
    drive::move(firstFrame);
    drive::waitFrames();
    EXPECT_PRED2(isNear, placeOf("HudBackupTargetGraphic"), firstFrame);

    // Neither the pointer nor the camera moves it after that.
    drive::move(Point{100, 100});
    engine::Camera& camera = *game->view()->camera;
    camera.setTo(camera.x - 120, camera.y);
    wait(1000);
    EXPECT_PRED2(isNear, placeOf("HudBackupTargetGraphic"), firstFrame);
    const double scale = clipOf("HudBackupTargetGraphic")->scaleX();
    EXPECT_LT(scale, 1);
    EXPECT_GT(scale, 0.2);

    ASSERT_TRUE(drive::waitUntil([&] { return !game->isSendingBackup(); }));
    EXPECT_FALSE(clipOf("HudBackupTargetGraphic"));
    EXPECT_PRED2(isNear, placeOf("BackupExplosionGraphic"), picked);
}

} // namespace ks::test
