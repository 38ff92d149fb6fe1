/*
 * Builds the services that an edition shares among its objects, choosing their behaviour by game
 * and expansion, and ends the scheduler and tweener on teardown.
 */
#include "classic/module/ModuleContext.h"

#include "debug/Debug.h"
#include "platform/core/Files.h"
#include "platform/library/Library.h"
#include "platform/tween/Tweener.h"

namespace ks::classic {
namespace {

utils::CallScheduler::Options schedulerOptions(const ModuleEdition& edition) {
    return {.ticksOnTimer = edition.game == 1, .removesBeforeCalling = edition.game == 1, .removeAllResumes = false};
}

void warnOfStore(const std::string& fault) {
    debug::Debug::warnBeyondTheRun(fault);
}

} // namespace

// The library is initialised before the clip library that reads from it. The edition is kept by
// reference and must outlive the context. The settings flag is false only for game 1 without its
// expansion.
ModuleContext::ModuleContext(const ModuleEdition& edition, std::shared_ptr<Library> library)
    : ownLibrary(library ? std::move(library) : make<Library>(programFolder() / edition.path)), tweens(make<Tweener>()),
      identity(edition), clipLibrary(make<game::ClipLibrary>(ownLibrary, edition.isExpansion)),
      scheduler(make<utils::CallScheduler>(schedulerOptions(edition))),
      switches(make<game::ClassicSettings>(edition.game != 1 || edition.isExpansion)),
      saves(std::string(edition.name()), &warnOfStore) {}

void ModuleContext::tearDown() {
    scheduler->destroy();
    tweens->destroy();
}

} // namespace ks::classic
