#include "classic/game1/Modules.h"
#include "shell/ModuleHost.h"

namespace ks::shell {

void registerClassicModules(ModuleHost& host) {
    host.registerModule(classic::KPS1, classic::game1::createBaseModule);
    host.registerModule(classic::KPS1BZ, classic::game1::createExpansionModule);
}

} // namespace ks::shell
