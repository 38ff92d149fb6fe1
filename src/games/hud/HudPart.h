#pragma once

#include "games/Game.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "games/hud/GameHud.h"
#include "games/hud/HudLayer.h"
#include "games/hud/panels/HudPanel.h"

namespace ks::games {

/// One concern of the level's HUD. The `GameHud` owns it and destroys it before itself, which ends whatever it has
/// scheduled or listens to; so while a part runs, the HUD and its level are there.
class HudPart : public Object {
public:
    explicit HudPart(GameHud& hud) : hud(hud) {}

protected:
    /// Between the controls, and from them to the edges of the stage.
    static constexpr double MARGIN = 5;
    static constexpr Seconds SLIDE = 0.2;

    Game& game() const { return hud.game(); }
    Player& player() const { return *game().player(); }
    SiegeWeapon& weapon() const { return *game().siegeWeapon(); }
    Sprite& container() const { return *hud.container; }
    HudLayer& layer() const { return *hud.hudLayer; }

    Point toScreen(Point world) const;
    /// Where the top of the entity's picture is on the stage; none without a renderer.
    std::optional<Point> topOf(const engine::Entity& entity) const;
    /// Calling it sends the `HUDEvent`. The screen may then destroy the HUD at once.
    Callback<> sender(std::string_view event) const;
    static void slide(DisplayObject& object, Seconds time, const TweenValues& to, const Callback<>& onDone = {});
    /// Fades a panel that no longer takes clicks, and destroys it.
    static void dismiss(DisplayObjectContainer& panel, const Callback<>& onGone = {});

    // A panel that has been closed is still held, and counts as shown, while it fades, but gives way to a new one of
    // its kind asked for meanwhile, which stays until it is answered: the holder releases the closed one at the end of
    // its fade only if it still holds it.

    /// Whether the panel is shown and not yet closed: one that fades after its close takes no more clicks.
    static bool isOpen(const DisplayObjectContainer* panel) { return panel && panel->mouseEnabled(); }
    /// Closes the held panel by a fade, and then releases the holder.
    template <class Panel>
    void dismissAndRelease(std::shared_ptr<Panel>& holder) {
        const Panel* closing = holder.get();
        dismiss(*holder, {this, [&holder, closing] {
                              if (holder.get() == closing)
                                  holder = nullptr;
                          }});
    }
    /// The same for a panel that closes by its own `unshow`.
    template <class Panel>
    void unshowAndRelease(std::shared_ptr<Panel>& holder) {
        const std::weak_ptr<Panel> closing = holder;
        setLive(*holder, false);
        holder->unshow({this, [&holder, closing] {
                            const auto panel = closing.lock();
                            if (!panel)
                                return;
                            panel->destroy();
                            if (holder == panel)
                                holder = nullptr;
                        }});
    }

    GameHud& hud;
};

} // namespace ks::games
