/*
 * Slides a clip between two heights, with timing and easing chosen by its manner and direction.
 * The open flag holds the state aimed at, not the one reached.
 */
#include "classic/game2/core/hud/SlidingPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tweener.h"

#include <utility>

namespace ks::classic::game2 {
namespace {

struct Motion {
    Seconds time;
    Ease::Curve ease;
};

constexpr Motion SIGN_IN{0.5, Ease::backOut}, SIGN_OUT{0.5, Ease::quadIn};
constexpr Motion DRAWER_IN{0.1, Ease::quadOut}, DRAWER_OUT{0.3, Ease::linear};

} // namespace

SlidingPanel::SlidingPanel(Tweener& tweener, std::shared_ptr<DisplayObjectContainer> clip, Manner manner, double shownY,
                           double hiddenY)
    : tweener(tweener), clip(std::move(clip)), manner(manner), shownY(shownY), hiddenY(hiddenY) {
    // The flag starts out true, so this call is not skipped: it places the clip at its hidden
    // height and turns off a drawer's mouse.
    setShown(false, true);
}

void SlidingPanel::setShown(bool shown, bool immediate) {
    // An immediate call also returns here if a slide to the same state is under way, and the slide
    // carries on.
    if (std::exchange(open, shown) == shown)
        return;
    const double y = shown ? shownY : hiddenY;
    const Motion motion = manner == Manner::Sign ? (shown ? SIGN_IN : SIGN_OUT) : (shown ? DRAWER_IN : DRAWER_OUT);
    tweener.killTweensOf(clip);
    if (immediate)
        clip->setY(y);
    else
        tweener.to(clip, motion.time, {.y = y}, {.ease = motion.ease});

    // Switched as the slide begins, so a drawer on its way out no longer takes clicks.
    if (manner == Manner::Drawer) {
        clip->setMouseEnabled(shown);
        clip->setMouseChildren(shown);
    }
}

bool SlidingPanel::covers(double stageX, double stageY) const {
    return open && clip->hitTestPoint(stageX, stageY, true);
}

} // namespace ks::classic::game2
