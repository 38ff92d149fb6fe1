#pragma once

#include "editors/Catalogue.h"

namespace ks::editors {

/// The nodes and the decorative parts that the map editor offers.
const Catalogue& mapItemsList();
const std::vector<CatalogueItem>& backgroundItemsList();

} // namespace ks::editors
