/*
 * Adds game 1's sound engine, input and debug output to the shared services of an edition, and
 * shuts sound and input down before those services go.
 */
#include "classic/module/Game1Context.h"

namespace ks::classic {
namespace {

constexpr Millis SOUND_TICK = 500;

} // namespace

// The base is built first, so its library and tweener are ready for the engine.
Game1Context::Game1Context(const ModuleEdition& edition, std::shared_ptr<Library> library)
    : ModuleContext(edition, std::move(library)),
      engine(make<sound::KPS1_SoundEngine>(ownLibrary, tweens,
                                           sound::KPS1_SoundEngine::Options{.tickInterval = SOUND_TICK,
                                                                            .useLoader = false,
                                                                            .restartStops = !edition.isExpansion})),
      keys(make<game::KPS1_GameInput>()), output(make<debug::DebugOutput>()) {}

Callback<std::string_view> Game1Context::stateErrors() const {
    return {output, [log = output.get()](std::string_view message) { log->error(message); }};
}

void Game1Context::tearDown() {
    // The engine was given the tweener, which the base destroys.
    engine->stopAll();
    keys->destroy();
    ModuleContext::tearDown();
}

} // namespace ks::classic
