/*
 * Moves single properties between an entity and a bundle through the `readField` and `writeField`
 * of their `PropertyDef`. Both directions first pass `requireUsable`, which turns an unusable
 * declaration into an error that names the property, its type and the entity's class. Outputs are
 * skipped before that check.
 */
#include "engine/dynamics/PropertySerialization.h"

#include "engine/dynamics/Entity.h"
#include "engine/dynamics/PropertyDef.h"

#include <cmath>
#include <fmt/format.h>

namespace ks::engine {
namespace {

using enum DataType;

// The arguments are the property's name, its type and the entity's class.
constexpr std::string_view MISSING =
    "Property '{}' of type '{}' does not exist on entity '{}' and cannot be serialized.";
constexpr std::string_view UNWRITABLE = "Property '{}' is not of type '{}' and cannot be serialized on entity '{}'.";
constexpr std::string_view UNREADABLE = "Property '{}' is not of type '{}' and cannot be deserialized on entity '{}'.";
constexpr std::string_view UNDEFINED =
    "Property '{}' of type '{}' is undefined and cannot be deserialized on entity '{}'.";
constexpr std::string_view UNSUPPORTED = "Property '{}' of type '{}' and cannot be serialized on entity '{}'.";

std::string describe(std::string_view fault, const Entity& entity, const PropertyDef& property) {
    // The text is chosen at run time, so its placeholders are not checked by the compiler: a fault
    // may use at most these three arguments, in this order.
    return fmt::format(fmt::runtime(fault), property.name, getAsString(property.type).value_or("null"),
                       entity.classname());
}

/// The type of the field that holds values of a declared type.
DataType fieldTypeFor(DataType declared) {
    // Fields come in fewer types than declarations: a property declared SHORT lives in an int, and
    // one declared FLOAT or LONG in a double.
    switch (declared) {
    case BYTE:
    case SHORT: return INT;
    case FLOAT:
    case LONG: return DOUBLE;
    case SHORT_ARRAY: return INT_ARRAY;
    case FLOAT_ARRAY:
    case LONG_ARRAY: return DOUBLE_ARRAY;
    case RENDERER: return SERIALIZABLE;
    default: return declared;
    }
}

// `MissingError` is what a property that does not exist throws: `TypeError` when writing, `Error`
// when reading. The other faults throw `Error` both ways.
template <class MissingError>
void requireUsable(const Entity& entity, const PropertyDef& property, std::string_view mismatch) {
    if (!property.readField && !entity.hasOutputEvent(property.name) && !entity.hasInputCallback(property.name))
        throw MissingError(describe(MISSING, entity, property));
    if (property.type == VOID || property.type == INPUT || !getAsString(property.type))
        throw Error(describe(UNSUPPORTED, entity, property));
    // A FLOAT property on a double field passes, since both sides are DOUBLE; on an int field it
    // fails, DOUBLE against INT.
    if (fieldTypeFor(property.type) != property.fieldType)
        throw Error(describe(mismatch, entity, property));
}

} // namespace

void writeProperty(const Entity& entity, const PropertyDef& property, Bundle& bundle) {
    if (property.type == OUTPUT)
        return;
    requireUsable<TypeError>(entity, property, UNWRITABLE);

    Bundle::Entry entry{storedType(property.type), property.readField(entity)};
    if (auto* real = std::get_if<double>(&entry.value); real && std::isnan(*real))
        *real = 0;
    // Longs and lists of longs are not put into the bundle at all. A string without a value still
    // is, so its key is there, while other types without a value leave no key.
    const bool isLong = entry.type == LONG || entry.type == LONG_ARRAY;
    if (!isLong && (entry.hasValue() || entry.type == STRING))
        bundle.put(property.name, entry.type, std::move(entry.value));
}

void readProperty(Entity& entity, const PropertyDef& property, const Bundle& bundle) {
    if (property.type == OUTPUT)
        return;
    requireUsable<Error>(entity, property, UNREADABLE);
    // The field refuses, for example, when it is a pointer to a serializable object and holds none
    // to update.
    if (!property.writeField(entity, bundle, property.name))
        throw Error(describe(UNDEFINED, entity, property));
}

} // namespace ks::engine
