#pragma once

#include "engine/dynamics/Bundle.h"
#include "platform/core/Object.h"

namespace ks::engine {

/// One property that a class declares, and the way to its field. Owned by its `ClassDef`.
struct PropertyDef {
    std::string name;
    DataType type = DataType::VOID;
    /// Takes its value from prototypes.
    bool prototype = false;
    /// Is written by saves and read back by restores.
    bool save = false;
    std::string prettyName;

    /// The type that the field would be declared as by default.
    DataType fieldType = DataType::VOID;
    /// Both are empty for a declaration without a field, such as an output.
    std::function<Bundle::Data(const Object&)> readField;
    std::function<bool(Object&, const Bundle&, std::string_view key)> writeField;

    std::string toString() const;
};

} // namespace ks::engine
