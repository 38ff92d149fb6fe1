/*
 * Builds the root module of each edition around a new context with that edition's rules:
 * `KPS1_Main` for the base, `PreloaderKPS1BZ` for the expansion.
 */
#include "classic/game1/Modules.h"

#include "classic/game1/shell/KPS1_Main.h"
#include "classic/game1/shell/PreloaderKPS1BZ.h"

namespace ks::classic::game1 {

std::shared_ptr<Module> createBaseModule() {
    return make<KPS1_Main>(make<Context>(BASE));
}

std::shared_ptr<Module> createExpansionModule() {
    return make<PreloaderKPS1BZ>(make<Context>(BONANZO));
}

} // namespace ks::classic::game1
