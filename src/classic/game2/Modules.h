#pragma once

#include <memory>

namespace ks::classic {
class Module;
}

namespace ks::classic::game2 {

/// The roots of the two editions. Each throws an `Error` when its file cannot be read.
std::shared_ptr<Module> createBaseModule();
std::shared_ptr<Module> createExpansionModule();

} // namespace ks::classic::game2
