/*
 * Shows what can come before the menu and then moves on to it. The publisher's clip is timed by
 * its own frame numbers, while the logo is given a callback that changes the state.
 */
#include "shell/states/IntroStates.h"

#include "game/QVLogo.h"
#include "platform/display/Stage.h"
#include "shell/GameBorder.h"
#include "shell/Main.h"

namespace ks::shell {
namespace {

constexpr int GATE_CLOSES_FRAME = 180;
constexpr int INTRO_ENDS_FRAME = 210;
constexpr Point STAGE_CENTRE{Stage::WIDTH / 2, Stage::HEIGHT / 2};

} // namespace

// This state shows no screen, so the base's `complete`, which destroys one, is not called.
void PreloaderState::complete() {
    Main::loadGameData();
}

void PublisherIntroState::start() {
    show(make<MovieClip>("KPS_TARVEX_INTRO"))->setPosition(STAGE_CENTRE);
    screen->addEventListener(Event::ENTER_FRAME, {this, &PublisherIntroState::followFrames});
}

void PublisherIntroState::followFrames(Event& event) {
    const int frame = event.targetAs<MovieClip>()->currentFrame();
    // The gate has 30 frames, from 180 to 210, before the menu is asked for.
    if (frame == GATE_CLOSES_FRAME)
        shell.border().closeGate();
    if (frame == INTRO_ENDS_FRAME)
        flow.changeTo(ScreenKey::MENU);
}

void DeveloperLogoState::start() {
    const auto logo = make<game::QVLogo>();
    logo->init({this, [this] { flow.changeTo(ScreenKey::MENU); }});
    show(logo)->setPosition(STAGE_CENTRE);
}

} // namespace ks::shell
