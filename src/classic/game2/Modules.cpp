/*
 * Makes each edition's root and hands it out as a plain `Module`.
 */
#include "classic/game2/Modules.h"

#include "classic/game2/Main.h"

namespace ks::classic::game2 {

std::shared_ptr<Module> createBaseModule() {
    return make<MainKPS2>();
}

std::shared_ptr<Module> createExpansionModule() {
    return make<MainKPS2BZ>();
}

} // namespace ks::classic::game2
