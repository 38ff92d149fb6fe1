/*
 * Matches each projectile code to its button and picture by index, and makes a click on an allowed
 * one report that index.
 */
#include "classic/game2/core/hud/ProjectileSlots.h"

#include "platform/display/InputEvents.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {

void wireProjectileSlots(DisplayObjectContainer& layout, int digits, std::span<const std::string_view> codes,
                         std::span<const std::string> allowed, const Callback<int>& onChoice) {
    for (int index = 0; index < std::ssize(codes); ++index) {
        const bool offered = std::ranges::find(allowed, codes[index]) != allowed.end();
        // With two digits, index 7 looks for "btn07" and index 12 for "btn12"; with one digit, 7
        // looks for "btn7".
        if (const auto button = layout.findChild<MovieClip>(fmt::format("btn{:0{}}", index, digits))) {
            button->setMouseEnabled(offered);
            // The listener holds copies of the callback and the index, since it outlives this
            // call.
            if (offered)
                button->addEventListener(MouseEvent::CLICK, {button, [onChoice, index] { onChoice(index); }});
        }
        if (const auto picture = layout.findChild<MovieClip>(fmt::format("mc{:0{}}", index, digits))) {
            // A picture must not catch presses meant for the slot's button.
            picture->setMouseEnabled(false);
            picture->setMouseChildren(false);
            picture->gotoAndStop(offered ? 1 : 2);
        }
    }
}

} // namespace ks::classic::game2
