/*
 * Keeps what one edition holds for its whole run, with the sound, achievement and scheduling
 * helpers that its levels call.
 */
#include "classic/game2/GameContext.h"

#include "classic/game2/core/Game2ClipScripts.h"
#include "classic/game2/core/undead/ZombieSheets.h"
#include "math/MathEx.h"
#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::classic::game2 {

GameContext::GameContext(const ModuleEdition& module, std::shared_ptr<Library> library)
    : Game2Context(module, std::move(library)), rules(module.isExpansion ? BONANZO_EDITION : BASE_EDITION) {}

void GameContext::setUp() {
    Game2Context::setUp();
    // Built after the base class is set up, and destroyed before the base is torn down.
    sheets = make<ZombieSheets>(library(), caller());
    if (!rules.hasExpansionContent)
        Game2ClipScripts::install(library());
}

void GameContext::tearDown() {
    particleEngine.removeAllParticleSystems();
    sheets->destroy();
    Game2Context::tearDown();
}

void GameContext::report(Feat feat) const {
    if (const auto id = rules.achievementFor(feat))
        giveAchievement(*id);
}

void GameContext::keepLooping(std::string_view soundName, double volume) const {
    if (!sound().isPlaying(soundName))
        sound().loop(soundName, volume);
}

void GameContext::playAnyOf(std::string_view stem, int count, double volume, std::string_view suffix) const {
    // A stem "Hit" with a count of 3 picks among Hit0, Hit1 and Hit2.
    sound().play(fmt::format("{}{}{}", stem, math::MathEx::randRangeInt(0, count - 1), suffix), volume);
}

void GameContext::dropTweensAndCalls() const {
    tweener().killAll();
    caller().removeAllCalls();
    // Comes last because `removeAllCalls` has also dropped the timer that would have taken down an
    // achievement notice.
    onCallsDropped();
}

} // namespace ks::classic::game2
