/*
 * Stores typed values under string keys in one sorted map and converts them on the way in and out.
 * Writes go through put or table(), reads through hash() or valueOf(), and these meet in the check
 * that rejects a destroyed bundle. Scalars are converted freely by realOf, flagOf and AsText,
 * while lists and nested bundles are handed out as the shared pointers themselves. A null pointer
 * or absent string is stored as a key that has a type but no value, which several methods treat
 * differently from a missing key.
 */
#include "engine/dynamics/Bundle.h"

#include "engine/common/ValueConversion.h"
#include "engine/dynamics/ISerializable.h"
#include "platform/core/Error.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace ks::engine {
namespace {

using enum DataType;

/// Unsigned 32-bit values count too; they wrap when stored.
bool fitsInt(double number) {
    return number == std::trunc(number) && number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::uint32_t>::max();
}

// 3.0 becomes INT 3, while 2.5 stays DOUBLE 2.5. Literal members and objects share this rule, so
// the same number gets the same type from either source.
Bundle::Entry numberEntry(double number) {
    return fitsInt(number) ? Bundle::Entry{INT, toInt32(number)} : Bundle::Entry{DOUBLE, number};
}

BundlePtr bundleFromObject(const Value& source) {
    auto bundle = makeBundle();
    bundle->fromObject(source);
    return bundle;
}

/// The first element decides the type of the whole vector.
void putArray(Bundle& bundle, std::string_view key, const Value& array) {
    // With no first element there is nothing to tell the type from, so an empty list leaves the
    // key unset.
    if (array.items().empty())
        return;
    // [2.5, 1] is stored as doubles, whereas [1, 2.5] takes the int branch and sends every element
    // through valueAsInt. Anything that is not a bool, number or text lands in the bundle branch,
    // where an element that is not a record turns into an empty bundle.
    const Value& first = array.items().front();
    if (first.isBool())
        bundle.putBoolArray(key, convertItems(array, &Value::toBool));
    else if (first.isNumber() && fitsInt(first.toNumber()))
        bundle.putIntArray(key, convertItems(array, valueAsInt));
    else if (first.isNumber())
        bundle.putDoubleArray(key, convertItems(array, &Value::toNumber));
    else if (first.isText())
        bundle.putStringArray(key, convertItems(array, &Value::toText));
    else
        bundle.putBundleArray(key, convertItems(array, bundleFromObject));
}

// Visitor behind a deep merge. The overloads for bundles are not templates, so they win over the
// generic ones, which would copy only the pointers. Lists are dereferenced unchecked: this relies
// on putShared storing a null pointer as no value at all. Null elements inside a bundle list are
// allowed and stay null.
struct DeepCopy {
    template <class T>
    Bundle::Data operator()(const T& scalar) const {
        return scalar;
    }
    template <class T>
    Bundle::Data operator()(const SharedList<T>& list) const {
        return std::make_shared<std::vector<T>>(*list);
    }
    Bundle::Data operator()(const BundlePtr& bundle) const { return bundle->clone(); }
    Bundle::Data operator()(const SharedList<BundlePtr>& bundles) const {
        auto copy = std::make_shared<std::vector<BundlePtr>>();
        for (const auto& bundle : *bundles)
            copy->push_back(bundle ? bundle->clone() : nullptr);
        return copy;
    }
};

// Scalars compare with ==, so a NaN never equals another NaN and a bundle that holds one differs
// from its own clone.
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}

// Must stay declared ahead of the list overload below. Its lambda would otherwise pick the generic
// template for the elements and compare bundles by address instead of by content. Two null
// pointers count as equal, a null and a bundle do not.
bool same(const BundlePtr& a, const BundlePtr& b) {
    return a && b ? a->equals(*b) : a == b;
}

template <class T>
bool same(const SharedList<T>& a, const SharedList<T>& b) {
    return std::ranges::equal(*a, *b, [](const T& left, const T& right) { return same(left, right); });
}

// Entries without a value match nothing, not even each other. Once the types agree, both values
// are taken to be the same alternative, which is the rule that put asks of its callers; std::get
// throws if they are not.
bool sameEntry(const Bundle::Entry& a, const Bundle::Entry& b) {
    if (a.type != b.type || !a.hasValue() || !b.hasValue())
        return false;
    return std::visit([&]<class T>(const T& value) { return same(value, std::get<T>(b.value)); }, a.value);
}

// Visitor for getString, the text readers and the log form. Lists are joined with commas and no
// brackets, so {1, 2} gives "1,2"; bytes are the exception and are taken as the characters of one
// string.
struct AsText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(double value) const { return numberText(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const BundlePtr& bundle) const { return bundle ? bundle->toString() : "null"; }
    std::string operator()(const SharedList<std::uint8_t>& bytes) const { return {bytes->begin(), bytes->end()}; }
    template <class T>
    std::string operator()(const SharedList<T>& list) const {
        std::vector<std::string> texts;
        for (const T& item : std::as_const(*list))
            texts.push_back((*this)(item));
        return fmt::to_string(fmt::join(texts, ","));
    }
};

// Numeric view of any value: true counts as 1, text is parsed, and lists, bundles or a missing
// value give NaN.
double realOf(const Bundle::Data& value) {
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* whole = std::get_if<int>(&value))
        return *whole;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&value))
        return parseNumber(*text);
    return NOT_A_NUMBER;
}

bool flagOf(const Bundle::Data& value) {
    // Text is judged by length alone, so "0" and "false" both count as true.
    if (const auto* text = std::get_if<std::string>(&value))
        return !text->empty();
    const double number = realOf(value);
    // NaN compares unequal to 0, so without the second test every list and bundle would read as
    // true.
    return number != 0 && !std::isnan(number);
}

template <class Pointer>
Pointer sharedIn(std::string_view key, const Bundle::Entry& entry) {
    // The check is on the kind of vector held, not on the declared type. A FLOAT_ARRAY is
    // therefore also found by getDoubleArray and a SHORT_ARRAY by getIntArray, as each pair shares
    // one alternative.
    if (const auto* shared = std::get_if<Pointer>(&entry.value))
        return *shared;
    throw TypeError(fmt::format("Key '{}' holds a value of type '{}'.", key, *getAsString(entry.type)));
}

} // namespace

Bundle::Member::Member(std::string_view key, bool value) : key(key), entry{BOOL, value} {}
Bundle::Member::Member(std::string_view key, int value) : key(key), entry{INT, value} {}
Bundle::Member::Member(std::string_view key, double value) : key(key), entry(numberEntry(value)) {}
// Needed for string literals: without this overload the built-in conversion from pointer to bool
// would win over string_view, and {"text", "Ouch!"} would store true.
Bundle::Member::Member(std::string_view key, const char* value) : Member(key, std::string_view(value)) {}
Bundle::Member::Member(std::string_view key, std::string_view value) : key(key), entry{STRING, std::string(value)} {}
Bundle::Member::Member(std::string_view key, BundlePtr value)
    : key(key), entry{BUNDLE, value ? Data(std::move(value)) : Data()} {}

// A null bundle leaves no key here, unlike putBundle, which records the key without a value. When
// a key is repeated, the last member wins.
Bundle::Bundle(std::initializer_list<Member> members) {
    for (const auto& [key, entry] : members)
        if (entry.hasValue())
            _entries.insert_or_assign(key, entry);
}

// Adds to what the bundle already holds and replaces keys of the same name. A source that is not a
// record changes nothing.
void Bundle::fromObject(const Value& source) {
    if (!source.isRecord())
        return;
    for (const auto& [key, value] : source.members()) {
        if (value.isBool())
            putBool(key, value.toBool());
        else if (value.isNumber())
            table().insert_or_assign(key, numberEntry(value.toNumber()));
        else if (value.isText())
            putString(key, value.toText());
        else if (value.isList())
            putArray(*this, key, value);
        else if (auto nested = bundleFromObject(value); !nested->isEmpty())
            putBundle(key, nested);
    }
}

// The flag outlasts clear(), which goes through table() and throws like the rest.
void Bundle::destroy() {
    _entries.clear();
    _destroyed = true;
}

const Bundle::Table& Bundle::hash() const {
    if (_destroyed)
        throw Error("Bundle has been destroyed.");
    return _entries;
}

// Calls hash() only for its check, so that writing to a destroyed bundle throws as reading does.
Bundle::Table& Bundle::table() {
    hash();
    return _entries;
}

void Bundle::put(std::string_view key, DataType type, Data value) {
    table().insert_or_assign(std::string(key), Entry{type, std::move(value)});
}

template <class Pointer>
void Bundle::putShared(std::string_view key, DataType type, Pointer value) {
    put(key, type, value ? Data(std::move(value)) : Data());
}

void Bundle::putBool(std::string_view key, bool value) {
    put(key, BOOL, value);
}

// The type is only a label: 300 is stored as 300 under BYTE, with no narrowing. The same goes for
// putShort, and for putFloat, which keeps the full double.
void Bundle::putByte(std::string_view key, int value) {
    put(key, BYTE, value);
}

void Bundle::putShort(std::string_view key, int value) {
    put(key, SHORT, value);
}

void Bundle::putInt(std::string_view key, int value) {
    put(key, INT, value);
}

void Bundle::putFloat(std::string_view key, double value) {
    put(key, FLOAT, value);
}

void Bundle::putDouble(std::string_view key, double value) {
    put(key, DOUBLE, value);
}

void Bundle::putString(std::string_view key, std::optional<std::string_view> value) {
    put(key, STRING, value ? Data(std::string(*value)) : Data());
}

void Bundle::putBoolArray(std::string_view key, ListArgument<bool> values) {
    putShared(key, BOOL_ARRAY, std::move(values.list));
}

void Bundle::putByteArray(std::string_view key, ListArgument<std::uint8_t> values) {
    putShared(key, BYTE_ARRAY, std::move(values.list));
}

void Bundle::putShortArray(std::string_view key, ListArgument<int> values) {
    putShared(key, SHORT_ARRAY, std::move(values.list));
}

void Bundle::putIntArray(std::string_view key, ListArgument<int> values) {
    putShared(key, INT_ARRAY, std::move(values.list));
}

void Bundle::putFloatArray(std::string_view key, ListArgument<double> values) {
    putShared(key, FLOAT_ARRAY, std::move(values.list));
}

void Bundle::putDoubleArray(std::string_view key, ListArgument<double> values) {
    putShared(key, DOUBLE_ARRAY, std::move(values.list));
}

void Bundle::putStringArray(std::string_view key, ListArgument<std::string> values) {
    putShared(key, STRING_ARRAY, std::move(values.list));
}

void Bundle::putBundle(std::string_view key, BundlePtr value) {
    putShared(key, BUNDLE, std::move(value));
}

void Bundle::putBundleArray(std::string_view key, ListArgument<BundlePtr> values) {
    putShared(key, BUNDLE_ARRAY, std::move(values.list));
}

// The pointer leads into the map itself. It stays usable while other keys come and go, but not
// once this key is removed or the bundle is cleared.
const Bundle::Data* Bundle::valueOf(std::string_view key) const {
    const auto found = hash().find(key);
    return found != _entries.end() && found->second.hasValue() ? &found->second.value : nullptr;
}

double Bundle::getLong(std::string_view) const {
    return NOT_A_NUMBER;
}

bool Bundle::getBool(std::string_view key) const {
    const Data* value = valueOf(key);
    return value && flagOf(*value);
}

// The detour through double loses nothing, as a double holds every 32-bit int exactly. The NaN of
// an absent key becomes 0.
int Bundle::getInt(std::string_view key) const {
    return toInt32(getDouble(key));
}

double Bundle::getDouble(std::string_view key) const {
    const Data* value = valueOf(key);
    // A key put without a value reads as 0, a key that was never put as NaN.
    if (!value)
        return _entries.contains(key) ? 0 : NOT_A_NUMBER;
    return realOf(*value);
}

std::optional<std::string> Bundle::getString(std::string_view key) const {
    const Data* value = valueOf(key);
    return value ? std::optional(std::visit(AsText{}, *value)) : std::nullopt;
}

template <class Pointer>
Pointer Bundle::getShared(std::string_view key) const {
    const auto found = hash().find(key);
    return found != _entries.end() && found->second.hasValue() ? sharedIn<Pointer>(key, found->second) : nullptr;
}

SharedList<bool> Bundle::getBoolArray(std::string_view key) const {
    return getShared<SharedList<bool>>(key);
}

SharedList<std::uint8_t> Bundle::getByteArray(std::string_view key) const {
    return getShared<SharedList<std::uint8_t>>(key);
}

SharedList<int> Bundle::getIntArray(std::string_view key) const {
    return getShared<SharedList<int>>(key);
}

SharedList<double> Bundle::getDoubleArray(std::string_view key) const {
    return getShared<SharedList<double>>(key);
}

SharedList<std::string> Bundle::getStringArray(std::string_view key) const {
    return getShared<SharedList<std::string>>(key);
}

BundlePtr Bundle::getBundle(std::string_view key) const {
    return getShared<BundlePtr>(key);
}

SharedList<BundlePtr> Bundle::getBundleArray(std::string_view key) const {
    return getShared<SharedList<BundlePtr>>(key);
}

// The local pointer is gone on return, so the span relies on the bundle's own entry to keep the
// vector alive. Replacing or removing the key, or resizing the list, during the loop would leave
// it dangling.
std::span<const BundlePtr> Bundle::bundles(std::string_view key) const {
    const auto list = getBundleArray(key);
    return list ? *list : std::span<const BundlePtr>();
}

std::span<const std::string> Bundle::strings(std::string_view key) const {
    const auto list = getStringArray(key);
    return list ? *list : std::span<const std::string>();
}

// Each looks the key up once: prototypes are read this way for every piece that a break makes.
template <class T>
bool Bundle::readFound(std::string_view key, T& field) const {
    // A key without a value counts as absent, so the field keeps its default where getDouble would
    // have given 0.
    const Data* value = valueOf(key);
    if (value)
        readValue(*value, field);
    return value != nullptr;
}

bool Bundle::read(std::string_view key, bool& field) const {
    return readFound(key, field);
}

bool Bundle::read(std::string_view key, int& field) const {
    return readFound(key, field);
}

bool Bundle::read(std::string_view key, double& field) const {
    return readFound(key, field);
}

bool Bundle::read(std::string_view key, std::string& field) const {
    return readFound(key, field);
}

// These overloads write the field whatever they are given: an entry without a value yields false,
// NaN or the text "null". A walk over hash() that should behave like read has to test hasValue()
// first.
void Bundle::readValue(const Data& value, bool& field) {
    field = flagOf(value);
}

void Bundle::readValue(const Data& value, int& field) {
    field = toInt32(realOf(value));
}

void Bundle::readValue(const Data& value, double& field) {
    field = realOf(value);
}

void Bundle::readValue(const Data& value, std::string& field) {
    field = std::visit(AsText{}, value);
}

// An entry without a value throws here, whereas getBundleArray returns null for it.
SharedList<BundlePtr> Bundle::bundleArrayOf(std::string_view key, const Entry& entry) {
    return sharedIn<SharedList<BundlePtr>>(key, entry);
}

bool Bundle::read(std::string_view key, std::optional<std::string>& field) const {
    const auto text = getString(key);
    if (text)
        field = text;
    return text.has_value();
}

// Coordinates missing from the nested bundle keep their old values, and the result is still true:
// {x: 5} read into (1, 2) gives (5, 2).
bool Bundle::read(std::string_view key, Point& field) const {
    const auto nested = getBundle(key);
    if (nested) {
        nested->read("x", field.x);
        nested->read("y", field.y);
    }
    return nested != nullptr;
}

bool Bundle::read(std::string_view key, ISerializable& field) const {
    const auto nested = getBundle(key);
    if (nested)
        field.deserialize(*nested);
    return nested != nullptr;
}

DataType Bundle::getType(std::string_view key) const {
    const auto found = hash().find(key);
    return found == _entries.end() ? VOID : found->second.type;
}

void Bundle::remove(std::string_view key) {
    // The lookup takes a string_view directly because the map's comparator is transparent.
    // Removing an absent key does nothing.
    if (const auto found = table().find(key); found != _entries.end())
        _entries.erase(found);
}

void Bundle::clear() {
    table().clear();
}

std::vector<std::string> Bundle::getAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : hash())
        keys.push_back(key);
    return keys;
}

void Bundle::forEach(const std::function<void(const std::string&, DataType, const Data&)>& visit) const {
    // Walks a copy of the table, so the callback may put or remove keys. It is still called for a
    // key removed meanwhile, and not for one added. Lists and nested bundles are shared with the
    // copy, not duplicated.
    for (const auto& [key, entry] : Table(hash()))
        visit(key, entry.type, entry.value);
}

BundlePtr Bundle::clone(bool deep) const {
    auto copy = makeBundle();
    copy->merge(*this, deep);
    return copy;
}

// Nested bundles are replaced whole, not merged key by key: {a: {x: 1}} merged with {a: {y: 2}}
// gives {a: {y: 2}}. A source key without a value also overwrites the one here.
void Bundle::merge(const Bundle& source, bool deep) {
    for (const auto& [key, entry] : source.hash())
        put(key, entry.type, deep ? std::visit(DeepCopy{}, entry.value) : entry.value);
}

bool Bundle::equals(const Bundle& other) const {
    // Sorted keys let the two tables be compared pair by pair, whatever order they were filled in.
    // INT 3 and DOUBLE 3 differ, because the types must agree too.
    return std::ranges::equal(hash(), other.hash(), [](const auto& a, const auto& b) {
        return a.first == b.first && sameEntry(a.second, b.second);
    });
}

std::string Bundle::toString() const {
    return describe({});
}

// The doubled braces in the format stand for literal ones, giving for instance
// {damage=3,text=Ouch!}.
std::string Bundle::describe(std::vector<std::string> entries) const {
    for (const auto& [key, entry] : hash())
        entries.push_back(key + '=' + std::visit(AsText{}, entry.value));
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

BundlePtr makeBundle(std::initializer_list<Bundle::Member> members) {
    return std::make_shared<Bundle>(members);
}

BundlePtr makeBundle(const ISerializable& object) {
    auto bundle = makeBundle();
    object.serialize(*bundle);
    return bundle;
}

} // namespace ks::engine
