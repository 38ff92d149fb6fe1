#pragma once

#include "engine/dynamics/Bundle.h"

namespace ks::engine {

/// A bundle that also names an entity: the form of every prototype and every saved entity. Empty means unnamed.
class EntityBundle : public Bundle {
public:
    explicit EntityBundle(std::string_view classname = {}, std::string_view targetname = {})
        : classname(classname), targetname(targetname) {}

    const EntityBundle* asEntity() const override { return this; }
    std::string toString() const override;

    std::string classname;
    std::string targetname;
};

using EntityBundlePtr = std::shared_ptr<EntityBundle>;

} // namespace ks::engine
