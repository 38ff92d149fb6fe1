#include "shell/LevelRobot.h"

#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "platform/display/Stage.h"
#include "shell/ModuleHost.h"
#include "shell/ScreenFlow.h"

namespace ks::shell {
namespace {

using common::Global;

constexpr Millis TIME_PER_LEVEL = 160'000;
constexpr Millis PAUSE_BETWEEN_LEVELS = 1000;
constexpr int FIRST_STEP = 128;
constexpr int FINEST_STEP = 8;
constexpr int NOT_SEARCHED = 1;
constexpr int HIGHEST_LIMIT = 10'000;
constexpr size_t SEARCHED_LEVELS = 98;
constexpr std::pair<int, int> STARTING_LIMITS[] = {{1, HIGHEST_LIMIT}, {3, 577}, {15, 3260}, {36, 7041}, {60, 4609}};

} // namespace

LevelRobot::LevelRobot(ScreenFlow& flow, const std::shared_ptr<ModuleHost>& modules, std::function<bool()> awaitsAnswer)
    : vizorLevels(SEARCHED_LEVELS, NOT_SEARCHED), flow(flow), modules(modules), awaitsAnswer(std::move(awaitsAnswer)),
      searchStep(FIRST_STEP) {
    for (const auto& [level, limit] : STARTING_LIMITS)
        vizorLevels[level] = limit;
}

void LevelRobot::setUp() {
    Stage::current().addEventListener(KeyboardEvent::KEY_DOWN, {this, &LevelRobot::onKeyDown});
}

bool LevelRobot::showsAClassicGame() const {
    const auto host = modules.lock();
    return host && host->isShowingModule();
}

void LevelRobot::onKeyDown(KeyboardEvent& event) {
    if (showsAClassicGame() || awaitsAnswer())
        return;
    if (!autoPlay)
        autoPlay = event.ctrlKey && event.shiftKey && event.keyCode == 'A';
    else if (event.keyCode == Key::RIGHT)
        stepBack(0);
    else if (event.keyCode == 'G')
        stepBack(1);
    else if (event.keyCode == Key::LEFT)
        stepBack(2);
}

/// Ending a level moves on by one, so going back by one repeats it.
void LevelRobot::stepBack(int levels) {
    repeat = false;
    if (autoPlayValue > 0)
        autoPlayValue -= levels;
    autoPlayEndFunction();
}

void LevelRobot::addFailedLevel() {
    if (!autoPlayTestVizor || repeat)
        return;
    repeat = true;
    endAfter(PAUSE_BETWEEN_LEVELS);
}

void LevelRobot::autoPlayEndFunction() {
    // The player left the robot's level for a classic game, which keeps the stage; the robot goes on at its next key
    // once the player is back.
    if (showsAClassicGame())
        return;
    // It moves on once the player has answered.
    if (awaitsAnswer())
        return endAfter(PAUSE_BETWEEN_LEVELS);
    if (std::exchange(repeat, false)) {
        if (int* limit = limitUnderTest())
            *limit += searchStep;
    } else if (!autoPlayTestVizor || !narrowSearch()) {
        ++autoPlayValue;
        searchStep = FIRST_STEP;
        Global::setLevelVizorFactor();
    }
    flow.changeTo(ScreenKey::MAP);
    Runtime::current().setTimeout(PAUSE_BETWEEN_LEVELS, {this, &LevelRobot::playLevel});
}

/// Lowers the limit for another try at the same level, unless its search is over.
bool LevelRobot::narrowSearch() {
    int* limit = limitUnderTest();
    if (!limit || *limit > HIGHEST_LIMIT || *limit <= NOT_SEARCHED || searchStep <= FINEST_STEP)
        return false;
    *limit -= searchStep;
    searchStep = searchStep / 2 + 1;
    return true;
}

int* LevelRobot::limitUnderTest() {
    return autoPlayValue >= 0 && autoPlayValue < std::ssize(vizorLevels) ? &vizorLevels[autoPlayValue] : nullptr;
}

void LevelRobot::playLevel() {
    if (showsAClassicGame())
        return;
    if (awaitsAnswer()) {
        Runtime::current().setTimeout(PAUSE_BETWEEN_LEVELS, {this, &LevelRobot::playLevel});
        return;
    }
    if (autoPlayValue < 0 || autoPlayValue >= Global::levels().totalLevels())
        return flow.changeTo(ScreenKey::MENU);
    // Otherwise the first level of a new game would take the chosen one's place.
    Global::playedStartLevel() = true;
    flow.playLevel(Global::levels().getLevelByID(autoPlayValue));
    endAfter(TIME_PER_LEVEL);
}

void LevelRobot::endAfter(Millis delay) {
    Runtime::current().clearTimer(pendingEnd);
    pendingEnd = Runtime::current().setTimeout(delay, {this, &LevelRobot::autoPlayEndFunction});
}

} // namespace ks::shell
