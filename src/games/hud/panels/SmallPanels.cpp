/*
 * Builds and opens three small panels: a looping lesson, the notice of a lost level and the pause
 * menu. Each lays itself out in addChildren, setting its width first because the back is centred
 * on it. Opening comes later and relies on the children made there. The lesson and the lost level
 * fade in buttons that lie outside the back, while the menu's buttons sit in the back's holder.
 */
#include "games/hud/panels/SmallPanels.h"

#include "common/Global.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace ks::games {

namespace {

constexpr Point CARD_SIZE{530, 310};
constexpr Point LESSON_CENTRE{245, 145};
constexpr Seconds BUTTON_FADE = 0.1;

constexpr double LOSE_WIDTH = 330;
constexpr double LOSE_BACK_HEIGHT = 120;
constexpr Rgb FAILURE_RED = 0x990000;
constexpr Seconds LOSE_OPENING = 0.3;

constexpr double MENU_WIDTH = 230;
constexpr double MARGIN = 15;
constexpr double BUTTON_SPACING = 8;

} // namespace

void HUDTutorialPanel::addChildren() {
    setSize(CARD_SIZE.x, CARD_SIZE.y);
    _back = addBack("BlueDialogBack500x300");
    // Without the symbol the clip stays null, which loopLesson checks for.
    if (Library::main().hasSymbol(_graphicClass)) {
        _anim = addClip(_back->holder(), _graphicClass, LESSON_CENTRE);
        _anim->setName(_graphicClass);
        _anim->gotoAndStop(1);
    }
    _continueBtn = addButton(*this, "WinContinueBtn", "continue_btn", _onContinue);
    // The button hangs 10 below the card, outside the panel's set height.
    centreOn(*_continueBtn, width() / 2, height() + 10);
    _continueBtn->setVisible(false);
}

void HUDTutorialPanel::startAnimation() {
    // The lesson waits on its first frame until the card is open, and the button starts to fade in
    // at the same moment.
    _back->openAudibly({this, [this] {
                            fadeIn(*_continueBtn, BUTTON_FADE);
                            loopLesson();
                        }});
}

// Each run ends by calling this again, so the lesson repeats without a counter. The time comes
// from the clip's length: 60 frames at 30 a second take 2 seconds. The lower limit of 1 prevents a
// division by zero.
void HUDTutorialPanel::loopLesson() {
    const double frameRate = std::max(1, common::Global::frameRate());
    if (_anim)
        runFrames(*_anim, _anim->totalFrames() / frameRate, {this, &HUDTutorialPanel::loopLesson});
}

void HUDLosePanel::addChildren() {
    setWidth(LOSE_WIDTH);
    _back = addBack("DialogBack300x200");
    _back->setHeight(LOSE_BACK_HEIGHT);

    const auto title = makeLabel(&_back->holder(), "Siege Failed", 40);
    title->setTextColor(FAILURE_RED);
    centreOn(*title, _back->width() / 2, 8);
    centreOn(*makeLabel(&_back->holder(), "No More Projectiles", 20), _back->width() / 2, title->y() + title->height());

    _retryBtn = addButton(*this, "WinRetryBtn", "retry_btn", _onRetry);
    _exitBtn = addButton(*this, "ExitBtn", "exit_btn", _onExit);
    // The buttons are centred on the quarter points, 82.5 and 247.5 of 330, with their tops at
    // 135.
    centreOn(*_retryBtn, width() * 0.25, LOSE_BACK_HEIGHT + MARGIN);
    centreOn(*_exitBtn, width() * 0.75, LOSE_BACK_HEIGHT + MARGIN);
    setHeight(_retryBtn->y() + _retryBtn->height());
}

void HUDLosePanel::startAnimation() {
    _back->open({}, LOSE_OPENING);
    fadeIn(*_retryBtn, LOSE_OPENING);
    fadeIn(*_exitBtn, LOSE_OPENING);
}

void HUDMenuPanel::addChildren() {
    setWidth(MENU_WIDTH);
    _back = addBack("DialogBack200x200");
    MovieClip& holder = _back->holder();
    addButton(holder, "OptionsBtn", "options_btn", _onOptions)->setVisible(false);

    double top = MARGIN;
    for (const auto& button :
         {addButton(holder, "ResumeBtn", "resume_btn", _onResume), addButton(holder, "ExitBtn", "exit_btn", _onExit)}) {
        // The middle is measured in the back, but the button lives in the holder, so the holder's
        // offset is taken off.
        centreOn(*button, _back->width() / 2 - holder.x(), top);
        top += button->height() + BUTTON_SPACING;
    }
    // The height follows from the buttons. Two that are 40 high bring the top from 15 to 111, and
    // the margin makes it 126. The back is then fitted to that.
    setHeight(top + MARGIN);
    _back->setHeight(height());
}

} // namespace ks::games
