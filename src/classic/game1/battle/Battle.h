#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/DizeroCode.h"

namespace ks::inline platform {
class KeyboardEvent;
class MouseEvent;
} // namespace ks::inline platform

namespace ks::classic::physics {
class CollisionEvent;
class Space;
} // namespace ks::classic::physics

namespace ks::classic::game1 {

class BattleHud;
class Dizero;
class PlayArea;
class PopUps;
class Trebuchet;

/// A siege: the world, the cycle of launch, release and reload, and the input. How shots are counted and how a battle
/// ends is up to the subclass of each edition.
///
/// The module keeps one for all its battles, and an editor makes one for each test. The owner shows it, starts it,
/// updates it every frame and clears it. It answers with `GameEvent::LEVEL_COMPLETE` and `GameEvent::MAIN_MENU`.
class Battle : public Sprite {
public:
    /// The battle of the context's edition.
    static std::shared_ptr<Battle> create(const ContextPtr& context);

    /// Starts a battle of the campaign on the castle of that index, with ammunition up to the index `upgrade`.
    void init(const DizeroCode& castle, int level, int upgrade, bool withTutorial);
    /// Starts a test of an editor's code, which never ends.
    void customInit(std::string_view code, int upgrade);
    /// Starts again on the same castle.
    void reset();
    /// Drops all that a start made. This stops every sound, call and tween of the edition.
    void clear();

    void update(uint32_t time, Seconds dt);

    // Of the current start.
    Dizero& dizero() const { return *target; }
    Trebuchet& trebuchet() const { return *engine; }
    PlayArea& playArea() const { return *world; }
    BattleHud& hud() const { return *ui; }
    bool acceptsInput() const { return input; }
    int shotsTaken() const { return shots; }

protected:
    static constexpr double HORN_VOLUME = 0.3;

    explicit Battle(ContextPtr context) : context(std::move(context)) {}
    void tearDown() override;

    // The edition's rules.
    /// How long the opening shot of a campaign battle rests on the castle.
    virtual Seconds openingDelay() const = 0;
    virtual void onStarted() = 0;
    virtual void onReleased() {}
    virtual void onReloaded() {}
    /// The arm has swung for as long as it may.
    virtual void onSwingSpent() { trigger(); }
    virtual void onResetClicked() { reset(); }
    virtual void showShots() const = 0;
    /// Called at every frame of a campaign battle in which all royalty is dead, until the end is scheduled.
    virtual void onCrushed() = 0;
    virtual void end(bool success) = 0;

    /// The next step of the cycle, whether or not input is allowed.
    void trigger();
    /// Blocks input for the rest of this start.
    void closeInput();
    void scheduleEnd(Millis delay, bool success);
    bool isEndScheduled() const { return endScheduled; }
    void sendLevelComplete(Value result);
    /// Adds a part of the screen beneath the pop-ups. A press on it never shoots.
    void addOverlay(const std::shared_ptr<DisplayObject>& overlay);

    const ContextPtr context;
    DizeroCode castle;
    int curLevel = 0;
    bool customGame = false;
    bool paused = false;
    /// The highest ammunition index of the latest start. A higher one at the next start is announced.
    int curUpgrade = 8;
    int selectedStone = 0;
    std::shared_ptr<PopUps> popUps;

private:
    void begin(Seconds delay);
    void initWorld();
    void addTutorials();
    void dismissHint(Millis before);
    void showUpgradePopUp();
    /// The camera has come to rest on the trebuchet.
    void start();
    void allowInput() { input = !inputClosed; }
    void pauseInput();

    void selectStone(int index);
    void launch();
    void release();
    void reload();

    void handleMouseDown(const MouseEvent& event);
    void handleKeyPressed(const KeyboardEvent& event);
    void handleStoneCollision(const physics::CollisionEvent& event);
    void handleMainMenuClicked();

    std::shared_ptr<physics::Space> space;
    std::shared_ptr<PlayArea> world;
    std::shared_ptr<Trebuchet> engine;
    std::shared_ptr<Dizero> target;
    std::shared_ptr<BattleHud> ui;
    std::shared_ptr<Sprite> overlays;
    /// The second tutorial of a first battle; it goes with the world layer.
    std::weak_ptr<MovieClip> hintOverCastle;

    int shots = 0;
    bool input = false;
    bool inputClosed = false;
    bool endScheduled = false;
    /// The length of the latest frame.
    Seconds delta = 0;
};

} // namespace ks::classic::game1
