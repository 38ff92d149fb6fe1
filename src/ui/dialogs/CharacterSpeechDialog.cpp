/*
 * Lays out and animates a speaking character, a bubble that fits its text, and a hint to continue.
 * The parts are built hidden, draw sets the pose and measures the text, and show runs draw first
 * so that the entrance starts with the bubble at its right size. Resizing the bubble leaves its
 * scale alone, so a draw during the entrance does not upset the growing.
 */
#include "ui/dialogs/CharacterSpeechDialog.h"

#include "game/GameSettings.h"
#include "platform/core/Time.h"
#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/Label.h"
#include "ui/LabelFitting.h"
#include "ui/clips/CaptionPlate.h"
#include "ui/clips/SlicedClip.h"

namespace ks::ui {
namespace {

constexpr Point DECLARED_SIZE{725, 240};
constexpr Point HINT_POSITION{60, 240};
/// The bubble's lower left corner.
constexpr Point BUBBLE_POSITION{180, 220};
constexpr double TAIL_WIDTH = 90;
constexpr double PADDING = 10;
constexpr double MAX_TEXT_WIDTH = 450;
constexpr Seconds ENTRANCE_TIME = 0.6;
constexpr Point HINT_MARGIN{6, 0};

// Visible at once but fully transparent, so the label stays unseen through the delay.
void fadeIn(Label& label, Seconds delay, Seconds duration) {
    label.setAlpha(0);
    label.setVisible(true);
    Tweener::main().to(&label, duration, {.alpha = 1}, {.delay = delay, .ease = Ease::linear});
}

} // namespace

void CharacterSpeechDialog::init() {
    setSize(DECLARED_SIZE.x, DECLARED_SIZE.y);
    Component::init();
}

void CharacterSpeechDialog::addChildren() {
    _character = addChild(Library::main().createClip("CharacterOverlayGraphic"));
    _character->stop();
    _bubble = addChild(make<SlicedClip>("CharacterSpeechBubbleGraphic"));
    _bubble->setPosition(BUBBLE_POSITION);

    _label = make<Label>(this, 0, 0, "...");
    _label->setTextColor(0x212121);
    _label->setFontSize(25);

    _hint = make<Label>(this, HINT_POSITION.x, HINT_POSITION.y,
                        game::GameSettings::isMobile() ? "tap to continue" : "click to continue");
    _hint->setName("hint");
    _hint->setTextColor(0xFFFFFF);
    _hint->setFontSize(15);
    _hint->setFilters({DropShadowFilter{.distance = 2, .blurX = 1, .blurY = 1}});
    // The hint stands on whatever lies behind the dialog, which may be a busy level.
    underlay(_hint, HINT_MARGIN);

    // Kept after all the parts are added, so that none appears before show.
    for (const auto& part : children())
        part->setVisible(false);
}

void CharacterSpeechDialog::draw() {
    // An empty frame label leaves the pose alone, and so does one that is already showing.
    if (const auto king = _character->clip("character_mc"); !_frameLabel.empty() && king->currentLabel() != _frameLabel)
        king->gotoAndStop(_frameLabel);
    _label->setText(text);
    fitLabel(*_label, MAX_TEXT_WIDTH);
    _label->setPosition(BUBBLE_POSITION + Point{TAIL_WIDTH, -_label->height() - PADDING});
    // A label of 100 by 30 lies at (270, 180) in a bubble of 200 by 50. The bubble reaches from
    // 170 to 220, which leaves the padding of 10 above, below and to the right of the text.
    _bubble->setSize(TAIL_WIDTH + _label->width() + PADDING, _label->height() + 2 * PADDING);
}

void CharacterSpeechDialog::show() {
    draw();
    Tweener& tweener = Tweener::main();
    _character->gotoAndStop(1);
    _character->setVisible(true);
    tweener.to(_character, ENTRANCE_TIME, {.frame = _character->totalFrames()}, {.ease = Ease::linear});
    // The bubble grows from its lower left corner, where its position is set. The text fades in
    // early, between 0.2 and 0.3 seconds, and the hint only after the entrance is over.
    _bubble->setScale(0);
    _bubble->setVisible(true);
    tweener.to(_bubble, ENTRANCE_TIME, {.scale = 1}, {.ease = Ease::elasticOut});
    fadeIn(*_label, 0.2, 0.1);
    fadeIn(*_hint, 1, 0.2);
}

} // namespace ks::ui
