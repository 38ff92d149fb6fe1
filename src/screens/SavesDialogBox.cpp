/*
 * Builds one of two dialogs on the same back, depending on whether the game has a main edition: a
 * chooser of two editions, or a column of local slots beside an online side. The parts are made
 * first, `show` opens the back, and the slots are read once it is open. The online side shows the
 * game's description while nobody is logged in, and otherwise the user's badge with either the
 * online slots or a failure and a button to try again. The columns report through callbacks, which
 * this turns into events for the menu.
 */
#include "screens/SavesDialogBox.h"

#include "common/Global.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "game/GameEvent.h"
#include "platform/library/Library.h"
#include "platform/online/OnlineService.h"
#include "platform/widgets/ImageLoader.h"
#include "platform/widgets/Label.h"
#include "screens/GameChoice.h"
#include "screens/MenuHost.h"
#include "screens/SlotColumn.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::screens {
namespace {

using common::Global;
using game::GameEvent;

// In the coordinates of the back's holder.
constexpr Point CLOSE_TOP_RIGHT{635, 5};
constexpr Point GAME_PANEL{200, 115};
constexpr Point TITLE_TOP_CENTRE{480, 40};
// The line between the badge and the online slots, which keep half a gap from it on either side:
// the badge ends at 190 and the slots start at 200, level with the game panel.
constexpr double ONLINE_LINE = 195;
constexpr double GAP = 10;
constexpr double HEADING_SIZE = 25;
constexpr double AVATAR_SIZE = 35;

bool isLoggedIn() {
    return Global::vzi() && Global::vzi()->isLoggedIn();
}

// Reads the width as it is now, so the object must have its final size. At 480, a width of 170
// gives a left edge of 395.
void centreOn(DisplayObject& object, double x, double top) {
    object.setPosition(x - object.width() / 2, top);
}

} // namespace

void SavesDialogBox::addChildren() {
    setSize(700, 500);
    // Made without a parent, so nothing is seen until `show` adds it.
    back = make<ui::DialogBack>("DialogBack650x450");
    back->setPosition((width() - back->width()) / 2, (height() - back->height()) / 2);
    closeButton = back->holder().addChild(Library::main().createClip("CloseBtn"));
    closeButton->setName("close_btn");
    closeButton->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(GameEvent(GameEvent::EXIT)); }});
    // Must come before the game panel, whose set-up switches the online parts and needs them to
    // exist.
    if (!game.mainGame)
        addSlots();
    addGamePanel();
}

void SavesDialogBox::addSlots() {
    MovieClip& holder = back->holder();
    title = make<Label>(&holder, 0, 0, "SELECT SAVE SLOT");
    title->setFontSize(HEADING_SIZE);
    localSlots = addColumn(false);
    onlineSlots = addColumn(true);
    onlineSlots->onLoaded = {this, &SavesDialogBox::showOnlineSlots};

    loginBadge = holder.addChild(Library::main().createClip("SaveLoginBtn"));
    loginBadge->addEventListener(MouseEvent::CLICK, {this, [this] { dispatchEvent(GameEvent(GameEvent::LOGIN)); }});
    avatar = make<ImageLoader>(loginBadge->clip("icon_mc").get());
    avatar->setSize(AVATAR_SIZE, AVATAR_SIZE);

    failure = make<Label>(&holder, 0, 0, "Failed to load\nONLINE SAVES");
    failure->setFontSize(HEADING_SIZE);
    failure->setAlign(TextAlign::Center);
    tryAgain = holder.addChild(make<MovieClip>("TryAgainBtn"));
    tryAgain->setName("tryAgain_btn");
    tryAgain->addEventListener(MouseEvent::CLICK, {this, [this] {
                                                       // The user may have logged out since the failure,
                                                       // and `onLogin` reads the user's data.
                                                       if (isLoggedIn())
                                                           onLogin();
                                                   }});
}

std::shared_ptr<SlotColumn> SavesDialogBox::addColumn(bool online) {
    const auto column =
        make<SlotColumn>(&back->holder(), online ? SlotColumn::Place::Online : SlotColumn::Place::Local);
    column->setName(online ? "online" : "local");
    // The whole dialog makes way for the question about deleting, and returns with the answer.
    column->onAsking = {this, [this](bool asking) { setVisible(!asking); }};
    column->onOpened = {this, [this] {
                            // Both columns stop, because a reading that came later would reset
                            // `Global` and close the slot that was just opened.
                            stopReading();
                            dispatchEvent(GameEvent(GameEvent::COMPLETE));
                        }};
    return column;
}

void SavesDialogBox::addGamePanel() {
    gamePanel = back->holder().addChild(make<MovieClip>("LOGO_IN"));
    gamePanel->clip("LOGO")->gotoAndStop(game.key);
    gamePanel->setFieldText("DESC", game.description);
    const auto chooser = gamePanel->clip("VINTARA");
    chooser->setVisible(game.mainGame != nullptr);
    // Without editions the panel is a plain description, shown until somebody logs in.
    if (!game.mainGame)
        return showOnlineSide(false);

    const auto offer = [&](const char* name, const char* label, const classic::ModuleEdition* edition) {
        const auto button = chooser->clip(name);
        button->setButtonMode(true);
        button->setFieldText("label_txt", label);
        // The frame's label is the key, with "BZ" added for an expansion: "KPS1" and "KPS1BZ".
        button->clip("BG")->gotoAndStop(std::string(game.key) + (edition->isExpansion ? "BZ" : ""));
        button->addEventListener(MouseEvent::CLICK, {this, [this, edition] { host.loadVintaraGame(edition->path); }});
    };
    offer("btn_1", "MAIN GAME", game.mainGame);
    // A game with a main edition must have an expansion too, since the pointer is used unchecked.
    offer("btn_2", "BONANZO", game.expansion);
}

bool SavesDialogBox::holdsSlots() const {
    return !game.mainGame;
}

void SavesDialogBox::show() {
    addChild(back)->openAudibly({this, &SavesDialogBox::loadSlots});
}

void SavesDialogBox::unshow(const Callback<>& onDone) {
    // A reading still due must not start while the dialog closes, and the mouse is shut off so
    // that no click lands during the fade.
    stopReading();
    setMouseChildren(false);
    setMouseEnabled(false);
    back->closeAudibly(onDone);
}

void SavesDialogBox::loadSlots() {
    // A classic game has no columns and nothing to load.
    if (!localSlots)
        return;
    localSlots->load();
    if (isLoggedIn())
        onLogin();
}

void SavesDialogBox::stopReading() {
    for (const auto& column : {localSlots, onlineSlots})
        if (column)
            column->stopReading();
}

void SavesDialogBox::onLogin() {
    if (!onlineSlots)
        return;
    // Comes before the loading, which can report a failure at once; the other way round, this
    // would hide the failure again.
    showOnlineSide(true);
    const OnlineUser user = Global::vzi()->getUserData();
    loginBadge->setFieldText("name_txt", user.username);
    avatar->load(user.avatar_url);
    onlineSlots->load();
}

void SavesDialogBox::onLogout() {
    // The device is unloaded even when a classic game's dialog is up, which has no online side to
    // switch.
    if (const auto& device = Global::cloudStorage(); device && device->isLoaded())
        device->unload();
    if (onlineSlots)
        showOnlineSide(false);
}

/// The online side takes the place of the game's description.
void SavesDialogBox::showOnlineSide(bool shown) {
    // Clears an earlier failure first; the next line then hides the column as well if the side is
    // not shown.
    showOnlineSlots(true);
    onlineSlots->setVisible(shown);
    loginBadge->setVisible(shown);
    gamePanel->setVisible(!shown);
}

// The column and the failure with its button share one place, so exactly one of the two is visible
// after this.
void SavesDialogBox::showOnlineSlots(bool loaded) {
    onlineSlots->setVisible(loaded);
    failure->setVisible(!loaded);
    tryAgain->setVisible(!loaded);
}

void SavesDialogBox::draw() {
    // Fixes the right edge: a button 30 wide starts at 605.
    closeButton->setPosition(CLOSE_TOP_RIGHT - Point{closeButton->width(), 0});
    gamePanel->setPosition(GAME_PANEL);
    if (localSlots)
        layOutSlots();
}

void SavesDialogBox::layOutSlots() {
    // The columns are laid out first, because the centring below uses their widths.
    localSlots->draw();
    onlineSlots->draw();
    centreOn(*title, TITLE_TOP_CENTRE.x, TITLE_TOP_CENTRE.y);
    // A title 30 high puts the top of both columns at 80.
    const double top = title->y() + title->height() + GAP;
    centreOn(*localSlots, TITLE_TOP_CENTRE.x, top);

    loginBadge->setPosition(ONLINE_LINE - GAP / 2 - loginBadge->width(), top);
    onlineSlots->setPosition(ONLINE_LINE + GAP / 2, top);
    // The failure and its button are centred on the column they stand in for: one 170 wide has its
    // middle at 285.
    const double onlineCentre = onlineSlots->x() + onlineSlots->width() / 2;
    centreOn(*failure, onlineCentre, top);
    centreOn(*tryAgain, onlineCentre, top + failure->height() + GAP);
}

} // namespace ks::screens
