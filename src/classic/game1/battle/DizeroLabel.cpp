/*
 * Fills the card with the castle's name and creator, and steers its opacity. Showing the card and
 * moving the pointer on or off it all go through fadeTo(), so the latest of them decides.
 */
#include "classic/game1/battle/DizeroLabel.h"

#include "classic/game1/battle/Scenery.h"
#include "classic/game1/castle/DizeroCode.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {
namespace {

constexpr Point PLACE{10, 10};
constexpr double DIM = 0.4;

} // namespace

DizeroLabel::DizeroLabel(ContextPtr context)
    : MovieClip(context->library(), "DizeroNameCreatorMC"), context(std::move(context)) {}

void DizeroLabel::setUp() {
    MovieClip::setUp();
    setPosition(PLACE);
    child<TextField>("level_txt")->setShrinkToFit(true);
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { fadeTo(1, 0.2); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, [this] { fadeTo(DIM, 0.3); }});
}

void DizeroLabel::show(const DizeroCode& castle) {
    setFieldText("level_txt", castle.name);
    setFieldText("name_txt", castle.creator.empty() ? "" : "by " + castle.creator);
    if (Scenery::isDark(castle.background))
        setFilters({GlowFilter{.color = 0xFFFFFF}});
    // Waits three seconds at the present opacity, then dims over one.
    fadeTo(DIM, 1, 3);
}

void DizeroLabel::fadeTo(double opacity, Seconds time, Seconds delay) {
    // Overwriting drops the card's other tweens, so a pointer arriving during the wait also
    // cancels the dimming still to come.
    context->tweener().to(this, time, {.alpha = opacity}, {.delay = delay, .overwrite = Overwrite::All});
}

} // namespace ks::classic::game1
