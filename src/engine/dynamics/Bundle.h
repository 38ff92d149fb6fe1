#pragma once

#include "engine/dynamics/DataType.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ks::inline platform {
class Value;
struct Point;
} // namespace ks::inline platform

namespace ks::engine {

class Bundle;
class EntityBundle;
class ISerializable;

using BundlePtr = std::shared_ptr<Bundle>;

/// A vector that a bundle shares with whoever put or got it. Null means that there is none.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

/// The typed key/value record of prototypes, saves, level codes and event parameters.
///
/// Vectors and nested bundles are held by reference: a change made through what a getter returned is seen in the
/// bundle, and in every copy of it. Only `clone` and a deep `merge` copy them. Keys enumerate in sorted order.
///
///     Bundle params{{"text", "Ouch!"}, {"damage", 3}};
///     bundle.read("speed", speed); // leaves `speed` alone when the key is absent
///     for (const auto& entry : bundle.bundles("sounds")) ...
class Bundle {
public:
    /// What a key holds; `std::monostate` for a key that was put without a value.
    using Data =
        std::variant<std::monostate, bool, int, double, std::string, SharedList<bool>, SharedList<std::uint8_t>,
                     SharedList<double>, SharedList<int>, SharedList<std::string>, BundlePtr, SharedList<BundlePtr>>;

    struct Entry {
        DataType type = DataType::VOID;
        Data value;

        bool hasValue() const { return value.index() != 0; }
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    /// One key of a bundle written in braces. A whole number is stored as an int, any other as a double.
    struct Member {
        Member(std::string_view key, bool value);
        Member(std::string_view key, int value);
        Member(std::string_view key, double value);
        Member(std::string_view key, const char* value);
        Member(std::string_view key, std::string_view value);
        Member(std::string_view key, BundlePtr value);

        std::string key;
        Entry entry;
    };

    /// A vector to put: a shared one is stored itself, a plain one moves into a new shared one.
    template <class T>
    struct ListArgument {
        ListArgument(SharedList<T> shared) : list(std::move(shared)) {}
        ListArgument(std::nullptr_t) {}
        ListArgument(std::vector<T> items) : list(std::make_shared<std::vector<T>>(std::move(items))) {}
        ListArgument(std::initializer_list<T> items) : list(std::make_shared<std::vector<T>>(items)) {}

        SharedList<T> list;
    };

    Bundle() = default;
    Bundle(std::initializer_list<Member> members);
    Bundle(const Bundle&) = default;
    Bundle(Bundle&&) = default;
    Bundle& operator=(const Bundle&) = default;
    Bundle& operator=(Bundle&&) = default;
    virtual ~Bundle() = default;

    /// Stores each member of a plain object under the type that its value suggests.
    void fromObject(const Value& source);

    /// Drops the content. Any later use is an error.
    void destroy();

    /// This bundle if it names an entity, or else null.
    virtual const EntityBundle* asEntity() const { return nullptr; }

    void putBool(std::string_view key, bool value);
    void putByte(std::string_view key, int value);
    void putShort(std::string_view key, int value);
    void putInt(std::string_view key, int value);
    void putFloat(std::string_view key, double value);
    void putDouble(std::string_view key, double value);
    void putString(std::string_view key, std::optional<std::string_view> value);
    void putBoolArray(std::string_view key, ListArgument<bool> values);
    void putByteArray(std::string_view key, ListArgument<std::uint8_t> values);
    void putShortArray(std::string_view key, ListArgument<int> values);
    void putIntArray(std::string_view key, ListArgument<int> values);
    void putFloatArray(std::string_view key, ListArgument<double> values);
    void putDoubleArray(std::string_view key, ListArgument<double> values);
    void putStringArray(std::string_view key, ListArgument<std::string> values);
    void putBundle(std::string_view key, BundlePtr value);
    void putBundleArray(std::string_view key, ListArgument<BundlePtr> values);
    /// For code that handles every type alike. The value must be of the kind that the type stands for.
    void put(std::string_view key, DataType type, Data value);

    // The long types are not supported: nothing is stored and nothing is found.
    void putLong(std::string_view, double) {}
    void putLongArray(std::string_view, ListArgument<double>) {}
    double getLong(std::string_view key) const;
    SharedList<double> getLongArray(std::string_view) const { return nullptr; }

    // These convert whatever scalar the key holds. An absent key gives false, 0, NaN or none.
    bool getBool(std::string_view key) const;
    int getByte(std::string_view key) const { return getInt(key); }
    int getShort(std::string_view key) const { return getInt(key); }
    int getInt(std::string_view key) const;
    double getFloat(std::string_view key) const { return getDouble(key); }
    double getDouble(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;

    // These give null for an absent key, and throw `TypeError` for a key that holds another kind of value.
    SharedList<bool> getBoolArray(std::string_view key) const;
    SharedList<std::uint8_t> getByteArray(std::string_view key) const;
    SharedList<int> getShortArray(std::string_view key) const { return getIntArray(key); }
    SharedList<int> getIntArray(std::string_view key) const;
    SharedList<double> getFloatArray(std::string_view key) const { return getDoubleArray(key); }
    SharedList<double> getDoubleArray(std::string_view key) const;
    SharedList<std::string> getStringArray(std::string_view key) const;
    BundlePtr getBundle(std::string_view key) const;
    SharedList<BundlePtr> getBundleArray(std::string_view key) const;

    /// The elements of a bundle or string array, for a loop; empty when the key is absent.
    std::span<const BundlePtr> bundles(std::string_view key) const;
    std::span<const std::string> strings(std::string_view key) const;

    // These set the field when the bundle contains the key, and tell whether it does.
    bool read(std::string_view key, bool& field) const;
    bool read(std::string_view key, int& field) const;
    bool read(std::string_view key, double& field) const;
    bool read(std::string_view key, std::string& field) const;
    bool read(std::string_view key, std::optional<std::string>& field) const;
    /// From a nested bundle with the optional keys "x" and "y".
    bool read(std::string_view key, Point& field) const;
    /// From a nested bundle, through the object's own `deserialize`.
    bool read(std::string_view key, ISerializable& field) const;
    // The same conversions, for a value that a walk over `hash()` came upon: a reader of many optional keys can take
    // those present as they come instead of looking up each of its names.
    static void readValue(const Data& value, bool& field);
    static void readValue(const Data& value, int& field);
    static void readValue(const Data& value, double& field);
    static void readValue(const Data& value, std::string& field);
    /// A field that such a walk may fill, under its key.
    template <class T>
    struct Field {
        std::string_view key;
        T& field;
    };
    /// Reads `value` into the one of `fields` that `key` names, and tells whether one does.
    template <class... T>
    static bool readNamed(std::string_view key, const Data& value, Field<T>... fields) {
        return ((key == fields.key && (readValue(value, fields.field), true)) || ...);
    }
    /// The list of a bundle array; `TypeError` for another kind of value, as `getBundleArray` gives.
    static SharedList<BundlePtr> bundleArrayOf(std::string_view key, const Entry& entry);

    /// Whether the key is present and holds a value.
    bool contains(std::string_view key) const { return valueOf(key) != nullptr; }
    DataType getType(std::string_view key) const;
    bool isEmpty() const { return hash().empty(); }
    std::size_t size() const { return hash().size(); }
    void remove(std::string_view key);
    void clear();
    std::vector<std::string> getAllKeys() const;
    void forEach(const std::function<void(const std::string& key, DataType type, const Data& value)>& visit) const;
    const Table& hash() const;

    /// A plain bundle with the same keys. Entity names are dropped, in a deep clone those of nested bundles too.
    BundlePtr clone(bool deep = true) const;
    void merge(const Bundle& source, bool deep = true);
    /// Compares keys, types and values in depth, but not entity names.
    bool equals(const Bundle& other) const;
    /// One line for logs.
    virtual std::string toString() const;

protected:
    /// The text form, with the given "name=value" entries in front of the keys.
    std::string describe(std::vector<std::string> entries) const;

private:
    Table& table();
    const Data* valueOf(std::string_view key) const;
    template <class T>
    bool readFound(std::string_view key, T& field) const;

    template <class Pointer>
    void putShared(std::string_view key, DataType type, Pointer value);
    template <class Pointer>
    Pointer getShared(std::string_view key) const;

    Table _entries;
    bool _destroyed = false;
};

/// A new bundle to be nested in another or shared.
BundlePtr makeBundle(std::initializer_list<Bundle::Member> members = {});
/// A new bundle with what the object writes into it.
BundlePtr makeBundle(const ISerializable& object);

} // namespace ks::engine
