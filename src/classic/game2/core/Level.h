#pragma once

#include "classic/game2/KPS2Event.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/utils/KPS2Globals.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::inline platform {
class KeyboardEvent;
class MouseEvent;
} // namespace ks::inline platform

namespace ks::classic::game2 {

class LevelCamera;
struct Landscape;

/// What a castle and an undead day have in common: the field, the three states, the frame and the controls.
///
/// The module's root owns it. It puts the level on the stage and calls the subclass's `init`, then `start`, `update`
/// once a frame, `play` when it hears `GAME_STARTED`, and `destroy`, which it may do from within any of the level's
/// events. Destroying a level ends every tween and scheduled call of the edition.
class Level : public LevelHost {
public:
    enum class State { Unstarted, Starting, Playing, Ended };

    /// The castle's ground starts this far to the right, which leaves room for the trebuchet.
    static constexpr double terrainOffset = 1150;
    static constexpr Rectangle worldArea{0, 0, KPS2Globals::worldArea.width + terrainOffset,
                                         KPS2Globals::worldArea.height};

    /// `delay` is in seconds of 40 frames. `GAME_STARTED` follows 60 frames after it.
    void start(double delay = 1);
    /// Does not bring an ended level back.
    void play();
    void update();

    /// What a press or the space bar does: swing, release or reload, whichever is next.
    virtual void nextTrebuchetState() = 0;
    /// The player's choice, as an index into the projectiles that the HUD offers.
    virtual void setLoadedProjectile(int index) = 0;

    /// These only ask the root.
    void reset() { announce(KPS2Event::RESTART); }
    void gotoMap() { announce(KPS2Event::GOTO_MAP); }
    void gotoMainMenu() { announce(KPS2Event::GOTO_MAIN_MENU); }
    void gotoBack();

    State state() const { return current; }
    unsigned framesRun() const { return frame; }
    bool isTrebuchetVisible() const;
    LevelCamera& camera() const { return *levelCamera; }
    /// Keeps only the pictures of the bodies that are in view on the world layer. The base edition's does nothing.
    void cullOffScreen();

    std::string dizeroName;
    DizeroCode dizeroCode;

protected:
    /// How a kind of level sets its field up.
    struct FieldStyle {
        double viewHeight;
        /// The most of the world that is ever in view.
        double sceneryWidth;
        /// How much lighter than the scenery the bodies are, from 0 to 1.
        double bodyLightening;
        bool upgradedTrebuchet = false;
        /// For a field that shakes: how far its sky and scenery reach past the screen's edges, in screen units, and
        /// the one zoom at which it is seen.
        double bleed = 0;
        double zoom = 1;
    };

    using LevelHost::LevelHost;

    void tearDown() override;

    /// Builds scenery, ground, layers and camera; then come the subclass's bodies, then the trebuchet.
    void initWorld(const Landscape& landscape, const FieldStyle& style, std::string_view projectile);
    virtual void populate() {}
    /// The end of `init`. Presses are heard wherever they bubble to `pressTarget`.
    void beginListening(EventDispatcher& pressTarget);

    void changeState(State state);
    void announce(EventType<KPS2Event> type, KPS2Params params = {});

    virtual void onStarting(unsigned /*delayFrames*/, unsigned /*openingFrames*/) {}
    virtual void onPlaying() {}
    /// False skips the frame.
    virtual bool beginFrame() = 0;
    virtual void updatePlaying() = 0;
    virtual void endFrame() {}
    /// Whether a press at a point of the level is not for the trebuchet.
    virtual bool claimsPress(Point point) = 0;
    /// Only heard while the trebuchet is loaded and the camera is still.
    virtual void onArrowKey(int /*keyCode*/) {}

    /// Counts the frames that have run.
    unsigned frame = 0;

private:
    void addScenery(const Landscape& landscape, const FieldStyle& style, std::span<const Point> ground);
    void onMouseDown(const MouseEvent& event);
    void onKeyUp(const KeyboardEvent& event);
    void cullOutOfBoundsObjects();
    void updateDebugRenderer();

    State current = State::Unstarted;
    bool initialized = false;
    std::shared_ptr<LevelCamera> levelCamera;
    bool debug = false;
    std::shared_ptr<CameraSprite> debugRenderer;
};

} // namespace ks::classic::game2
