/*
 * Adds game 2's sound engine and input to the shared services of an edition, and on teardown stops
 * both before the base destroys its scheduler and tweener.
 */
#include "classic/module/Game2Context.h"

namespace ks::classic {

Game2Context::Game2Context(const ModuleEdition& edition, std::shared_ptr<Library> library)
    : ModuleContext(edition, std::move(library)), engine(make<sound::KPS2_SoundEngine>(ownLibrary)),
      keys(make<game::GameInput>(game::GameInput::Edition::Game2)) {}

void Game2Context::tearDown() {
    engine->stopAll();
    keys->destroy();
    ModuleContext::tearDown();
}

} // namespace ks::classic
