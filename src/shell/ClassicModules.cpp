/*
 * Registers four creator functions with the host, a base module and an expansion for each of two
 * classic games, each under its own key.
 */
#include "classic/game1/Modules.h"
#include "classic/game2/Modules.h"
#include "shell/ModuleHost.h"

namespace ks::shell {

void registerClassicModules(ModuleHost& host) {
    host.registerModule(classic::KPS1, classic::game1::createBaseModule);
    host.registerModule(classic::KPS1BZ, classic::game1::createExpansionModule);
    host.registerModule(classic::KPS2, classic::game2::createBaseModule);
    host.registerModule(classic::KPS2BZ, classic::game2::createExpansionModule);
}

} // namespace ks::shell
