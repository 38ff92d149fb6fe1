/*
 * Wires the title screen's buttons to their actions and keeps its continue button in step with the
 * save. Nearly all buttons go through addControl, which joins a click to an action and, for a
 * button in a column, to that column's sliding panel. The modes are announced as events for the
 * menu's owner, while links open pages directly. Save and login answers come back through
 * handleSaveLoaded and handleLogin, so the screen is usable before they arrive.
 */
#include "classic/game2/menus/MainMenu.h"

#include "classic/game2/DomainAPI.h"
#include "classic/game2/GameContext.h"
#include "classic/game2/Popups.h"
#include "classic/game2/menus/DriftingMap.h"
#include "classic/game2/progress/Saves.h"
#include "classic/game2/utils/SocialNetwork.h"
#include "game/Links.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/online/OnlineService.h"
#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

using Column = MenuLink::Column;

constexpr MenuLink COMMON_LINKS[] = {
    {"playMoreGames_btn", "home", Column::Main, "Play more games on Tarvex"},
    {"kps_btn", "game1", Column::Side, "Play Keepsmash"},
    {"iPhone_btn", "phoneEdition", Column::Side, "Try out the iPhone version for free"},
    {"facebook_btn", "facebookPage"},
    {"twitter_btn", "twitterPage"},
    {"rss_btn", "newsFeed"},
};
constexpr MenuLink PARTNER_LINK{"zento_btn", "partnerArcade"};

/// The panel that slides out from behind a column of buttons.
struct RollOverPanel {
    std::string_view name;
    // belowButton is added to the button's y, and the panel slides from fromX to toX. The main
    // panel moves right, from -65 to 230, and the side panel left, from 700 to 425.
    double belowButton, fromX, toX;
};
constexpr RollOverPanel MAIN_PANEL{"rollOverPanel_mc", -10, -65, 230}, SIDE_PANEL{"rollOverSide_mc", 5, 700, 425};
constexpr Seconds SLIDE = 0.2;

constexpr Point LOGGED_OUT_STATUS{432, 136}, LOGGED_IN_STATUS{432, 27};

const RollOverPanel& panelOf(Column column) {
    return column == Column::Main ? MAIN_PANEL : SIDE_PANEL;
}

} // namespace

MainMenu::MainMenu(const std::shared_ptr<GameContext>& context, std::shared_ptr<Popups> popups,
                   std::shared_ptr<Saves> saves)
    : Screen(context, ShellEdition::of(*context).symbols.menu), popups(std::move(popups)), saves(std::move(saves)) {}

void MainMenu::init() {
    // The continue button is locked before the save is asked for further down, so that the answer
    // has the last word whenever it comes.
    handleSaveLoaded(false);
    addModes();
    for (const auto links : {std::span<const MenuLink>(COMMON_LINKS), ShellEdition::of(context()).menuLinks})
        for (const MenuLink& link : links)
            addLink(link);
    addControl("donate_btn", Column::Side, "Support the developers",
               {this, [this] {
                    popups->showDonatePopup({this, &MainMenu::donate});
                }});
    onClick("resetSaves_btn", {this, &MainMenu::askToReset});
    hideRollOver(Column::Main);
    hideRollOver(Column::Side);

    // The button is part of the symbol in any case, so it is hidden where the arcade is off, and
    // gets its link only where it is on.
    child(PARTNER_LINK.button)->setVisible(DomainAPI::ZENTO_ARCADE);
    if (DomainAPI::ZENTO_ARCADE)
        addLink(PARTNER_LINK);

    saves->loadSave({this, &MainMenu::handleSaveLoaded});
    // Without the online service there is no login to show, and the panel for it stays hidden.
    child("savePanel_mc")->setVisible(context().vzi != nullptr);
    if (context().vzi)
        showLoginStatus(context().vzi->isLoggedIn());
    drift = make<DriftingMap>(shared(&context()), child("map_mc"));
}

// The drift works on this screen's map_mc and the login status calls back into this menu, so both
// end before the screen itself is torn down.
void MainMenu::tearDown() {
    destroyAndReset(drift);
    if (context().vzi)
        context().vzi->hideLoginStatus();
    Screen::tearDown();
}

void MainMenu::addModes() {
    // Continuing and starting anew both announce GOTO_MAP; only the newGame flag tells them apart.
    const auto request = [this](EventType<KPS2Event> type, bool newGame = false) {
        return Callback<>(this, [this, type, newGame] { announce(type, {.newGame = newGame}); });
    };
    // Leaving is not announced like the modes: the edition names an event, and the stage
    // dispatches it to whoever listens there.
    const auto exit = [this] { Stage::current().dispatchEvent(Event(context().edition().exitEvent)); };
    addControl("continue_btn", Column::Main, "Keep on crushin", request(KPS2Event::GOTO_MAP));
    addControl("newGame_btn", Column::Main, "Start a new campaign", request(KPS2Event::GOTO_MAP, true));
    addControl("dadivurAvodoz_btn", Column::Main, "Vizor castles from other players", request(KPS2Event::GOTO_SHARE));
    addControl("dizeroBuilder_btn", Column::Main, "Build and share your own castles", request(KPS2Event::GOTO_EDITOR));
    addControl("exit_btn", Column::Main, "HELLO         Back to Game Select Menu", {this, exit});
    if (context().rules.hasExpansionContent)
        addControl("undead_btn", Column::Main, "Survive against waves of zombies", request(KPS2Event::GOTO_UNDEAD));
}

void MainMenu::addLink(const MenuLink& link) {
    // The lambda keeps the link's name, not the reference to the link, which need not last beyond
    // this call.
    addControl(link.button, link.column, link.rollOverText,
               {this, [this, name = link.link] { game::Links::open(context().library(), name); }});
}

// The roll-over listener keeps rollOverMsg as a view, so its characters must outlive the menu, as
// literals do. A button in Column::None only gets its click.
void MainMenu::addControl(std::string_view button, Column column, std::string_view rollOverMsg,
                          const Callback<>& action) {
    onClick(button, action);
    if (column == Column::None)
        return;
    DisplayObject& control = *child(button);
    const auto onRollOver = [this, &control, column, rollOverMsg] { showRollOver(control, column, rollOverMsg); };
    control.addEventListener(MouseEvent::ROLL_OVER, {this, onRollOver});
    control.addEventListener(MouseEvent::ROLL_OUT, {this, [this, column] { hideRollOver(column); }});
}

// One panel serves a whole column, so text and height are set anew for each button. A main button
// at y 200 puts the panel at y 190, and setting x back to fromX makes the slide start from the
// beginning.
void MainMenu::showRollOver(const DisplayObject& button, Column column, std::string_view text) {
    const RollOverPanel& layout = panelOf(column);
    const auto panel = clip(layout.name);
    panel->setFieldText("label_txt", text);
    panel->setPosition(layout.fromX, button.y() + layout.belowButton);
    panel->setVisible(true);
    context().tweener().to(panel, SLIDE, {.x = layout.toX}, {.ease = Ease::quadOut});
}

void MainMenu::hideRollOver(Column column) {
    const auto panel = clip(panelOf(column).name);
    // A slide still under way would go on moving the hidden panel and could disturb the next one.
    context().tweener().killTweensOf(panel);
    panel->setVisible(false);
}

void MainMenu::handleSaveLoaded(bool hasSave) {
    const auto button = clip("continue_btn");
    button->setMouseEnabled(hasSave);
    child("continueOverlay_mc")->setVisible(!hasSave);
}

void MainMenu::askToReset() {
    popups->showYesNoPopup(
        "Are you sure you want to reset all of your saves?\nThis will clear saved castles and achievements as well.",
        {this, &MainMenu::resetSaves});
}

// If newSave returns false, the button and the loaded save stay as they are. Otherwise the lock
// follows loadSave, the other way round from init: an answer given within that call is overridden,
// and a later one still decides.
void MainMenu::resetSaves() {
    if (!saves->newSave(true))
        return;
    saves->loadSave({this, &MainMenu::handleSaveLoaded}, true);
    handleSaveLoaded(false);
}

void MainMenu::donate() const {
    const Library& library = context().library();
    const auto setting = [&](std::string_view name) {
        // The account and the button code go into a query string, so they are encoded first. The
        // fixed parts below are already written in encoded form.
        return SocialNetwork::encoded(game::Links::address(library, name));
    };
    game::Links::open(library, "donation",
                      fmt::format("?cmd=_donations&business={}&lc=US&item_name=Keepsmash%202&item_number=KPS2"
                                  "&no_note=0&currency_code=USD&bn={}",
                                  setting("donationAccount"), setting("donationButtonCode")));
}

// Needs the online service: init checks for it, and handleLogin is only reached through the status
// shown here.
void MainMenu::showLoginStatus(bool loggedIn) {
    const Point place = loggedIn ? LOGGED_IN_STATUS : LOGGED_OUT_STATUS;
    clip("savePanel_mc")->gotoAndStop(loggedIn ? 2 : 1);
    context().vzi->showLoginStatus(place.x, place.y, {this, &MainMenu::handleLogin}, *this);
}

void MainMenu::handleLogin(const LoginReply& reply) {
    if (!reply.success)
        return;
    showLoginStatus(true);
    // The save asked for in init was read before this login, so it is loaded again.
    saves->loadSave({this, &MainMenu::handleSaveLoaded}, true);
}

} // namespace ks::classic::game2
