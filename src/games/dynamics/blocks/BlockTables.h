#pragma once

#include "games/common/Records.h"
#include "games/dynamics/blocks/BlockMaterial.h"

#include <map>
#include <optional>

namespace ks::engine {
class PrototypeManager;
}

namespace ks::games {

/// The materials and the body records by name. The kernel owns them; the first block to be activated fills them.
class BlockTables {
public:
    /// Logs an error and gives false when either prototype is missing.
    bool load(engine::PrototypeManager& prototypes, const std::string& materialsPrototype,
              const std::string& bodiesPrototype);

    const BlockMaterial* findMaterial(std::string_view name) const;
    const Bundle* findBody(std::string_view name) const;

private:
    bool loaded = false;
    std::map<std::string, BlockMaterial, std::less<>> materialsHash;
    std::map<std::string, engine::BundlePtr, std::less<>> bodiesHash;
};

} // namespace ks::games
