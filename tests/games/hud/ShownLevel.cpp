/*
 * Puts a whole level on the stage and plays it through clicks and waits, as a player would.
 * start() builds the screen and returns once it is initialised; the steps that follow, such as
 * takeAim() and swing(), act on that game and so need it first. Waiting goes through timeUntil(),
 * which gives up with an exception that shows the stage's contents.
 */
#include "ShownLevel.h"

#include "debug/Debug.h"
#include "engine/views3d/GpuView.h"
#include "game/GameEvent.h"
#include "games/LevelPresentation.h"
#include "games/support/Castles.h"
#include "platform/display/Stage.h"
#include "sound/SoundEngine.h"

namespace ks::games {

using game::GameEvent;

ShownLevel::ShownLevel() {
    runtime.setFrameRate(60);
    Global::init(Stage::current());
    LevelPresentation::install();
}

ShownLevel::~ShownLevel() {
    // The game goes before the checks, so errors logged while it is torn down count as well.
    destroyAndReset(game);
    EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>());
    EXPECT_EQ(sound::SoundEngine::instance().missingSounds(), std::set<std::string>());
}

void ShownLevel::start(std::string_view castle, bool restarted) {
    // A second start of the same castle keeps the record, so results of the earlier play carry
    // over; another name replaces it.
    if (!record || record->name != castle)
        record = std::make_shared<common::Level>(std::string(castle), test::castleText(castle), "Fixture");
    destroyAndReset(game);
    game = Stage::current().addChild(make<Game>(restarted));
    runtime.addFrameListener({game, &Game::update});
    events.clear();
    // The listeners are in place before initFromLevel, so events raised during the setup are noted
    // too. substr(10) drops the ten characters of the type's prefix.
    for (auto type :
         {GameEvent::WIN, GameEvent::LOSE, GameEvent::RESET, GameEvent::PLAY, GameEvent::LEVEL, GameEvent::EXIT})
        game->addEventListener(type, unowned([this](GameEvent& event) { events += event.type().substr(10) + " "; }));
    game->initFromLevel(record);
    timeUntil([this] { return game->isInitialized(); });
}

void ShownLevel::skipLessons() {
    Global::tutorialsPlayed().putBool(Global::savedSiegeWeapon(), true);
    for (const auto& entry : game->player()->projectiles)
        Global::tutorialsPlayed().putBool(entry->targetname, true);
}

void ShownLevel::takeAim() {
    drive::click(SKY);
    timeUntil([this] { return state() == Player::AIMING; });
    drive::wait(1100);
}

void ShownLevel::swing(unsigned steps) {
    // The release is counted in kernel loops, not in time: a swing of 39 begun at loop 100 is
    // released once the loop reaches 139.
    const unsigned release = game->kernel()->loop() + steps;
    drive::click(SKY);
    timeUntil([&] { return game->kernel()->loop() >= release; });
    drive::click(SKY);
    ASSERT_EQ(state(), Player::FIRING);
}

void ShownLevel::hearKing(std::string_view line) {
    timeUntilShown(line);
    drive::wait(600);
    drive::click(SKY);
    timeUntil([line] { return !drive::shows(line); });
}

Point ShownLevel::onStage(Point world) const {
    return game->view()->viewToScreen(world);
}

Millis ShownLevel::timeUntil(const std::function<bool()>& condition) {
    const Millis begin = now();
    if (!drive::waitUntil(condition))
        throw Error("Waited in vain. The stage shows:\n" + drive::tree());
    return now() - begin;
}

Millis ShownLevel::timeUntilShown(std::string_view text) {
    return timeUntil([text] { return drive::shows(text); });
}

Millis ShownLevel::timeUntilFound(std::string_view name) {
    return timeUntil([name] { return drive::find(name) != nullptr; });
}

void ShownLevel::keepShot(std::string_view name) {
    if (const char* folder = std::getenv("KEEPSMASH_SHOTS"))
        drive::shot(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

} // namespace ks::games
