/*
 * Shows a label once the pointer has rested on a button for a while. `rollOver` fills and places
 * the clip while it is still waiting, `update` counts the frames and reveals it, and `rollOut`
 * hides it. The delay is counted in calls of `update`, so that has to run once a frame.
 */
#include "classic/game2/builder/controls/ToolTip.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr unsigned DELAY_FRAMES = 80;
constexpr Seconds FADE_IN = 0.2;
constexpr double PADDING = 7;

} // namespace

ToolTip::ToolTip(GameContext& context) : MovieClip(context.library(), "ToolTip"), context(context) {}

void ToolTip::setUp() {
    MovieClip::setUp();
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void ToolTip::addButtonRollOver(const std::shared_ptr<DisplayObject>& button, std::string_view text) {
    // The text is copied, because the view needn't outlive this call.
    const auto onOver = [this, text = std::string(text)](MouseEvent& event) {
        rollOver(*event.currentTargetAs<DisplayObject>(), text);
    };
    button->addEventListener(MouseEvent::ROLL_OVER, {this, onOver});
    button->addEventListener(MouseEvent::ROLL_OUT, {this, &ToolTip::rollOut});
}

void ToolTip::rollOver(DisplayObject& button, const std::string& text) {
    rolledOverBtn = weak(&button);
    toolTipCntr = 0;

    const auto label = child<TextField>("label_txt");
    label->setText(text);
    const auto back = child("back_mc");
    back->setWidth(label->textWidth() + PADDING);

    // Measured in the parent's coordinates, in which the tip itself is placed.
    const Rectangle box = button.getBounds(parent()), screen = KPS2Globals::screenArea;
    const bool fitsBelow = box.bottom() + height() <= screen.bottom();
    // The tip starts at the button's centre unless it would cross the right border: with that at
    // 800, a tip 120 wide for a button centred at 750 moves to 680.
    setPosition(std::min(box.centre().x, screen.right() - back->width()),
                fitsBelow ? box.bottom() : box.top() - height());
}

void ToolTip::rollOut() {
    rolledOverBtn.reset();
    setVisible(false);
}

void ToolTip::update() {
    const auto button = rolledOverBtn.lock();
    // A button that is destroyed or taken off the stage under the pointer may send no roll-out, so
    // this is checked here.
    if (!button || !button->stage()) {
        // The 81st call reveals the tip. The test for visibility keeps the fade from starting
        // again on later calls.
        rollOut();
    } else if (++toolTipCntr > DELAY_FRAMES && !visible()) {
        setVisible(true);
        setAlpha(0);
        context.tweener().to(this, FADE_IN, {.alpha = 1});
    }
}

} // namespace ks::classic::game2
