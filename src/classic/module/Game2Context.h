#pragma once

#include "classic/module/ModuleContext.h"
#include "debug/classic/ClassicDebug.h"
#include "game/GameInput.h"
#include "sound/KPS2_SoundEngine.h"

namespace ks::classic {

/// The context of an edition of classic game 2: `make<Game2Context>(KPS2)`.
class Game2Context : public ModuleContext {
public:
    explicit Game2Context(const ModuleEdition& edition, std::shared_ptr<Library> library = nullptr);

    sound::KPS2_SoundEngine& sound() const { return *engine; }
    game::GameInput& input() const { return *keys; }
    /// Its messages reach no sink until somebody calls its `init`.
    debug::ClassicDebug& log() { return logger; }

protected:
    void tearDown() override;

private:
    const std::shared_ptr<sound::KPS2_SoundEngine> engine;
    const std::shared_ptr<game::GameInput> keys;
    debug::ClassicDebug logger;
};

} // namespace ks::classic
