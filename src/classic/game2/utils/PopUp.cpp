/*
 * Wraps a clip in a sprite that fades in when shown, and on closing fades out and then leaves its
 * container. The holder fills in texts and wires buttons by name beforehand; a wired click runs
 * its callback and, if asked to, starts the closing.
 */
#include "classic/game2/utils/PopUp.h"

#include "classic/game2/utils/KPS2Globals.h"
#include "platform/core/Time.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

constexpr Seconds FADE_IN = 0.3, FADE_OUT = 0.2;

} // namespace

PopUp::PopUp(std::shared_ptr<MovieClip> clip, const std::shared_ptr<DisplayObjectContainer>& container)
    : graphic(std::move(clip)), holder(container), fader(make<Tweener>(Ease::linear)) {}

void PopUp::setUp() {
    Sprite::setUp();
    addChild(graphic)->setPosition(KPS2Globals::screenArea.centre());
    setVisible(false);
}

void PopUp::setBackgroundFillColor(Rgb colour, double alpha) {
    graphics().clear();
    graphics().beginFill(colour, alpha);
    graphics().drawRect(KPS2Globals::screenArea);
    graphics().endFill();
}

// Only a clip that implements `PopUpFunctions` receives the call; for a plain clip it is dropped.
void PopUp::callFunction(std::string_view name, const std::vector<std::any>& arguments) {
    if (auto* functions = dynamic_cast<PopUpFunctions*>(graphic.get()))
        functions->callFunction(name, arguments);
}

void PopUp::setTextField(std::string_view name, std::string_view text) {
    if (const auto field = graphic->findChild<TextField>(name))
        field->setText(text);
}

void PopUp::setButtonCallback(std::string_view name, const Callback<>& callback, bool autoClose) {
    const auto button = graphic->findChild(name);
    // Without the search in the list, wiring a button twice would add a second listener, and one
    // click would run both callbacks.
    if (!button || std::ranges::find(wiredButtons, button) != wiredButtons.end())
        return;
    wiredButtons.push_back(button);
    const auto onClick = [this, callback, autoClose] {
        callback();
        if (autoClose)
            unshow();
    };
    button->addEventListener(MouseEvent::CLICK, {this, onClick});
}

// The container is held weakly, so the popup does not keep it alive. If it is gone, nothing is
// added to the display.
void PopUp::show() {
    if (const auto container = holder.lock())
        container->addChild(shared(this));
    setAlpha(0);
    setVisible(true);
    fader->to(this, FADE_IN, {.alpha = 1});
}

void PopUp::unshow() {
    // Stops further clicks during the fade, which could run a callback again.
    setTakesMouse(false);
    // Overwriting ends a fade-in that is still running, so that the two do not compete for alpha.
    fader->to(this, FADE_OUT, {.alpha = 0}, {.overwrite = Overwrite::All, .onComplete = {this, &PopUp::remove}});
}

void PopUp::remove() {
    removeFromParent();
    // Undoes what `unshow` switched off.
    setTakesMouse(true);
    setVisible(false);
}

void PopUp::setTakesMouse(bool takes) {
    setMouseEnabled(takes);
    setMouseChildren(takes);
}

} // namespace ks::classic::game2
