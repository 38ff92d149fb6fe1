/*
 * Draws a count on a library clip, or the clip's infinity sign in place of the text. The
 * constructor and setValue() only store the number; draw() sets the text, then derives the badge's
 * width from it and stretches the back to match.
 */
#include "ui/NumberBubble.h"

#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Label.h"
#include "ui/clips/ShellClipScripts.h"

namespace ks::ui {
namespace {

constexpr double DIAMETER = 18.5;
constexpr int LARGEST_IN_ROUND_BADGE = 8;
constexpr double PADDING = 5;

} // namespace

void NumberBubble::addChildren() {
    setSize(DIAMETER, DIAMETER);
    setCacheAsBitmap(true);
    bindClipScripts();
    _bubble = addChild(Library::main().createClip("HudNumberBubble"));
    _label = make<Label>(this);
    _label->setFont("Arial Rounded MT Bold");
    _label->setFontSize(15);
    _label->setTextColor(0xFFFFFF);
}

void NumberBubble::setValue(int value) {
    _value = value;
    invalidate();
}

void NumberBubble::draw() {
    const bool infinite = _value == INFINITE_COUNT;
    _bubble->child("infinity_mc")->setVisible(infinite);
    _label->setVisible(!infinite);
    _label->setText(infinite ? " " : std::to_string(_value));

    // Counts from 0 to 8 and the infinity sign keep the width of 18.5. From 9 up, and below 0, the
    // badge is as wide as its text plus 5, so the text has to be set before this.
    const bool round = infinite || (_value >= 0 && _value <= LARGEST_IN_ROUND_BADGE);
    setWidth(round ? DIAMETER : _label->width() + PADDING);
    // A little left of and above the centre.
    _label->setPosition(width() / 2 - _label->width() / 2 - 1, -2);
    _bubble->child("back_mc")->setWidth(width());
}

} // namespace ks::ui
