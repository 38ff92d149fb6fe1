#pragma once

#include "classic/game1/castle/DizeroCode.h"

namespace ks::classic::game1 {

class Context;

/// An edition's campaign castles, in order.
using Levels = std::vector<DizeroCode>;

/// Reads the edition's table: a list of pieces a line in the base edition, an XML document in the expansion.
Levels loadLevels(const Context& context);

} // namespace ks::classic::game1
