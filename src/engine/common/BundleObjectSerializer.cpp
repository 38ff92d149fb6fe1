/*
 * Converts a bundle to a tree of `Value` nodes and back, with JSON text as a thin layer on top.
 * Writing visits each stored value with `ValueWriter`, which calls the serializer again for nested
 * bundles; reading recurses between `readNode` and `readItem`. The member names are fields of the
 * serializer, so a tree must be read with the same names it was written with.
 */
#include "engine/common/BundleObjectSerializer.h"

#include "engine/common/BundleForms.h"
#include "engine/common/ValueConversion.h"
#include "engine/dynamics/EntityBundle.h"

namespace ks::engine {
namespace {

using enum DataType;

struct ValueWriter {
    const BundleObjectSerializer& serializer;

    // Scalars and strings land here; the overloads below are closer matches for the other kinds.
    template <class T>
    Value operator()(const T& scalar) const {
        return Value(scalar);
    }
    Value operator()(std::monostate) const { return {}; }
    // `serialize` skips BYTE_ARRAY entries before visiting. Without this overload a buffer would
    // match the list template.
    Value operator()(const SharedList<std::uint8_t>&) const { return {}; }
    // Using the same serializer keeps its member names in nested nodes too. A null pointer becomes
    // an empty node, since a null one would be refused on reading.
    Value operator()(const BundlePtr& bundle) const {
        return bundle ? serializer.serialize(*bundle) : serializer.serialize(Bundle());
    }
    template <class T>
    Value operator()(const SharedList<T>& list) const {
        Value array = Value::list();
        for (const T& item : std::as_const(*list))
            array.push((*this)(item));
        return array;
    }
};

void requirePresent(const Value& value) {
    if (value.isNull())
        throw BundleReadError("A bundle or one of its properties is null.");
}

// A missing or null name counts as empty, so a node may carry just one of the two.
std::string nameOf(const Value& node, std::string_view member) {
    return node[member].isNull() ? std::string() : node[member].toText();
}

} // namespace

Value BundleObjectSerializer::serialize(const Bundle& bundle, Value target) const {
    if (const auto* entity = bundle.asEntity()) {
        // Empty names are left out, so an entity with neither name reads back as a plain bundle
        // unless the caller supplies a target.
        if (!entity->classname.empty())
            target.set("classname", entity->classname);
        if (!entity->targetname.empty())
            target.set("targetname", entity->targetname);
    }
    Value properties = Value::list();
    for (const auto& [key, entry] : bundle.hash()) {
        if (!entry.hasValue() || entry.type == BYTE_ARRAY)
            continue;
        Value item = Value::record();
        item.set(keyName, key);
        item.set(typeName, std::string(*getAsString(entry.type)));
        item.set(valueName, std::visit(ValueWriter{*this}, entry.value));
        properties.push(std::move(item));
    }
    target.set(propertiesName, std::move(properties));
    return target;
}

BundlePtr BundleObjectSerializer::deserialize(const Value& node, BundlePtr target) const {
    return readNode(node, std::move(target), 0);
}

std::string BundleObjectSerializer::toJson(const Bundle& bundle) {
    return BundleObjectSerializer().serialize(bundle).toJson();
}

BundlePtr BundleObjectSerializer::fromJson(std::string_view text) {
    try {
        return BundleObjectSerializer().deserialize(Value::fromJson(text));
    } catch (const Error& error) {
        // Parsing and conversion errors are rethrown as one type with their message kept, so that
        // callers need to catch only `BundleReadError`.
        throw BundleReadError(error.what());
    }
}

BundlePtr BundleObjectSerializer::readNode(const Value& node, BundlePtr target, int depth) const {
    requirePresent(node);
    std::optional<EntityNames> names;
    if (node.has("classname") || node.has("targetname"))
        names = {nameOf(node, "classname"), nameOf(node, "targetname")};

    auto bundle = bundleToFill(std::move(target), std::move(names), depth);
    // A node whose properties are absent or not a list adds no keys and is no error.
    if (const Value& properties = node[propertiesName]; properties.isList())
        for (const Value& item : properties.items())
            readItem(*bundle, item, depth);
    return bundle;
}

void BundleObjectSerializer::readItem(Bundle& bundle, const Value& item, int depth) const {
    requirePresent(item);
    // An incomplete item is skipped, whereas a null one has already thrown above.
    if (!item.has(keyName) || !item[typeName].isText() || !item.has(valueName))
        return;
    const std::string key = item[keyName].toText();
    // An unknown type name becomes VOID, for which neither switch has a case.
    const DataType type = storedType(getAsType(item[typeName].toText()).value_or(VOID));
    const Value& value = item[valueName];
    // Each level adds one to the depth, which `bundleToFill` limits.
    const auto readNested = [&](const Value& nested) { return readNode(nested, nullptr, depth + 1); };

    switch (type) {
    case BOOL: return bundle.putBool(key, value.toBool());
    case BYTE: return bundle.putByte(key, valueAsInt(value));
    case SHORT: return bundle.putShort(key, valueAsInt(value));
    case INT: return bundle.putInt(key, valueAsInt(value));
    case FLOAT: return bundle.putFloat(key, value.toNumber());
    case DOUBLE: return bundle.putDouble(key, value.toNumber());
    case STRING: return bundle.putString(key, value.toText());
    case BUNDLE: return bundle.putBundle(key, readNested(value));
    default: break;
    }
    // The types above take a single value. Those below need a list, so this one test drops an
    // array key whose value is anything else.
    if (!value.isList())
        return;
    switch (type) {
    case BOOL_ARRAY: return bundle.putBoolArray(key, convertItems(value, &Value::toBool));
    case SHORT_ARRAY: return bundle.putShortArray(key, convertItems(value, valueAsInt));
    case INT_ARRAY: return bundle.putIntArray(key, convertItems(value, valueAsInt));
    case FLOAT_ARRAY: return bundle.putFloatArray(key, convertItems(value, &Value::toNumber));
    case DOUBLE_ARRAY: return bundle.putDoubleArray(key, convertItems(value, &Value::toNumber));
    case STRING_ARRAY: return bundle.putStringArray(key, convertItems(value, &Value::toText));
    case BUNDLE_ARRAY: return bundle.putBundleArray(key, convertItems(value, readNested));
    default: return;
    }
}

} // namespace ks::engine
