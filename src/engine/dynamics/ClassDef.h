#pragma once

#include "engine/dynamics/PropertyDef.h"

#include <deque>

namespace ks::engine {

/// What `MetaData` knows of one class.
struct ClassDef {
    using Factory = std::shared_ptr<Object> (*)();

    std::string classname;
    /// The base named at registration, which need not be the class's real one. Empty for none.
    std::string baseClassname;
    /// Null for a class that cannot be made without arguments.
    Factory classRef = nullptr;
    /// The class's own declarations, in order. They keep their addresses.
    std::deque<PropertyDef> properties;

    /// The declaration of that name, appended if there is none yet.
    PropertyDef& defineProperty(std::string_view name);
    const PropertyDef* getProperty(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return getProperty(name) != nullptr; }
};

} // namespace ks::engine
