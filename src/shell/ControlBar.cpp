#include "shell/ControlBar.h"

#include "common/Global.h"
#include "common/Settings.h"
#include "game/GameSettings.h"
#include "platform/host/Host.h"
#include "platform/tween/Tweener.h"
#include "shell/Quality.h"

namespace ks::shell {
namespace {

using common::Global;
using game::GameSettings;

constexpr Seconds FADE_IN_DELAY = 0.4;
constexpr Seconds FADE_IN = 0.8;
constexpr int EXIT_FACE = 1;
constexpr int BACK_FACE = 2;
constexpr double DIMMED = 0.5;
constexpr double QUARTER_TURN = 90;
constexpr const char* BUTTONS[] = {"BTN_EXIT", "BTN_FS", "BTN_MUTE", "BTN_Q"};

void quit() {
    Host::current().quit();
}

} // namespace

ControlBar::ControlBar(Quality& quality, Callback<> onQualityChosen)
    : MovieClip("GLOBALCONTROL"), quality(quality), onQualityChosen(std::move(onQualityChosen)) {}

void ControlBar::setUp() {
    MovieClip::setUp();
    setAlpha(0);
    Tweener::main().to(this, FADE_IN, {.alpha = 1}, {.delay = FADE_IN_DELAY});

    onClick("BTN_EXIT", {this, &ControlBar::pressBackKey});
    onClick("BTN_FS", {this, &ControlBar::toggleWindow});
    onClick("BTN_MUTE", {this, &ControlBar::toggleMute});
    onClick("BTN_Q", {this, &ControlBar::chooseQuality});
    onClick("EXITGAME.resume", {this, [this] { exitDialog->removeFromParent(); }});
    onClick("EXITGAME.exit", &quit);
    // The settings dialog can mute the sound too.
    Global::settingsSaved().add({this, &ControlBar::showMute});

    exitDialog = clip("EXITGAME");
    exitDialog->removeFromParent();
    // Once round the cycle, showing each level on the way, back to the one stored: nothing that the player chose, so
    // nothing reaches the disk.
    for (int level = 0; level < Quality::CYCLE_LENGTH; ++level)
        qualityGlobalFunction(false);
}

void ControlBar::onClick(std::string_view button, const Callback<MouseEvent&>& handler) {
    clip(button)->addEventListener(MouseEvent::CLICK, handler);
}

void ControlBar::refresh(bool atTitle) {
    Stage::current().addChild(shared(this));
    stage()->setQuality(quality.level().whenRefreshed);
    gotoAndStop(GameSettings::isMobile() ? "MOBILE" : "PC");
    // A new frame may pose the buttons afresh.
    pose();
    showMute();

    // An iOS application offers no way out.
    const bool unusable = atTitle && GameSettings::isMobileIOS();
    const auto back = clip("BTN_EXIT");
    back->gotoAndStop(atTitle && !unusable ? EXIT_FACE : BACK_FACE);
    back->setAlpha(unusable ? DIMMED : 1);
}

void ControlBar::lieAt(std::optional<Point> rightEnd) {
    lyingEnd = rightEnd;
    pose();
}

void ControlBar::pose() {
    const double turn = lyingEnd ? QUARTER_TURN : 0;
    setRotation(turn);
    for (const char* button : BUTTONS)
        clip(button)->setRotation(-turn);
    setPosition(0, 0);
    if (lyingEnd) {
        // The strip behind the buttons, since the exit dialog covers the whole stage while it is open.
        const Rectangle bounds = clip("BG")->getBounds(parent());
        setPosition(*lyingEnd - Point{bounds.right(), bounds.centre().y});
    }
}

void ControlBar::askToExit() {
    if (exitDialog->parent()) {
        quit();
        return;
    }
    // Above whatever was opened since the bar was last raised, the settings say, so that the question is seen and
    // answered first: a second press of the back key quits.
    Stage::current().addChild(shared(this));
    addChildAt(exitDialog, 0);
}

void ControlBar::pressBackKey() {
    if (clip("BTN_EXIT")->alpha() >= 1)
        stage()->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, Key::BACK, {}, Key::BACK));
}

void ControlBar::toggleWindow() {
    if (GameSettings::isMobile())
        return;
    maximized = !maximized;
    if (maximized)
        Host::current().maximize();
    else
        Host::current().restore();
}

void ControlBar::toggleMute(MouseEvent& click) {
    Global::settings().setDisableSound(!Global::settings().disableSound());
    showMute();
    Global::saveSettings();
    click.stopImmediatePropagation();
}

void ControlBar::chooseQuality(MouseEvent& click) {
    qualityGlobalFunction(true);
    click.stopImmediatePropagation();
}

void ControlBar::qualityGlobalFunction(bool notify) {
    quality.step(notify);
    showQuality();
    if (notify)
        onQualityChosen();
}

void ControlBar::showQuality() {
    clip("BTN_Q")->gotoAndStop(quality.level().name);
    Stage::current().setQuality(quality.level().whenChosen);
}

void ControlBar::showMute() {
    clip("BTN_MUTE")->gotoAndStop(Global::settings().disableSound() ? "OFF" : "ON");
}

} // namespace ks::shell
