/*
 * Builds the services that the screens share, then the flows that use them, and passes the shell's
 * signals on to both. Set-up makes the services and ties their callbacks together; the flows are
 * made only when the module is first shown, so those members are null until then. After that
 * either the preloader or `start` opens the first screen. Tear-down first withdraws waiting
 * messages, then destroys the navigator and the flows, and leaves the base class for last.
 */
#include "classic/game2/Main.h"

#include "classic/game2/DomainAPI.h"
#include "classic/game2/root/Analytics.h"
#include "classic/game2/root/BattleFlow.h"
#include "classic/game2/root/BuilderFlow.h"
#include "classic/game2/root/CampaignFlow.h"
#include "classic/game2/root/MenuFlow.h"
#include "classic/game2/root/OpeningFlow.h"
#include "classic/game2/root/SharingFlow.h"
#include "classic/game2/root/UndeadFlow.h"
#include "classic/module/ModuleEvents.h"
#include "debug/DebugSystemUtil.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/online/OnlineService.h"
#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr double FRAME_RATE = 48;
// At 48 frames a second, 120 frames keep a notice up for 2.5 seconds.
constexpr unsigned NOTICE_FRAMES = 120;

} // namespace

Main::Main(const std::shared_ptr<GameContext>& context)
    : Module(context), shell(ShellEdition::of(*context)), root{.context = context} {}

void Main::setUp() {
    Module::setUp();
    // The order matters: the navigator is handed the popups, and the saves are handed the
    // achievements, so each must exist before the object that takes it.
    root.popups = make<Popups>(root.context, shared(this));
    root.navigator = make<Navigator>(root.context, shared(this), root.popups);
    root.achievements = make<Achievements>(shell.achievements);
    root.saves = make<Saves>(root.context, root.achievements);
    root.context->store().tellPlayer = {this, &Main::tellOfSaves};

    root.achievements->onEarned = {this, &Main::showAchievement};
    // A feat reported to the context comes out here as an achievement's number. `onEarned` then
    // leads back to `showAchievement`, which puts up the notice and saves.
    root.context->giveAchievement = {root.achievements, &Achievements::giveAchievement};
    root.context->onCallsDropped = {root.popups, &Popups::unshowAchievementPopup};
    initContextMenu();
    if (!edition().isExpansion) {
        Analytics::view();
        root.context->tweener().setDefaultEase(Ease::linear);
    }
}

void Main::tearDown() {
    // Nobody waits behind a notice that can no longer be answered.
    root.popups->withdrawMessages();
    root.navigator->destroy();
    for (const auto& flow : flows)
        flow->destroy();
    Module::tearDown();
}

void Main::initContextMenu() {
    game::ClassicSettings& settings = root.context->settings();
    std::string version = fmt::format("Version {}", shell.version);
    if (!edition().isExpansion)
        version += fmt::format(" {}", DomainAPI::domain);
    settings.initContextMenu(*this, {shell.title, version, "Tarvex Inc."});
    settings.addContextMenuItem(*this, "Toggle Fullscreen",
                                {this, [this] { root.context->settings().toggleFullScreen(stage()); }});
    if (!edition().isExpansion)
        settings.addContextMenuItem(*this, "Show Frame Rate", {this, [this] { make<debug::DebugSystemUtil>(this); }});
}

void Main::onFirstShown() {
    Stage& stageRef = Stage::current();
    stageRef.setFrameRate(FRAME_RATE);
    stageRef.addEventListener(ModuleEvents::GAME_QUALITY, {this, &Main::getGameQuality});
    // The listener is added before the request, so that an answer sent at once is not missed.
    requestQuality();
    stageRef.addEventListener(KeyboardEvent::KEY_DOWN, {this, &Main::onKeyDown});
    createFlows();
    addEventListener(Event::ENTER_FRAME, {root.navigator, &Navigator::update});
    if (shell.hasPreloader)
        root.navigator->changeState(AppState::PRELOADER);
    else
        start();
}

template <class F, class... Arguments>
std::shared_ptr<F> Main::addFlow(Arguments&&... arguments) {
    const auto flow = make<F>(root, std::forward<Arguments>(arguments)...);
    flows.push_back(flow);
    return flow;
}

void Main::createFlows() {
    // Campaign and sharing come first because later flows are handed them. Without expansion
    // content `undead` stays null, and the menu is given that null.
    campaign = addFlow<CampaignFlow>();
    sharing = addFlow<SharingFlow>();
    battle = addFlow<BattleFlow>(campaign, sharing);
    addFlow<BuilderFlow>(sharing);
    if (root.context->rules.hasExpansionContent)
        undead = addFlow<UndeadFlow>();
    // With a preloader, `start` is left to the opening flow as a callback; otherwise
    // `onFirstShown` calls it directly.
    if (shell.hasPreloader)
        addFlow<OpeningFlow>(sharing, Callback<>{this, &Main::start});
    menu = addFlow<MenuFlow>(campaign, sharing, undead);
}

void Main::start() {
    // The save is initialised before the state changes, so that the first screen after it finds
    // the save ready.
    root.saves->initSave();
    root.navigator->changeState(shell.hasPreloader ? AppState::TARVEX_LOGO : AppState::MENU);
}

void Main::onSleep() {
    root.popups->suspendNotices();
    menu->gotoSleep();
}

void Main::onWake() {
    // The rate belongs to the stage and not to this module, so it is set again on each return.
    Stage::current().setFrameRate(FRAME_RATE);
    menu->wakeFromSleep();
}

void Main::tellOfSaves(const utils::SaveUtil::Notice& notice) {
    // Off the stage, a save that another store's made of this one is told where the player is, not at a visit that
    // may never come. Nothing else of its saves can happen there; were it to, it would wait on the game's own board.
    if (stage() || !notice.refusedSave)
        root.popups->tell(notice);
    else
        tellThroughTheShell(*notice.refusedSave);
}

void Main::getGameQuality(const TextEvent& event) {
    using enum GameQuality;
    // Text other than the two words tested, an empty one included, gives `Low`.
    root.context->quality = event.text == "HIGH" ? High : event.text == "MED" ? Medium : Low;
}

void Main::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode != Key::BACK || !stage())
        return;
    // The default is cancelled in every state, so in one without a branch below the key does
    // nothing.
    event.preventDefault();
    const std::string& state = root.navigator->state();
    if (state == AppState::MENU)
        requestExit();
    else if (state == AppState::MAP)
        root.navigator->changeState(AppState::MENU);
    else if (state == AppState::GAME)
        battle->abandon();
    else if (state == AppState::UNDEAD)
        undead->onBackKey();
}

void Main::showAchievement(const Achievement& achievement) {
    root.popups->showAchievement(achievement.name, achievement.desc, NOTICE_FRAMES);
    root.saves->save();
}

void Main::attachOnlineService(std::shared_ptr<OnlineService> service) {
    // Nothing happens before the first showing, while `sharing` is still null, nor when a service
    // is already attached: the first one stays.
    if (!shell.hasSharing || !sharing || root.context->vzi)
        return;
    root.context->vzi = std::move(service);
    if (const auto panel = root.context->vzi->view())
        addChild(panel);
    // Connecting waits until the service is in the context and its panel, if it has one, is on the
    // display.
    sharing->connect();
}

Value Main::getPlayerData() const {
    return root.context->vzi ? root.context->vzi->getUserProfile() : Value();
}

} // namespace ks::classic::game2
