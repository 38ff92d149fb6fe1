#pragma once

#include "engine/assets/RuntimeAsset.h"
#include "engine/common/Xml.h"

namespace ks::engine {

/// A text of the library, parsed as XML. A missing or malformed one is logged and leaves the asset unloaded.
class EmbeddedXMLAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    std::optional<Xml> xml;

protected:
    bool acquire(Kernel& kernel) override;
    void release() override { xml.reset(); }
};

} // namespace ks::engine
