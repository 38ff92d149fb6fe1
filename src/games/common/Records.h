#pragma once

#include "engine/dynamics/Bundle.h"

namespace ks::games {

using engine::Bundle;

/// A list of sound, effect or piece records, shared with the prototype that it came from. Null is empty.
using Records = engine::SharedList<engine::BundlePtr>;

inline std::span<const engine::BundlePtr> each(const Records& records) {
    return records ? std::span<const engine::BundlePtr>(*records) : std::span<const engine::BundlePtr>();
}

/// Sets the field from a key that was saved as a real number; any other type is ignored.
inline bool readReal(const Bundle& bundle, std::string_view key, double& field) {
    const engine::DataType type = bundle.getType(key);
    return (type == engine::DataType::FLOAT || type == engine::DataType::DOUBLE) && bundle.read(key, field);
}

/// Sets the field from a key of exactly that type.
template <class Field>
bool readTyped(const Bundle& bundle, std::string_view key, engine::DataType type, Field& field) {
    return bundle.getType(key) == type && bundle.read(key, field);
}

inline void putUnlessEmpty(Bundle& bundle, std::string_view key, const std::string& text) {
    if (!text.empty())
        bundle.putString(key, text);
}

} // namespace ks::games
