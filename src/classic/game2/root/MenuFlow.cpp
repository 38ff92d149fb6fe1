/*
 * Shows the main menu with its music and sends each choice on to the flow that handles it. Which
 * choices are heard depends on the edition: sharing needs hasSharing, and the undead mode needs
 * its flow. The same state also serves for sleep, where the menu is taken down by hand while the
 * state stays MENU, and is put up again on waking without a change of state.
 */
#include "classic/game2/root/MenuFlow.h"

#include "classic/game2/menus/MainMenu.h"
#include "classic/game2/root/Analytics.h"
#include "classic/game2/root/CampaignFlow.h"
#include "classic/game2/root/SharingFlow.h"
#include "classic/game2/root/UndeadFlow.h"
#include "platform/core/Error.h"
#include "platform/online/OnlineService.h"

namespace ks::classic::game2 {
namespace {

constexpr std::string_view MENU_MUSIC = "MainMenuSnd";

} // namespace

MenuFlow::MenuFlow(const RootServices& services, std::shared_ptr<CampaignFlow> campaign,
                   std::shared_ptr<SharingFlow> sharing, std::shared_ptr<UndeadFlow> undead)
    : Flow(services), campaign(std::move(campaign)), sharing(std::move(sharing)), undead(std::move(undead)) {}

void MenuFlow::setUp() {
    Flow::setUp();
    navigator->addState(AppState::MENU, {this, &MenuFlow::startMenu}, {this, &MenuFlow::endMenu});
}

void MenuFlow::gotoSleep() {
    navigator->changeState(AppState::MENU);
    // closeScreen() doesn't run the state's end action, so the music is faded here. The order
    // matches a normal exit: end action first, then the screen.
    endMenu();
    navigator->closeScreen();
}

void MenuFlow::wakeFromSleep() {
    try {
        navigator->closeScreen();
        // Called directly, because the state is still MENU. An Error from building the menu is
        // logged and goes no further.
        startMenu();
    } catch (const Error& error) {
        context->log().error(error.what());
    }
}

void MenuFlow::startMenu() {
    context->sound().loop(MENU_MUSIC);
    const auto menu = navigator->show(make<MainMenu>(context, popups, saves));
    menu->init();
    menu->addEventListener(KPS2Event::GOTO_MAP, {this, &MenuFlow::openCampaign});
    menu->addEventListener(KPS2Event::GOTO_EDITOR, {this, &MenuFlow::openBuilder});
    if (edition.hasSharing)
        menu->addEventListener(KPS2Event::GOTO_SHARE, {this, &MenuFlow::openBrowser});
    if (undead)
        menu->addEventListener(KPS2Event::GOTO_UNDEAD, {undead, &UndeadFlow::enter});
}

void MenuFlow::endMenu() {
    fadeOut(MENU_MUSIC);
    // Without the online service, or without its panel, there is nothing to raise.
    if (const auto panel = context->vzi ? context->vzi->view() : nullptr)
        panel->bringToFront();
}

void MenuFlow::openCampaign(const KPS2Event& event) {
    if (event.params.newGame)
        campaign->newCampaign();
    else
        campaign->continueCampaign();
}

void MenuFlow::openBrowser() {
    navigator->turnPage();
    Analytics::customMetric("Dadivu'r Avodoz");
    sharing->openBrowser();
}

void MenuFlow::openBuilder() {
    Analytics::customMetric("Dizero Builder");
    // Clears the current castle on the way, so the editor starts with an empty name and code.
    navigator->leaveFor(AppState::EDITOR);
}

} // namespace ks::classic::game2
