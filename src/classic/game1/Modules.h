#pragma once

#include <memory>

namespace ks::classic {
class Module;
}

/// The roots of the two editions. Each reads its edition's file, and throws an `Error` when it cannot.
namespace ks::classic::game1 {

std::shared_ptr<Module> createBaseModule();
std::shared_ptr<Module> createExpansionModule();

} // namespace ks::classic::game1
