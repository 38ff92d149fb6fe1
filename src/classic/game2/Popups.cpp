/*
 * Keeps one dialog open at a time in the container, and an achievement notice apart from it. The
 * dialog functions go through `createPopup`, which closes the previous popup, and then `open`,
 * which wires the buttons and shows the new one. Messages about saves take a longer path: `tell`
 * hands them to `MessageTurns` and starts a frame listener, whose look for room is the one time
 * when `canShow` can agree to a `draw`. While a message has the dialog, `notice` and `popup` are
 * the same object, and that comparison decides whether closing puts the message off.
 */
#include "classic/game2/Popups.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/ShellEdition.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/library/Library.h"
#include "platform/online/OnlineService.h"
#include "utils/MessageTurns.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2 {
namespace {

constexpr Rgb BLACK = 0x000000;
constexpr double UNLOCK_DIMMING = 0.1;
constexpr Point NOTICE_POSITION{400, 60};

} // namespace

// The root passes itself as the container and also owns this object, so the container is held
// weakly; a shared pointer would keep both alive for ever.
Popups::Popups(std::shared_ptr<GameContext> context, std::shared_ptr<DisplayObjectContainer> container)
    : context(std::move(context)), container(container) {}

std::shared_ptr<PopUp> Popups::createPopup(std::shared_ptr<MovieClip> clip, bool darken, double alpha) {
    unshowPopup();
    popup = make<PopUp>(std::move(clip), container.lock());
    if (darken)
        popup->setBackgroundFillColor(BLACK, alpha);
    return popup;
}

std::shared_ptr<PopUp> Popups::createPopup(std::string_view symbol, bool darken, double alpha) {
    return createPopup(context->library().createClip(symbol), darken, alpha);
}

bool Popups::hasPopup() const {
    return (popup && popup->parent() && popup->visible()) || (context->vzi && context->vzi->isVZUIVisible());
}

void Popups::unshowPopup() {
    // A message that was not answered waits again for its turn, and its place in the turns is given up at once.
    const bool putOff = notice && notice == popup;
    // Cleared before the turns are updated, so that `isDrawn` already answers false for this
    // message.
    if (putOff)
        notice = nullptr;
    // `popup` is emptied before `unshow` runs, so that code reached from there finds no open
    // dialog here.
    if (const auto closing = std::exchange(popup, nullptr))
        closing->unshow();
    if (utils::MessageTurns* turns = utils::MessageTurns::current(); turns && putOff)
        turns->update();
}

// Must follow a `createPopup`, since it uses `popup` unchecked. An empty action is allowed:
// `{"close_btn", {}}` makes a button that just closes.
void Popups::open(std::initializer_list<Wiring> buttons) {
    for (const auto& [button, action] : buttons)
        popup->setButtonCallback(button, action);
    popup->show();
}

void Popups::tell(const utils::SaveUtil::Notice& message) {
    service<utils::MessageTurns>().ask(*this, {.title = std::string(message.title), .text = message.text});
    listenForRoom(true);
}

void Popups::listenForRoom(bool listen) {
    // `exchange` returns the old state, so asking for the state already in force ends here and the
    // listener is not added twice.
    if (std::exchange(listening, listen) == listen)
        return;
    if (const auto holder = container.lock()) {
        // Made afresh on each call, so removal relies on callbacks with the same object and method
        // being equal.
        const Callback<> onFrame{this, &Popups::lookForRoom};
        if (listen)
            holder->addEventListener(Event::ENTER_FRAME, onFrame);
        else
            holder->removeEventListener(Event::ENTER_FRAME, onFrame);
    }
}

void Popups::lookForRoom() {
    utils::MessageTurns* turns = utils::MessageTurns::current();
    if (!turns)
        return listenForRoom(false);
    // `unshowPopup` also updates the turns, sometimes from within `createPopup`. With the flag
    // down, that update cannot draw a message into a dialog that is about to be replaced.
    duringFrameLook = true;
    turns->update();
    duringFrameLook = false;
    // Listening goes on while the turns hold a message of this board, so one that was put off gets
    // another look on a later frame.
    if (!turns->holdsAny(*this))
        listenForRoom(false);
}

bool Popups::canShow() const {
    const auto holder = container.lock();
    return duringFrameLook && holder && holder->stage() && !hasPopup();
}

void Popups::draw(utils::MessageTicket ticket, const utils::Message& message) {
    // Cleared first, or the `unshowPopup` inside `showOKPopup` could take the old notice for a
    // message being put off and update the turns in the middle of this draw.
    notice = nullptr;
    // The ticket is captured by value because the button is pressed after `draw` has returned.
    showOKPopup(message.text, {this, [ticket] { service<utils::MessageTurns>().answer(ticket); }});
    notice = popup;
    noticeTicket = ticket;
}

bool Popups::isDrawn(utils::MessageTicket ticket) const {
    // The parent test turns this false once the popup has left the display, even though `notice`
    // still points to it.
    return notice && noticeTicket == ticket && notice->parent();
}

void Popups::takeDown(utils::MessageTicket ticket) {
    // Answered, its OK button closes it as well, and the fade is only begun again from where it is.
    if (notice && noticeTicket == ticket && notice == popup)
        popup->unshow();
}

void Popups::suspendNotices() {
    if (notice && notice == popup)
        unshowPopup();
}

void Popups::showOKPopup(std::string_view text, const Callback<>& onOK) {
    createPopup("OKPopup")->setTextField("label_txt", text);
    open({{"ok_btn", onOK}});
}

void Popups::showYesNoPopup(std::string_view text, const Callback<>& onYes, const Callback<>& onNo) {
    createPopup("YesNoPopup")->setTextField("label_txt", text);
    open({{"yes_btn", onYes}, {"no_btn", onNo}});
}

void Popups::showLoadingPopup(std::string_view text, const Callback<>& onClose) {
    createPopup("LoadingPopup")->setTextField("label_txt", text);
    open({{"close_btn", onClose}});
}

void Popups::showDonatePopup(const Callback<>& onDonate) {
    createPopup("DonatePopup");
    open({{"close_btn", {}}, {"donate_btn", onDonate}});
}

void Popups::showNewCharacterPopup(int frame) {
    createPopup("CharacterIntroPopup")->graphic->gotoAndStop(frame);
    open({{"continue_btn", {}}});
}

void Popups::showProjectileUnlockPopup(int projectileIndex, const Callback<>& onOK) {
    const ProjectileMaterial& catalogue = context->rules.projectileMaterial();
    context->sound().play("ProjectileUnlockSnd");
    createPopup("ProjectileUnlockPopup", true, UNLOCK_DIMMING);
    popup->setTextField("name_txt", catalogue.names.at(projectileIndex));
    popup->setTextField("desc_txt", catalogue.descs.at(projectileIndex));
    // Frames count from 1 and projectiles from 0, so index 4 stops at frame 5.
    popup->graphic->clip("projectiles_mc")->gotoAndStop(projectileIndex + 1);
    const auto maker = ProjectileMaterial::groupOf(catalogue.projectiles.at(projectileIndex));
    // Without a group, or with `Bonus`, the people clip stays on the frame it has. A group whose
    // value is 2 stops it at frame 3.
    if (maker && maker != ProjectileGroup::Bonus)
        popup->graphic->clip("people_mc")->gotoAndStop(static_cast<int>(*maker) + 1);
    open({{"ok_btn", onOK}});
}

void Popups::createVictoryPopup(std::string_view symbol) {
    context->sound().play("BeatDizeroSnd");
    createPopup(symbol, false);
}

void Popups::showVizorPopup(const Callback<>& onReplay, const Callback<>& onOK) {
    createVictoryPopup("VizorPopup");
    open({{"replay_btn", onReplay}, {"ok_btn", onOK}});
}

void Popups::showVizorGoldPopup(const Callback<>& onOK) {
    createVictoryPopup("VizorGoldPopup");
    open({{"ok_btn", onOK}});
}

void Popups::showSharedEnd(std::string_view symbol, const SharedEndActions& actions) {
    createVictoryPopup(symbol);
    // Wired here and not through `open`, which has no way to pass the `false` that keeps the popup
    // open.
    popup->setButtonCallback("iLikeThis_btn", actions.onLike, false);
    open({{"playRandom_btn", actions.onRandom}, {"replay_btn", actions.onReplay}, {"ok_btn", actions.onOK}});
}

void Popups::showGameOverPopup(const Callback<>& onReplay, const Callback<>& onOK) {
    createPopup("GameOverPopup");
    open({{"replay_btn", onReplay}, {"ok_btn", onOK}});
}

void Popups::showAchievement(std::string_view name, std::string_view description, unsigned frames) {
    context->sound().play("AchievementSnd");
    // This also cancels the old notice's timer. Otherwise an achievement earned 100 frames into a
    // 120-frame notice would vanish after 20 frames.
    unshowAchievementPopup();
    // This local is the achievement's clip; the member `notice` belongs to messages about saves.
    const auto notice = context->library().createClip(ShellEdition::of(*context).symbols.achievementNotice);
    achievementPopup = make<PopUp>(notice, container.lock());
    achievementPopup->setTextField("name_txt", name);
    achievementPopup->setTextField("desc_txt", description);
    notice->setPosition(NOTICE_POSITION);
    // With the mouse off for the clip and its children, clicks reach what lies beneath.
    notice->setMouseEnabled(false);
    notice->setMouseChildren(false);
    achievementPopup->show();
    if (const auto holder = container.lock())
        holder->addEventListener(Event::ADDED, {this, &Popups::keepAchievementOnTop});
    context->caller().addFrameCall(frames, {this, &Popups::unshowAchievementPopup});
}

void Popups::unshowAchievementPopup() {
    // Needed when the notice goes before its time, so that no timer is left to close a later one.
    context->caller().removeCall({this, &Popups::unshowAchievementPopup});
    if (const auto holder = container.lock())
        holder->removeEventListener(Event::ADDED, {this, &Popups::keepAchievementOnTop});
    if (const auto closing = std::exchange(achievementPopup, nullptr))
        closing->unshow();
}

void Popups::keepAchievementOnTop(Event& event) {
    // A popup or a screen that comes while the notice is up goes beneath it, however much of the screen it takes.
    const auto holder = container.lock();
    const auto* added = event.targetAs<DisplayObject>();
    // Only direct children of the container count, as additions deeper down may bubble up here
    // too. The notice itself is left out, so that adding it again below cannot set off an endless
    // round.
    if (holder && achievementPopup && added->parent() == holder.get() && added != achievementPopup.get() &&
        achievementPopup->parent() == holder.get())
        holder->addChild(achievementPopup);
}

} // namespace ks::classic::game2
