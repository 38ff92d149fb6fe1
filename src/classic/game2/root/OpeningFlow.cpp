/*
 * Takes the player from the loading screen, through a pause or the logos, to the menu. The logos
 * form a chain, PEMBY_LOGO to BRISKO_LOGO to MENU, and at the end of each the sharing flow may
 * step in with a castle from a share link. The pause goes to the menu directly.
 */
#include "classic/game2/root/OpeningFlow.h"

#include "classic/game2/menus/Logos.h"
#include "classic/game2/menus/PreloaderKPS2BZ.h"
#include "classic/game2/root/Analytics.h"
#include "classic/game2/root/SharingFlow.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "game/QVLogo.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr Millis PAUSE_BEFORE_MENU = 100;

} // namespace

OpeningFlow::OpeningFlow(const RootServices& services, std::shared_ptr<SharingFlow> sharing, const Callback<>& onLoaded)
    : Flow(services), sharing(std::move(sharing)), onLoaded(onLoaded) {}

void OpeningFlow::setUp() {
    Flow::setUp();
    const auto developer = [this] { showLogo(make<game::QVLogo>(context->library()), AppState::BRISKO_LOGO); };
    const auto studio = [this] { showLogo(make<BriskoLogo>(*context), AppState::MENU); };
    navigator->addState(AppState::PRELOADER, {this, &OpeningFlow::startPreloader}, &Analytics::play);
    // This state shows no logo, only the short pause.
    navigator->addState(AppState::TARVEX_LOGO, {this, &OpeningFlow::startPause});
    navigator->addState(AppState::PEMBY_LOGO, {this, developer});
    navigator->addState(AppState::BRISKO_LOGO, {this, studio});
}

void OpeningFlow::startPreloader() {
    const auto preloader = navigator->show(make<PreloaderKPS2BZ>(context->library()));
    const bool debugging = context->log().isDebugPermitted();
    preloader->setFieldText("version_txt", fmt::format("VERSION {} {}", edition.version, debugging ? " debug" : ""));
    // The preloader gets the callback to run once loading is done; this flow doesn't change the
    // state itself.
    preloader->init(onLoaded);
    // The pack has been read whole by now, and its castle list is taken in before the first frame.
    preloader->addEventListener(Event::ENTER_FRAME, {preloader, [bar = preloader.get()] { bar->update(1, 1); }});
}

void OpeningFlow::startPause() {
    const auto proceed = [this] {
        // The timeout belongs to the flow, not to the state, so it may fire after the player has
        // moved on. Without the check it would pull them back to the menu.
        if (navigator->state() == AppState::TARVEX_LOGO)
            navigator->changeState(AppState::MENU);
    };
    Runtime::current().setTimeout(PAUSE_BEFORE_MENU, {this, proceed});
}

void OpeningFlow::showLogo(const std::shared_ptr<game::LogoClip>& logo, std::string_view nextState) {
    logo->setPosition(KPS2Globals::screenArea.centre());
    // If a shared castle has arrived, its level opens here and the remaining logos are skipped;
    // otherwise the chain goes on to nextState.
    logo->init({this, [this, nextState] { sharing->checkForShareURLData(nextState); }});
    navigator->show(logo);
}

} // namespace ks::classic::game2
