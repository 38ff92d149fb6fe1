/*
 * Keeps a stretchable back and a row of buttons through the dialog's life. Subclasses fill the
 * holder and add their buttons, then call arrange whenever the content's height changes. The
 * buttons are children from the start but hidden, while the back joins the display list only in
 * show, which starts both animations together.
 */
#include "ui/dialogs/ButtonDialog.h"

#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"
#include "sound/SoundEngine.h"
#include "ui/clips/SlicedClip.h"

namespace ks::ui {
namespace {

constexpr Point DECLARED_SIZE{330, 215};
constexpr double BUTTON_GAP = 15;
constexpr Seconds OPENING_TIME = 0.3;

} // namespace

void ButtonDialog::init() {
    // Made before the base class initialises, so that holder() works for subclasses adding
    // content.
    _back = make<SlicedClip>("DialogBack300x200");
    setSize(DECLARED_SIZE.x, DECLARED_SIZE.y);
    Component::init();
}

void ButtonDialog::tearDown() {
    // The opening tweens run on the back and the buttons, not on the dialog, so each target has to
    // be cleared by itself.
    Tweener::main().killTweensOf(_back);
    for (const auto& button : _buttons)
        Tweener::main().killTweensOf(button);
    Component::tearDown();
}

MovieClip& ButtonDialog::holder() const {
    return *_back->clip("container_mc");
}

void ButtonDialog::addButton(std::string_view symbol, const Callback<MouseEvent&>& onClick) {
    const auto button = addChild(Library::main().createClip(symbol));
    button->setName(std::string(symbol));
    button->setVisible(false);
    button->setAlpha(0);
    const auto handleClick = [onClick](MouseEvent& event) {
        sound::SoundEngine::play("DialogBoxClose");
        onClick(event);
    };
    button->addEventListener(MouseEvent::CLICK, {this, handleClick});
    _buttons.push_back(button);
}

// Needs at least one button, as the last one's height completes the result. Each button is centred
// in an equal share of the declared width: two get 165 each, with centres at 82.5 and 247.5.
double ButtonDialog::arrange(double backHeight) {
    _back->setHeight(backHeight);
    const double share = DECLARED_SIZE.x / _buttons.size();
    double centre = share / 2;
    for (const auto& button : _buttons) {
        button->setPosition(centre - button->width() / 2, backHeight + BUTTON_GAP);
        centre += share;
    }
    return backHeight + BUTTON_GAP + _buttons.back()->height();
}

void ButtonDialog::show() {
    sound::SoundEngine::play("DialogBoxOpen");
    addChild(_back)->gotoAndStop(1);
    Tweener::main().to(_back, OPENING_TIME, {.frame = _back->totalFrames()}, {.ease = Ease::linear});
    showButtons();
}

void ButtonDialog::showButtons() {
    for (const auto& button : _buttons) {
        button->setVisible(true);
        button->setAlpha(0);
        Tweener::main().to(button, OPENING_TIME, {.alpha = 1}, {.ease = Ease::linear});
    }
}

} // namespace ks::ui
