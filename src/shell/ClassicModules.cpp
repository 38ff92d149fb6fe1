#include "shell/ModuleHost.h"

namespace ks::shell {

void registerClassicModules(ModuleHost& /*host*/) {}

} // namespace ks::shell
