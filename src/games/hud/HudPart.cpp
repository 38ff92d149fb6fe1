/*
 * Helpers shared by the HUD's parts: finding stage positions, sending events and fading panels
 * out.
 */
#include "games/hud/HudPart.h"

#include "engine/display/EntityRenderer.h"
#include "engine/views3d/GpuView.h"

namespace ks::games {

Point HudPart::toScreen(Point world) const {
    return game().view()->viewToScreen(world);
}

std::optional<Point> HudPart::topOf(const engine::Entity& entity) const {
    if (!entity.renderer())
        return std::nullopt;
    const engine::AABB& box = entity.renderer()->bounds;
    // The middle of the upper edge: a box at x 100 and 40 wide gives 120.
    return toScreen({box.x + box.width / 2, box.y});
}

Callback<> HudPart::sender(std::string_view event) const {
    // The callback keeps only a view of the name, so pass text that outlives it, such as a
    // `HUDEvent` constant.
    return {&hud, [&node = hud, event] { node.fireOutputEvent(event); }};
}

void HudPart::slide(DisplayObject& object, Seconds time, const TweenValues& to, const Callback<>& onDone) {
    Tweener::main().to(&object, time, to, {.ease = Ease::linear, .overwrite = Overwrite::All, .onComplete = onDone});
}

void HudPart::dismiss(DisplayObjectContainer& panel, const Callback<>& onGone) {
    // Turning clicks off at once is what makes `isOpen` false during the fade. `onGone` runs after
    // the panel is destroyed and must not use it.
    setLive(panel, false);
    slide(panel, SLIDE, {.alpha = 0}, {&panel, [&panel, onGone] {
                                           panel.destroy();
                                           onGone();
                                       }});
}

} // namespace ks::games
