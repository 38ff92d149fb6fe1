/*
 * Fits a bubble around a short text, pops it up from nothing and takes it away after a set time.
 * The steps run on a timer and two tweens started here; the final event leaves the removal to
 * whoever listens.
 */
#include "games/hud/panels/HUDSpeechBubble.h"

#include "engine/dynamics/Entity.h"
#include "platform/tween/Tweener.h"
#include "ui/LabelFitting.h"
#include "utils/Caller.h"

namespace ks::games {

namespace {

// The caller counts in milliseconds and the tweener in seconds, hence the two units.
constexpr Millis LIFE = 4000;
constexpr Seconds POP = 0.1;
constexpr double WIDEST_TEXT = 120;
constexpr double TEXT_ABOVE_TIP = 10;
constexpr Point PADDING{10, 20};

} // namespace

void HUDSpeechBubble::addChildren() {
    setLive(*this, false);
    const auto bubble = addChild(make<ui::SlicedClip>("SpeechBubbleGraphic"));
    const auto label = makeLabel(this, _text, 10);
    label->setFont("Arial Rounded MT Bold");
    label->setAlign(TextAlign::Center);
    ui::fitLabel(*label, WIDEST_TEXT);
    // The component's size is that of the text alone; the bubble reaches beyond it by the padding.
    setSize(label->width(), label->height());
    bubble->setSize(width() + PADDING.x, height() + PADDING.y);
    // The lowest part of the padding is the tip's.
    centreOn(*label, 0, -height() - (PADDING.y + TEXT_ABOVE_TIP) / 2);

    // Shrunk only after the layout, so that everything is measured at full size.
    setScale(0);
    Tweener::main().to(this, POP, {.scale = 1}, {.ease = Ease::linear});
    // The time includes the pop, so shrinking starts 4 seconds after creation.
    utils::Caller::addCall(LIFE, {this, &HUDSpeechBubble::shrink});
}

void HUDSpeechBubble::shrink() {
    Tweener::main().to(this, POP, {.scale = 0},
                       {.ease = Ease::linear, .onComplete = {this, [this] { dispatchEvent(Event(Event::CLOSE)); }}});
}

} // namespace ks::games
