#pragma once

#include <optional>
#include <string_view>

namespace ks::engine {

/// The type of a bundle value or of a declared entity property. The codes are stored in saves and must not change.
enum class DataType {
    VOID = 0,
    BOOL = 1,
    BYTE = 2,
    DOUBLE = 3,
    NUMBER = DOUBLE,
    FLOAT = 4,
    INT = 5,
    LONG = 6,
    SHORT = 7,
    STRING = 8,
    BOOL_ARRAY = 9,
    BYTE_ARRAY = 10,
    DOUBLE_ARRAY = 11,
    FLOAT_ARRAY = 12,
    INT_ARRAY = 13,
    LONG_ARRAY = 14,
    SHORT_ARRAY = 15,
    STRING_ARRAY = 16,
    OUTPUT = 17,
    INPUT = 18,
    BUNDLE = 19,
    SERIALIZABLE = 20,
    BUNDLE_ARRAY = 21,
    RENDERER = 22,
    POINT = 64,
    RECTANGLE = 65,
};

/// The name that the XML and object forms use, or none for a code that is not assigned.
std::optional<std::string_view> getAsString(DataType type);

/// The type of a name, letter case included. "number" and "prototype" are read as `DOUBLE` and `BUNDLE`.
std::optional<DataType> getAsType(std::string_view name);

/// The type under which a bundle holds such a value: points, renderers and the like are plain nested bundles.
DataType storedType(DataType type);

} // namespace ks::engine
