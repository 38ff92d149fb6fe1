/*
 * Writes a bundle as child elements of an XML element and reads it back. An element's tag gives
 * the type and its "name" attribute the key; arrays hold one child per item, and entity names are
 * attributes of the element itself. Writing goes through `ElementWriter`, which calls `serialize`
 * again for nested bundles, while `readBundle` and `readKey` call each other and count the depth.
 */
#include "engine/common/BundleXMLSerializer.h"

#include "engine/common/BundleForms.h"
#include "engine/dynamics/EntityBundle.h"
#include "platform/core/Numbers.h"
#include "utils/Base64.h"
#include "utils/Compression.h"

#include <pugixml.hpp>

namespace ks::engine {
namespace {

using enum DataType;

// Writer and reader both take the item tags from here, so a changed name makes existing texts lose
// their items. The default serves BUNDLE_ARRAY.
const char* itemName(DataType arrayType) {
    switch (arrayType) {
    case BOOL_ARRAY: return "bool";
    case DOUBLE_ARRAY: return "double";
    case FLOAT_ARRAY: return "float";
    case INT_ARRAY: return "int";
    case SHORT_ARRAY: return "short";
    case STRING_ARRAY: return "string";
    default: return "bundle";
    }
}

/// Fills one element with a value.
struct ElementWriter {
    pugi::xml_node element;
    DataType type;

    void operator()(std::monostate) const {}
    // pugixml writes "true" or "false", the former being the one text that `readBool` takes as
    // true.
    void operator()(bool value) const { element.text().set(value); }
    void operator()(int value) const { element.text().set(value); }
    void operator()(double value) const { (*this)(numberText(value)); }
    void operator()(const std::string& value) const { element.text().set(value.c_str()); }
    // Compressed first and then encoded, as XML text cannot carry raw bytes. `readKey` undoes the
    // two in reverse.
    void operator()(const SharedList<std::uint8_t>& bytes) const {
        (*this)(utils::Base64::encode(utils::zlibCompress(*bytes)));
    }
    // A null pointer leaves the element empty, which reads back as an empty bundle.
    void operator()(const BundlePtr& bundle) const {
        if (bundle)
            BundleXMLSerializer::serialize(*bundle, element);
    }
    template <class T>
    void operator()(const SharedList<T>& list) const {
        // `append_child` is not const but this operator is, so it works on a copy of the node. The
        // copy is a handle to the same element.
        auto parent = element;
        for (const T& item : std::as_const(*list))
            ElementWriter{parent.append_child(itemName(type)), type}(item);
    }
};

// The match is exact: "1", "True" and an empty text are all false.
bool readBool(pugi::xml_node element) {
    return elementText(element) == "true";
}

double readNumber(pugi::xml_node element) {
    return parseNumber(elementText(element));
}

int readInt(pugi::xml_node element) {
    return toInt32(readNumber(element));
}

// Takes just the children with the expected tag, such as "int" for INT_ARRAY, and passes over
// others. With none of them the array is empty.
template <class Read>
auto readItems(pugi::xml_node element, DataType type, Read read) {
    std::vector<decltype(read(element))> items;
    for (const auto item : element.children(itemName(type)))
        items.push_back(read(item));
    return items;
}

// Declared ahead because `readKey` needs it for nested bundles and it needs `readKey` in turn.
BundlePtr readBundle(pugi::xml_node element, BundlePtr target, int depth);

void readKey(Bundle& bundle, pugi::xml_node element, int depth) {
    // For a missing attribute pugixml gives an empty string, so such an element is stored under
    // the empty key.
    const std::string_view key = element.attribute("name").value();
    const auto readNested = [depth](pugi::xml_node nested) { return readBundle(nested, nullptr, depth + 1); };
    switch (const DataType type = storedType(getAsType(element.name()).value_or(VOID))) {
    case BOOL: return bundle.putBool(key, readBool(element));
    case BYTE: return bundle.putByte(key, readInt(element));
    case SHORT: return bundle.putShort(key, readInt(element));
    case INT: return bundle.putInt(key, readInt(element));
    case FLOAT: return bundle.putFloat(key, readNumber(element));
    case DOUBLE: return bundle.putDouble(key, readNumber(element));
    case STRING: return bundle.putString(key, elementText(element));
    case BOOL_ARRAY: return bundle.putBoolArray(key, readItems(element, type, readBool));
    case BYTE_ARRAY: return bundle.putByteArray(key, unpackByteBuffer(utils::Base64::decode(elementText(element))));
    case SHORT_ARRAY: return bundle.putShortArray(key, readItems(element, type, readInt));
    case INT_ARRAY: return bundle.putIntArray(key, readItems(element, type, readInt));
    case FLOAT_ARRAY: return bundle.putFloatArray(key, readItems(element, type, readNumber));
    case DOUBLE_ARRAY: return bundle.putDoubleArray(key, readItems(element, type, readNumber));
    case STRING_ARRAY: return bundle.putStringArray(key, readItems(element, type, elementText));
    case BUNDLE: return bundle.putBundle(key, readNested(element));
    case BUNDLE_ARRAY: return bundle.putBundleArray(key, readItems(element, type, readNested));
    default: return;
    }
}

BundlePtr readBundle(pugi::xml_node element, BundlePtr target, int depth) {
    const auto classname = element.attribute("classname");
    const auto targetname = element.attribute("targetname");
    std::optional<EntityNames> names;
    // It is the presence of an attribute that counts, not its text: an empty classname still makes
    // a new bundle an entity. The attribute that is missing yields an empty name.
    if (classname || targetname)
        names = {classname.value(), targetname.value()};

    auto bundle = bundleToFill(std::move(target), std::move(names), depth);
    for (const auto child : element.children())
        readKey(*bundle, child, depth);
    return bundle;
}

void writeName(pugi::xml_node element, const char* attribute, const std::string& name) {
    if (name.empty())
        return;
    // `append_attribute` does not replace, so an earlier attribute must go first or the element
    // would have two of that name. An empty name returns above and leaves any existing attribute
    // alone.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = name.c_str();
}

} // namespace

Xml BundleXMLSerializer::serialize(const Bundle& bundle) {
    Xml xml = Xml::withRoot("bundle");
    serialize(bundle, xml.root());
    return xml;
}

// Children are appended without a look at those already there, so writing twice into one element
// gives each key two elements.
void BundleXMLSerializer::serialize(const Bundle& bundle, pugi::xml_node target) {
    if (const auto* entity = bundle.asEntity()) {
        writeName(target, "classname", entity->classname);
        writeName(target, "targetname", entity->targetname);
    }
    for (const auto& [key, entry] : bundle.hash()) {
        if (!entry.hasValue())
            continue;
        auto element = target.append_child(std::string(*getAsString(entry.type)).c_str());
        element.append_attribute("name") = key.c_str();
        std::visit(ElementWriter{element, entry.type}, entry.value);
    }
}

BundlePtr BundleXMLSerializer::deserialize(pugi::xml_node element, BundlePtr target) {
    return readBundle(element, std::move(target), 0);
}

BundlePtr BundleXMLSerializer::fromText(std::string_view text) {
    try {
        return deserialize(Xml::parse(text).root());
    } catch (const Error& error) {
        // Errors from the XML parser and from the values alike reach the caller as
        // `BundleReadError`.
        throw BundleReadError(error.what());
    }
}

} // namespace ks::engine
