/*
 * Lets the base class parse the text, then deserializes the children of the root and registers the
 * resulting entity bundles.
 */
#include "engine/assets/PrototypeEmbeddedXML.h"

#include "engine/Kernel.h"
#include "engine/common/BundleXMLSerializer.h"
#include "engine/managers/PrototypeManager.h"

#include <pugixml.hpp>

namespace ks::engine {

bool PrototypeEmbeddedXML::acquire(Kernel& kernel) {
    if (!EmbeddedXMLAsset::acquire(kernel))
        return false;
    // `xml` holds a value here, as the base returns true only after filling it. A child of another
    // kind casts to null and is passed over.
    for (const auto element : xml->root().children())
        if (auto prototype = std::dynamic_pointer_cast<EntityBundle>(BundleXMLSerializer::deserialize(element)))
            kernel.prototypeManager->add(std::move(prototype));
    return true;
}

} // namespace ks::engine
