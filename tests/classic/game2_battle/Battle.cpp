/*
 * Plays game 2 levels the way the module's root would, for the tests to drive. The constructor
 * hooks the current level to the runtime's frames, and host swaps levels and records their events.
 * Levels are opened through open, play or openUndeadDay; the other helpers then act on whichever
 * level is up. Events and achievements add up over all levels of one Battle, as nothing clears
 * them.
 */
#include "Battle.h"

#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "harness/Driver.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace ks::test {

using namespace classic::game2;

std::string stoneTower() {
    // One height and 49 more make fifty points of flat ground.
    std::string heights = "0";
    for (int i = 1; i < 50; ++i)
        heights += ",0";
    return R"({"n":"Stone Tower","p":"","c":["bss,550,660,2,3,90","bws,450,590,0.5,1,0","bws,650,590,0.5,1,0",)"
           R"("bws,550,535,0.5,2.2,90","king,550,600,1,1,0"],"t":[)" +
           heights + R"(],"l":["tg","mg","bg","wc","id"],"r":["rw","rs","rb"],"o":3})";
}

DizeroCode castleOf(std::vector<std::string> entries) {
    // The projectiles come from Bonanzo's catalogue, also when the Battle runs the base edition.
    const auto& all = BONANZO_EDITION.projectileMaterial().projectiles;
    return {.dizeroData = std::move(entries), .projectiles = std::vector<std::string>(all.begin(), all.end())};
}

Battle::Battle(const classic::ModuleEdition& edition) : context(make<GameContext>(edition)) {
    runtime.setFrameRate(48);
    context->quality = GameQuality::High;
    context->giveAchievement = unowned([this](int id) { achievements.push_back(id); });
    // Looks at level anew in each frame, so it follows every swap and does nothing while no level
    // is up.
    runtime.addFrameListener(unowned([this] {
        if (level)
            level->update();
    }));
}

Battle::~Battle() {
    EXPECT_TRUE(context->sound().missingSounds().empty());
    // The level goes before the context that it was built on.
    destroyAndReset(level);
    context->destroy();
}

void Battle::host(std::shared_ptr<Level> next) {
    // The former level is destroyed before the next is added, so references to it, such as the
    // Game that open returned, end here.
    destroyAndReset(level);
    level = Stage::current().addChild(std::move(next));
    for (const auto type : {KPS2Event::GAME_STARTED, KPS2Event::GAME_COMPLETE, KPS2Event::GAME_OVER, KPS2Event::RESTART,
                            KPS2Event::GOTO_MAP, KPS2Event::GOTO_BACK, KPS2Event::GOTO_MAIN_MENU})
        level->addEventListener(type, unowned([this](KPS2Event& event) { events.push_back(event); }));
    level->addEventListener(KPS2Event::GAME_STARTED, {level, &Level::play});
}

Game& Battle::open(const std::string& code, double delay, const Game::Options& options) {
    const auto game = make<Game>(context);
    // Hosted before init and start, so that events raised by either are recorded.
    host(game);
    castle = code;
    // A restart opens the stored code again, without a delay and with default options.
    game->addEventListener(KPS2Event::RESTART, unowned([this] { open(castle, 0); }));
    game->init("Stone Tower", castle, options);
    game->start(delay);
    return *game;
}

Game& Battle::play(std::vector<std::string> entries) {
    Game& game = open(castleOf(std::move(entries)).toString(), 0);
    runUntil([&] { return !game.camera().isCameraMoving(); });
    return game;
}

UndeadGame& Battle::openUndeadDay(unsigned day, std::vector<std::string> owned, unsigned gold) {
    const auto game = make<UndeadGame>(context);
    host(game);
    context->caller().resumeAllCalls();
    game->init(R"({"t":[0,0,0,0,0,0,0],"l":["tg","mg","bg","wc","in"]})", {std::move(owned), gold, {day, 13}});
    game->start(0);
    return *game;
}

void Battle::choose(std::string_view projectile) {
    const auto& catalogue = context->rules.projectileMaterial().projectiles;
    const auto groupOf = [&](int index) { return static_cast<int>(*ProjectileMaterial::groupOf(catalogue.at(index))); };
    const int index = static_cast<int>(std::ranges::find(catalogue, projectile) - catalogue.begin());
    // The sign gives the direction: from group 1 to group 3 it clicks right twice, from 3 to 1
    // left twice. The name must be in the catalogue and belong to a group, since both are looked
    // up without a fallback.
    for (int turns = groupOf(index) - groupOf(context->curProjectileIndex); turns != 0; turns += turns > 0 ? -1 : 1)
        drive::click(turns > 0 ? "rotateRight_btn" : "rotateLeft_btn");
    run(20);
    drive::click(fmt::format("btn{:02}", index));
}

void Battle::pressField() {
    drive::press({200, 200});
    drive::release();
}

void Battle::throwAfter(int frames) {
    pressField();
    run(frames);
    pressField();
}

std::shared_ptr<Projectile> Battle::drop(std::string_view code, Point at, Point velocity) {
    // Castle coordinates become level coordinates here; an x of 340 in the castle is 1490 in the
    // level.
    const auto projectile = level->createProjectile(code, {at.x + Level::terrainOffset, at.y});
    projectile->setVelocity(velocity.x, velocity.y);
    projectile->performLaunchAction();
    level->addProjectile(projectile);
    return projectile;
}

int Battle::runUntil(const std::function<bool()>& condition, int limit) {
    int frames = 0;
    // The condition is asked before the first frame, so 0 comes back if it holds already. It is
    // asked again after the loop and so must not change anything.
    for (; frames < limit && !condition(); ++frames)
        run(1);
    EXPECT_TRUE(condition()) << "still not so after " << limit << " frames";
    return frames;
}

int Battle::count(std::string_view eventType) const {
    return static_cast<int>(std::ranges::count(events, eventType, &KPS2Event::type));
}

int Battle::earned(int achievement) const {
    return static_cast<int>(std::ranges::count(achievements, achievement));
}

std::string Battle::text(std::string_view field) const {
    const auto found = std::dynamic_pointer_cast<TextField>(drive::find(field));
    return found ? found->text() : "(not shown)";
}

} // namespace ks::test
