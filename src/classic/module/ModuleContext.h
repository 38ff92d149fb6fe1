#pragma once

#include "classic/module/ModuleEdition.h"
#include "game/ClassicSettings.h"
#include "game/ClipLibrary.h"
#include "utils/CallScheduler.h"
#include "utils/SaveUtil.h"

#include <memory>

namespace ks::inline platform {
class Library;
class Tweener;
} // namespace ks::inline platform

namespace ks::classic {

/// The services that one classic edition has to itself for the whole run, so that "stop all" and "remove all" reach
/// nobody else. Its `Module` owns it, and since it holds nothing of the game, the game's objects may hold it too.
/// `Game1Context` and `Game2Context` add what differs between the games.
class ModuleContext : public Object {
public:
    const ModuleEdition& edition() const { return identity; }
    bool isExpansion() const { return identity.isExpansion; }

    Library& library() const { return *ownLibrary; }
    game::ClipLibrary& clips() const { return *clipLibrary; }
    utils::CallScheduler& caller() const { return *scheduler; }
    Tweener& tweener() const { return *tweens; }
    /// Closed until the module calls `init` with its store's name.
    utils::SaveUtil& store() { return saves; }
    game::ClassicSettings& settings() const { return *switches; }

protected:
    /// Without a library it reads the edition's file, and throws an `Error` that names it when that fails.
    ModuleContext(const ModuleEdition& edition, std::shared_ptr<Library> library);

    void tearDown() override;

    const std::shared_ptr<Library> ownLibrary;
    const std::shared_ptr<Tweener> tweens;

private:
    const ModuleEdition& identity;
    const std::shared_ptr<game::ClipLibrary> clipLibrary;
    const std::shared_ptr<utils::CallScheduler> scheduler;
    const std::shared_ptr<game::ClassicSettings> switches;
    utils::SaveUtil saves;
};

} // namespace ks::classic
