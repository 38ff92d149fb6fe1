/*
 * Holds the building blocks that the HUD's panels are put together from: labels, clips, buttons,
 * tooltips, centring and two tweened effects. The helpers are free functions that work on whatever
 * object they are given, and those that make something attach it to its parent and return it. Both
 * effects set their starting state at once and leave the rest to the shared Tweener, which runs
 * the given callback at the end.
 */
#include "games/hud/panels/HudPanel.h"

#include "common/Global.h"
#include "platform/core/Numbers.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tweener.h"

namespace ks::games {

using common::Global;

namespace {

constexpr Rgb PANEL_TEXT = 0x212121;
constexpr GlowFilter TEXT_OUTLINE{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 10, .quality = 2};

} // namespace

std::shared_ptr<Label> makeLabel(DisplayObjectContainer* parent, std::string_view text, double size) {
    auto label = make<Label>(parent, 0, 0, std::string(text));
    label->setFormat({.size = size, .color = PANEL_TEXT, .bold = true});
    return label;
}

std::shared_ptr<Label> makeOutlinedLabel(DisplayObjectContainer* parent, double size) {
    auto label = makeLabel(parent, {}, size);
    label->setTextColor(0xFFFFFF);
    label->setFilters({TEXT_OUTLINE});
    return label;
}

// Scales the font by the ratio of the widths. A label of size 25 that is 500 wide, with room for
// 380, gets size 19. The size never drops below 1, and a label that fits is left alone.
void shrinkToWidth(Label& label, double maxWidth) {
    if (label.width() > maxWidth)
        label.setFontSize(std::max(1.0, label.format().size * maxWidth / label.width()));
}

std::shared_ptr<MovieClip> addClip(DisplayObjectContainer& parent, std::string_view symbol, Point position) {
    auto clip = parent.addChild(Library::main().createClip(symbol));
    clip->setPosition(position);
    return clip;
}

std::shared_ptr<MovieClip> addButton(DisplayObjectContainer& parent, std::string_view symbol, std::string name,
                                     const Callback<>& onClick) {
    auto button = addClip(parent, symbol);
    button->setName(std::move(name));
    button->setButtonMode(true);
    button->addEventListener(MouseEvent::CLICK, onClick);
    return button;
}

// The listener holds the target by reference and its own copy of the text, so a later change to
// the caller's string has no effect.
void addToolTip(DisplayObject& target, std::string text, bool above) {
    target.addEventListener(MouseEvent::ROLL_OVER, {&target, [&target, text = std::move(text), above] {
                                                        Global::showToolTip(text, target, above);
                                                    }});
    target.addEventListener(MouseEvent::ROLL_OUT, &Global::unshowToolTip);
}

// Both flags are needed: the first covers the object itself, the second what is inside it.
void setLive(DisplayObjectContainer& object, bool live) {
    object.setMouseEnabled(live);
    object.setMouseChildren(live);
}

// Uses the width at the moment of the call, so text, font size and scale must be set before.
// Rounding puts the object on whole coordinates: a width of 75 about a middle of 100 gives 62.5,
// hence 63.
void centreOn(DisplayObject& object, double middleX, double top) {
    object.setPosition(roundHalfUp(middleX - object.width() / 2), roundHalfUp(top));
}

void centreOnStage(DisplayObject& object) {
    centreOn(object, Global::WIDTH() / 2, (Global::HEIGHT() - object.height()) / 2);
}

// The alpha is cleared before the object becomes visible, so it stays unseen through the delay.
void fadeIn(DisplayObject& object, Seconds time, const Callback<>& onShown, Seconds delay) {
    object.setAlpha(0);
    object.setVisible(true);
    Tweener::main().to(&object, time, {.alpha = 1}, {.delay = delay, .ease = Ease::linear, .onComplete = onShown});
}

void runFrames(MovieClip& clip, Seconds time, const Callback<>& onEnd) {
    clip.gotoAndStop(1);
    clip.setVisible(true);
    Tweener::main().to(&clip, time, {.frame = clip.totalFrames()}, {.ease = Ease::linear, .onComplete = onEnd});
}

// Reads the panel's width, so a panel must set its size before it adds a back.
std::shared_ptr<ui::DialogBack> HudPanel::addBack(std::string_view symbol) {
    auto back = addChild(make<ui::DialogBack>(symbol));
    centreOn(*back, width() / 2, 0);
    return back;
}

} // namespace ks::games
