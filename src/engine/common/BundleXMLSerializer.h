#pragma once

#include "engine/common/Xml.h"
#include "engine/dynamics/Bundle.h"

namespace ks::engine {

/// The XML form of a bundle, in which prototypes and asset parameters are written: one child element a key, named
/// for its type, as in `<double name="x">5</double>`. Readers throw `BundleReadError`.
class BundleXMLSerializer {
public:
    /// A new document whose root, "bundle", holds the keys.
    static Xml serialize(const Bundle& bundle);
    /// Adds the names and keys to an existing element.
    static void serialize(const Bundle& bundle, pugi::xml_node target);

    /// Adds the element's keys to `target`, or to a new bundle: an `EntityBundle` if the element is named.
    static BundlePtr deserialize(pugi::xml_node element, BundlePtr target = nullptr);
    /// Reads the root element of an XML text.
    static BundlePtr fromText(std::string_view text);
};

} // namespace ks::engine
