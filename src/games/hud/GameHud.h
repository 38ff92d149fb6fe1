#pragma once

#include "engine/display/DisplayObjectHUDRenderer.h"
#include "games/LevelHud.h"

namespace ks::games {

class AimingAids;
class AmmunitionBar;
class Briefing;
class CastlePopups;
class Game;
class HudControls;
class HudLayer;
class HudMenus;
class LevelEnding;
class Reinforcements;
class StateCues;

/// Everything that lies over a level while it is played. The level screen makes one, tells it what happens and hears
/// its `HUDEvent`s. It changes no rule itself, and hands each concern to a `HudPart`.
class GameHud : public engine::DisplayObjectHUDRenderer, public LevelHud {
public:
    /// The height of a strip that the HUD keeps free under the level.
    static constexpr double baseHeight = 0;

    /// The level must be running.
    GameHud(engine::Kernel* kernel, std::string_view name, HUDRenderer* parent, Game& game);

    Game& game() const { return _game; }

    void render(engine::View& view) override;
    bool hitTest(double pointX, double pointY, bool = false) const override { return hitTest(Point{pointX, pointY}); }

    HUDRenderer* node() override { return this; }
    bool hitTest(Point point) const override;
    void onMouseDownEvent() override;
    void onKeyUpEvent(int keyCode) override;
    void unshowViewingState() override;
    void onCallForBackup() override;
    void onCancelBackup() override;
    void onSendBackup(Seconds flightTime) override;
    void onUseBackup() override;
    void showWin() override;
    void showLose() override;

    /// Whether a panel is up that keeps presses from the level.
    bool showsPanel() const;

    // No control calls these two yet.
    void handleModifierClick();
    void handleWinLevelUpClick();

    bool showProjectilePath = true;

    std::shared_ptr<HudLayer> hudLayer;
    std::shared_ptr<AimingAids> aids;
    std::shared_ptr<CastlePopups> popups;
    std::shared_ptr<HudControls> controls;
    std::shared_ptr<AmmunitionBar> ammunition;
    std::shared_ptr<StateCues> cues;
    std::shared_ptr<Briefing> briefing;
    std::shared_ptr<HudMenus> menus;
    std::shared_ptr<Reinforcements> reinforcements;
    std::shared_ptr<LevelEnding> ending;

protected:
    void createChildren() override;
    void updateGraphics() override;
    void tearDown() override;

private:
    void handlePlayerState();
    void handleWeaponState();

    Game& _game;
};

} // namespace ks::games
