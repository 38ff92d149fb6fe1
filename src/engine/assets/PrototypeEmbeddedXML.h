#pragma once

#include "engine/assets/EmbeddedXMLAsset.h"

namespace ks::engine {

/// A prototype file. Loading it gives each named child of its root to the prototype manager, which keeps them.
class PrototypeEmbeddedXML : public EmbeddedXMLAsset {
public:
    using EmbeddedXMLAsset::EmbeddedXMLAsset;

protected:
    bool acquire(Kernel& kernel) override;
};

} // namespace ks::engine
