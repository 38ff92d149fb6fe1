#pragma once

#include <string>
#include <vector>

namespace ks::editors {

/// Something that an editor can put into its scene.
struct CatalogueItem {
    std::string classname;
    std::string targetname;
    /// The library symbol of its thumbnail. Without one, the thumbnail is made from its prototype.
    std::string graphicClass;
    // Of the thumbnail. The rotation is in degrees.
    double scale = 1;
    double rotation = 0;
};

struct CatalogueSection {
    std::string label;
    std::vector<CatalogueItem> list;
};

using Catalogue = std::vector<CatalogueSection>;

} // namespace ks::editors
