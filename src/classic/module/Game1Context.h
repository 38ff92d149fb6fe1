#pragma once

#include "classic/module/ModuleContext.h"
#include "debug/classic/DebugOutput.h"
#include "game/KPS1_GameInput.h"
#include "sound/KPS1_SoundEngine.h"

namespace ks::classic {

/// The context of an edition of classic game 1: `make<Game1Context>(KPS1BZ)`.
class Game1Context : public ModuleContext {
public:
    explicit Game1Context(const ModuleEdition& edition, std::shared_ptr<Library> library = nullptr);

    sound::KPS1_SoundEngine& sound() const { return *engine; }
    game::KPS1_GameInput& input() const { return *keys; }
    debug::DebugOutput& log() const { return *output; }
    /// For the constructor of a `RecordFSM`.
    Callback<std::string_view> stateErrors() const;

protected:
    void tearDown() override;

private:
    const std::shared_ptr<sound::KPS1_SoundEngine> engine;
    const std::shared_ptr<game::KPS1_GameInput> keys;
    const std::shared_ptr<debug::DebugOutput> output;
};

} // namespace ks::classic
