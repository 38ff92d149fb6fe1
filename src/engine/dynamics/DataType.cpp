/*
 * Translates type codes to names and back by scanning one table from the top, so the order of its
 * rows decides which name a code gets. Either direction gives none when no row matches.
 */
#include "engine/dynamics/DataType.h"

namespace ks::engine {
namespace {

using enum DataType;

struct TypeName {
    DataType type;
    std::string_view name;
};

// A type is written under the first of its names.
constexpr TypeName NAMES[] = {
    {VOID, "void"},
    {BOOL, "bool"},
    {BYTE, "byte"},
    {DOUBLE, "double"},
    {FLOAT, "float"},
    {INT, "int"},
    {LONG, "long"},
    {SHORT, "short"},
    {STRING, "string"},
    {BOOL_ARRAY, "boolArray"},
    {BYTE_ARRAY, "byteArray"},
    {DOUBLE_ARRAY, "doubleArray"},
    {FLOAT_ARRAY, "floatArray"},
    {INT_ARRAY, "intArray"},
    {LONG_ARRAY, "longArray"},
    {SHORT_ARRAY, "shortArray"},
    {STRING_ARRAY, "stringArray"},
    {OUTPUT, "output"},
    {INPUT, "input"},
    {BUNDLE, "bundle"},
    {SERIALIZABLE, "serializable"},
    {BUNDLE_ARRAY, "bundleArray"},
    {RENDERER, "renderer"},
    {POINT, "point"},
    {RECTANGLE, "rectangle"},
    {NUMBER, "number"},
    {BUNDLE, "prototype"},
};

} // namespace

// NUMBER is the same code as DOUBLE, so it comes out as "double"; BUNDLE likewise stops at
// "bundle" and never reaches "prototype".
std::optional<std::string_view> getAsString(DataType type) {
    for (const auto& entry : NAMES)
        if (entry.type == type)
            return entry.name;
    return std::nullopt;
}

std::optional<DataType> getAsType(std::string_view name) {
    for (const auto& entry : NAMES)
        if (entry.name == name)
            return entry.type;
    return std::nullopt;
}

// POINT becomes BUNDLE, for example, while INT, the arrays, OUTPUT and INPUT pass through
// unchanged.
DataType storedType(DataType type) {
    const bool nested = type == SERIALIZABLE || type == RENDERER || type == POINT || type == RECTANGLE;
    return nested ? BUNDLE : type;
}

} // namespace ks::engine
