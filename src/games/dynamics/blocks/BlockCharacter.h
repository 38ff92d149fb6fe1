#pragma once

#include "games/dynamics/Dialog.h"
#include "games/dynamics/blocks/Block.h"

namespace ks::engine {
class Task;
}

namespace ks::games {

/// A living block. It fidgets, speaks its lines, and dies whole when it is broken or squeezed. Its states name the
/// animations that its renderer plays.
class BlockCharacter : public Block {
public:
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view DYING = "dying";

    static void defineClass();

    void create(engine::Kernel& kernel) override;
    void activate() override;
    void update(Millis step) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    void setOnFire() override;
    void electrify(Recharge recharge = Recharge::RESPECT) override;
    void coverInBees() override;

    /// The reference lasts until the list next changes.
    Dialog& addDialog(std::string text, Seconds time);

    // From the prototypes.
    /// The crush factor that kills it.
    double maxVizorFactor = 3;
    /// Each has a "name" and a "playTime".
    Records idleStates;
    Seconds playIdleStateTime = 0;
    Seconds playIdleStateTimeVariance = 0;
    Records dyingSounds;

    /// The lines not yet spoken.
    std::vector<Dialog> dialogs;

protected:
    RendererKind rendererKind() const override { return RendererKind::BLOCK_CHARACTER; }
    void createStates() override;
    void tearDown() override;
    void handleBreakApart(Point contactPoint, double strength, bool playEffects) override;
    void handleExplode() override;

private:
    struct IdlePlay {
        std::string name;
        std::optional<Seconds> playTime;
    };

    void registerIdlePlays();
    void startIdling();
    void pickIdlePlay();
    void startIdlePlay();
    void returnToIdle();
    void stopTimer();
    void panic();
    void startDying();
    void perish();
    void checkCrushed();
    void speak(const Dialog& dialog);

    std::vector<IdlePlay> idlePlays;
    std::optional<IdlePlay> pickedPlay;
    /// Ends the wait or the play, whichever is under way.
    std::shared_ptr<engine::Task> timer;
    bool sparesFirstCrush = false;
};

} // namespace ks::games
