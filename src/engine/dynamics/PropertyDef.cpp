/*
 * Formats a property's declaration for reading, with its type as a number and an empty
 * `prettyName` as "null".
 */
#include "engine/dynamics/PropertyDef.h"

#include <fmt/format.h>

namespace ks::engine {

std::string PropertyDef::toString() const {
    return fmt::format("{{name={} type={} prettyName={} prototype={} save={}}}", name, static_cast<int>(type),
                       prettyName.empty() ? "null" : prettyName, prototype, save);
}

} // namespace ks::engine
