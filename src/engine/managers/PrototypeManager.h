#pragma once

#include "engine/dynamics/EntityBundle.h"
#include "engine/managers/Manager.h"

namespace ks::engine {

/// Owns a kernel's prototypes: the starting values of entities, by class name or by class and target name. It also
/// holds plain data records, such as the table of block materials.
class PrototypeManager : public Manager {
public:
    /// The key is the class name directly followed by the target name.
    using Table = std::map<std::string, EntityBundlePtr, std::less<>>;

    using Manager::Manager;

    /// Takes the place of an earlier prototype with the same key.
    bool add(EntityBundlePtr prototype);
    bool remove(EntityBundlePtr prototype, bool destroy = true);
    void removeAll();

    /// Null when there is none.
    EntityBundlePtr find(std::string_view classname, std::string_view targetname = {}) const;
    /// Null for an empty target name too.
    EntityBundlePtr findByClassnameAndTargetname(std::string_view classname, std::string_view targetname) const;
    // In order of addition, including those whose key a later one has taken.
    std::vector<EntityBundlePtr> findByClassname(std::string_view classname) const;
    std::vector<EntityBundlePtr> findByTargetname(std::string_view targetname) const;

    void forEach(const std::function<void(EntityBundle&)>& visit) const;
    const Table& prototypes() const { return _prototypes; }
    int total() const { return static_cast<int>(_prototypes.size()); }

protected:
    void tearDown() override;

private:
    std::vector<EntityBundlePtr> withName(std::string EntityBundle::*field, std::string_view name) const;

    Table _prototypes;
    std::vector<EntityBundlePtr> _added;
};

} // namespace ks::engine
