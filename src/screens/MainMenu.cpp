/*
 * Runs the title screen: one graphic holds the named buttons, and a click on them opens the save
 * slots or editions of a game, the credits or the settings. Whatever opens hides the title's
 * buttons first, and `restore` brings them back with the logo growing anew. The slots dialog
 * reports by events, which end in `GameEvent::PLAY` when a slot is open or in the dialog's
 * closing. Notices are tracked by their ids, so that the buttons wait for the last of them.
 */
#include "screens/MainMenu.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "game/GameEvent.h"
#include "game/GameSettings.h"
#include "math/MathEx.h"
#include "platform/online/OnlineReplies.h"
#include "platform/tween/Tweener.h"
#include "screens/GameChoice.h"
#include "screens/MenuHost.h"
#include "screens/PanoramicBackground.h"
#include "screens/SavesDialogBox.h"
#include "ui/dialogs/Centring.h"
#include "ui/dialogs/CreditsDialogBox.h"

namespace ks::screens {
namespace {

using common::Global;
using game::GameEvent;

// Holds the logo back only when the menu first appears; later it grows at once.
constexpr Seconds LOGO_DELAY = 1;
constexpr Seconds LOGO_GROWTH = 0.5;
constexpr int COLLECTION_CREDITS_PAGE = 2;

} // namespace

void MainMenu::init() {
    graphic = addChild(make<MovieClip>("MainMenuGraphic"));
    // The listener keeps a reference to the table's entry, which is static and so outlives the
    // menu.
    for (const GameChoice& game : GAME_CHOICES)
        addButton(game.button, {this, [this, &game] { showSaves(game); }});
    addButton("medals", {this, [this](MouseEvent& click) { host.showMedalsMobile(click.targetAs<DisplayObject>()); }});
    addButton("credits_mc", {this, &MainMenu::showCredits}, "VINTARA COLLECTION CREDITS");
    addButton("settings_mc", {this, &MainMenu::showSettings}, "SETTINGS");
    graphic->clip("medals")->setVisible(game::GameSettings::isMobile());
    graphic->clip("tarvex_mc")->setButtonMode(true);

    const auto backdrop = graphic->clip("background_mc");
    // Frames count from 1, so the range starts there and not at 0.
    backdrop->gotoAndStop(math::MathEx::randRangeInt(1, backdrop->totalFrames()));
    growLogo(LOGO_DELAY);
    panorama = make<PanoramicBackground>(PanoramicBackground::randomLandscape(), host);
    // One place above the backdrop keeps the landscape behind the buttons and the logo.
    graphic->addChildAt(panorama, graphic->getChildIndex(backdrop) + 1);
}

void MainMenu::showNotice(std::string_view text) {
    // The slots tell of their own damage once their dialog has opened, which outlasts the fade of this.
    notices.push_back(Global::showOk(text, {this, [this] {
                                                if (!hasNotice())
                                                    showControls();
                                            }}));
    setControlsVisible(false);
}

// The pointer stays set while the dialog fades out, so the closing flag has to be asked as well.
bool MainMenu::showsSlots() const {
    return savesDialog && !savesClosing && savesDialog->holdsSlots();
}

// Drops the messages that are no longer pending before it answers. With two notices up, the answer
// to the first leaves one pending and the buttons hidden; the answer to the second brings them
// back.
bool MainMenu::hasNotice() {
    std::erase_if(notices, [](Global::MessageId id) { return !Global::isMessagePending(id); });
    return !notices.empty();
}

void MainMenu::tearDown() {
    Global::onResize() = {};
    Global::unshowToolTip();
    destroyAndReset(panorama);
    destroyAndReset(savesDialog);
    Sprite::tearDown();
}

// The tip's characters are not copied, so they must live as long as the button, as string literals
// do.
void MainMenu::addButton(std::string_view name, const Callback<MouseEvent&>& onClick, std::string_view toolTip) {
    const auto button = graphic->clip(name);
    // Makes the button itself the target of a click, not a part inside it; the medals listener
    // passes that target on.
    button->setMouseChildren(false);
    button->addEventListener(MouseEvent::CLICK, onClick);
    if (toolTip.empty())
        return;
    button->addEventListener(MouseEvent::ROLL_OVER,
                             {button, [toolTip, target = button.get()] { Global::showToolTip(toolTip, *target); }});
    button->addEventListener(MouseEvent::ROLL_OUT, &Global::unshowToolTip);
}

void MainMenu::showSaves(const GameChoice& game) {
    // A dialog that is still closing gives way, so that the click is not lost with the buttons hidden.
    destroyAndReset(savesDialog);
    savesClosing = false;
    setControlsVisible(false);
    savesDialog = addChild(make<SavesDialogBox>(game, host));
    savesDialog->show();
    savesDialog->draw();
    // Comes after the drawing, which has placed the dialog's parts.
    ui::centreOnStage(*savesDialog);
    savesDialog->addEventListener(GameEvent::COMPLETE, {this, [this] { dispatchEvent(GameEvent(GameEvent::PLAY)); }});
    savesDialog->addEventListener(GameEvent::EXIT, {this, &MainMenu::unshowSaves});
}

// The buttons return at once while the dialog is still fading. The dialog is destroyed when its
// closing is done, or earlier if another game is chosen meanwhile.
void MainMenu::unshowSaves() {
    savesClosing = true;
    savesDialog->unshow({savesDialog, [this] { destroyAndReset(savesDialog); }});
    restore();
}

void MainMenu::showCredits() {
    // A second call must not replace a dialog that is still open.
    if (creditsDialog)
        return;
    setControlsVisible(false);
    creditsDialog = make<ui::CreditsDialogBox>(graphic.get());
    creditsDialog->show();
    creditsDialog->draw();
    ui::centreOnStage(*creditsDialog);
    creditsDialog->setFrame(COLLECTION_CREDITS_PAGE);
    creditsDialog->addEventListener(GameEvent::EXIT, {this, [this] {
                                                          destroyAndReset(creditsDialog);
                                                          restore();
                                                      }});
}

void MainMenu::showSettings() {
    setControlsVisible(false);
    Global::showSettings({this, &MainMenu::restore});
}

// The medals button is not in this list, so it keeps the visibility that `init` gave it.
void MainMenu::setControlsVisible(bool visible) {
    for (const char* name : {"play_mc_1", "play_mc_2", "play_mc_3", "credits_mc", "settings_mc", "logo_mc"})
        graphic->child(name)->setVisible(visible);
}

// The list is emptied before the messages are withdrawn, so nothing that happens during the loop
// can change the ids it walks over.
void MainMenu::restore() {
    // Only the menu's own: a message of another caller is answered by the player.
    for (const Global::MessageId id : std::exchange(notices, {}))
        Global::unshowOk(id);
    showControls();
}

void MainMenu::showControls() {
    setControlsVisible(true);
    growLogo(0);
}

void MainMenu::growLogo(Seconds delay) {
    const auto logo = graphic->child("logo_mc");
    logo->setScale(0);
    // Overwriting stops an earlier growth that is still waiting or running, such as the delayed
    // first one, from working on the same scale.
    Tweener::main().to(logo, LOGO_GROWTH, {.scale = 1}, {.delay = delay, .overwrite = Overwrite::All});
}

// An open slots dialog keeps the title's buttons hidden, so they are restored only without one. A
// failed login is logged and leaves the dialog as it is; a success without a logged-in user counts
// as a logout.
void MainMenu::onLoginResult(const LoginReply& result) {
    if (!savesDialog)
        restore();
    if (!result.success)
        debug::Debug::error("Failed to login to VZ.", result.error);
    else if (savesDialog && result.loggedIn)
        savesDialog->onLogin();
    else if (savesDialog)
        savesDialog->onLogout();
}

void MainMenu::gotoShares() {
    dispatchEvent(GameEvent(GameEvent::SPECIAL));
}

void MainMenu::gotoEditor() {
    dispatchEvent(GameEvent(GameEvent::EDIT));
}

} // namespace ks::screens
