#pragma once

#include "editors/Catalogue.h"

namespace ks::editors {

/// Every piece that the castle editor offers.
const Catalogue& buildItemsList();
const std::vector<CatalogueItem>& environmentItemsList();

} // namespace ks::editors
