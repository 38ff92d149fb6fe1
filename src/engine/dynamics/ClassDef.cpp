/*
 * Looks up a class's own property declarations by name in a linear scan, without asking the base
 * class, and appends missing ones on demand; appending leaves earlier references valid.
 */
#include "engine/dynamics/ClassDef.h"

#include <algorithm>

namespace ks::engine {

PropertyDef& ClassDef::defineProperty(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &PropertyDef::name);
    return found != properties.end() ? *found : properties.emplace_back(PropertyDef{.name = std::string(name)});
}

const PropertyDef* ClassDef::getProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &PropertyDef::name);
    return found != properties.end() ? &*found : nullptr;
}

} // namespace ks::engine
