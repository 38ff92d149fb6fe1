/*
 * Runs an edition of game 2 for the tests, from launch to teardown. A launch first quits any
 * earlier run, then builds the runtime, puts listeners on the stage, adds the game and, once the
 * menu is reached, gives it a campaign of identical castles. What the listeners hear gathers in
 * one list, which heard() counts and quitting empties. Helpers that reach into the game need a
 * launch before them.
 */
#include "Session.h"

#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/root/CampaignFlow.h"
#include "classic/module/ModuleEvents.h"
#include "platform/display/Stage.h"
#include "support/FakeOnlineService.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::test {

using namespace classic;
using namespace classic::game2;

namespace {

// The parentheses matter: std::vector(5, 8) is five eights, 40 castles, where braces would give
// two elements. Otherwise there are 15 provinces and 50 castles. The campaign and the finished
// record both use these counts, so their shapes agree.
std::vector<int> castlesPerProvince(const ModuleEdition& edition) {
    return edition.isExpansion ? std::vector(5, 8) : std::vector{2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 6};
}

std::string campaignOfHuts(const ModuleEdition& edition) {
    std::string xml;
    const auto counts = castlesPerProvince(edition);
    for (size_t province = 0; province < counts.size(); ++province)
        for (int dizero = 0; dizero < counts[province]; ++dizero)
            xml += fmt::format("<dizero><name>Hut {0}-{1}</name><player>Wat</player><province>{0}</province>"
                               "<code>{2}</code></dizero>",
                               province, dizero, hutCode());
    return "<data>" + xml + "</data>";
}

} // namespace

std::string hutCode() {
    return R"({"p":"Wat","c":["bws,500,630,0.5,1,0","bws,600,630,0.5,1,0","bws,550,575,0.5,1.2,90",)"
           R"("king,550,640,1,1,0"],"t":[0,0,0],"l":["tg","mg","bg","wc","ie"],"o":1})";
}

void Session::quit() {
    // There is no game before the first launch. The missing sounds must be read while the game
    // still exists.
    if (main)
        EXPECT_TRUE(main->services().context->sound().missingSounds().empty());
    // The game goes before the runtime it was started on.
    destroyAndReset(main);
    runtime.reset();
    messages.clear();
}

void Session::launch(const ModuleEdition& edition) {
    quit();
    runtime.emplace(RuntimeOptions{.saveFolder = saveFolder.path});
    // Listening begins before the game is added, so that nothing it sends while starting is
    // missed.
    listenAsShell(edition);
    main = Stage::current().addChild(make<Main>(make<GameContext>(edition)));
    ASSERT_TRUE(drive::waitUntil([&] { return state() == AppState::MENU; }, 200));
    main->campaignFlow()->levels->initDone(campaignOfHuts(edition));
}

void Session::launchWith(const ModuleEdition& edition, const Value& record) {
    // This first run only gives access to the edition's store; the second starts afresh from what
    // was saved there.
    launch(edition);
    utils::SaveUtil& store = main->services().context->store();
    store.clear();
    store.setDataFromObject(record);
    store.save();
    launch(edition);
}

Value Session::finishedCampaign(const ModuleEdition& edition, int throws) {
    Value rows = Value::list();
    for (const int count : castlesPerProvince(edition))
        rows.push(Value::list(Value::List(count, throws)));
    // For the expansion this is five rows of eight counts, with provincesUnlocked at 6, one past
    // the last row.
    return Value::record({{"hasSave", true}, {"provincesUnlocked", rows.size() + 1}, {"dizeroThrows", rows}});
}

void Session::listenAsShell(const ModuleEdition& edition) {
    Stage& stage = Stage::current();
    for (const auto type : {ModuleEvents::GET_GAME_QUALITY, ModuleEvents::AD_START, edition.exitEvent})
        stage.addEventListener(type, unowned([this, type] { messages.emplace_back(type.name); }));
    stage.addEventListener(ModuleEvents::MEDAL_DATA,
                           unowned([this](TextEvent& medal) { messages.push_back(medal.text); }));
    // Answers from within the question's own dispatch, and separately from the listener above that
    // records it.
    stage.addEventListener(ModuleEvents::GET_GAME_QUALITY,
                           unowned([&stage] { stage.dispatchEvent(TextEvent(ModuleEvents::GAME_QUALITY, "HIGH")); }));
    // The edition is captured by reference, so it must outlive this listener. Removal only takes
    // the game off the stage: main still holds it, which lets reenter() put the same object back.
    stage.addEventListener(edition.exitEvent, unowned([this, &stage, &edition] {
                               stage.dispatchEvent(Event(edition.sleepEvent));
                               main->removeFromParent();
                           }));
}

void Session::reenter() {
    Stage::current().addChild(main);
    Stage::current().dispatchEvent(Event(main->edition().wakeEvent));
}

FakeOnlineService& Session::goOnline() {
    const auto service = std::make_shared<FakeOnlineService>();
    // The local pointer ends with this method, so the returned reference relies on the game
    // keeping the service.
    main->attachOnlineService(service);
    return *service;
}

void Session::choose(const drive::Spot& button) {
    drive::click(button);
    drive::wait(320);
}

void Session::enterCastle(int region, int province, int dizero) {
    choose(fmt::format("world_mc.region{}_mc", region));
    // Comes on top of the 320 that choose() has waited, to let the province's castles appear.
    drive::wait(1100);
    choose(fmt::format("province{}_mc.castle{}_btn", province, dizero));
    ASSERT_EQ(state(), AppState::GAME);
}

Game& Session::game() const {
    // The cast throws if the current screen is not a level.
    auto& level = dynamic_cast<Game&>(*navigator().screen());
    // A popup also ends the wait, since the level may still be starting behind it.
    EXPECT_TRUE(drive::waitUntil([&] { return level.state() != Level::State::Starting || !popup().empty(); }));
    return level;
}

void Session::crush(int shots) const {
    Game& level = game();
    level.shots = shots;
    // Iterates over a copy, because a kill may change the level's own list.
    for (const auto& block : std::vector(level.blocks))
        if (block->isPerson())
            block->kill();
    ASSERT_TRUE(drive::waitUntil([&] { return level.state() == Level::State::Ended; }));
}

std::string Session::popup() const {
    const Popups& popups = *main->services().popups;
    return popups.hasPopup() ? popups.getPopup()->graphic->symbol() : "";
}

int Session::frameOf(std::string_view clip) {
    const auto found = std::dynamic_pointer_cast<MovieClip>(drive::find(clip));
    // Zero covers both a clip that is not found and an object that is not a MovieClip.
    return found ? found->currentFrame() : 0;
}

int Session::heard(std::string_view message) const {
    // Only whole matches count, so a medal has to be given with its full text.
    return static_cast<int>(std::ranges::count(messages, message));
}

} // namespace ks::test
