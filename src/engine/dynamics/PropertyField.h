#pragma once

#include "engine/dynamics/AABB.h"
#include "engine/dynamics/Bundle.h"

#include <concepts>

namespace ks::engine {

/// How a field of type `T` travels through a bundle: the `TYPE` it is declared as, `toData`, which gives what is to be
/// stored, and `read`, which tells whether the field could take the value. Only these types can be properties.
template <class T>
struct PropertyField;

template <class T, DataType Type>
struct ScalarField {
    static constexpr DataType TYPE = Type;
    static Bundle::Data toData(const T& field) { return field; }
    static bool read(const Bundle& bundle, std::string_view key, T& field) { return bundle.read(key, field); }
};

template <>
struct PropertyField<bool> : ScalarField<bool, DataType::BOOL> {};
template <>
struct PropertyField<int> : ScalarField<int, DataType::INT> {};
template <>
struct PropertyField<double> : ScalarField<double, DataType::DOUBLE> {};
template <>
struct PropertyField<std::string> : ScalarField<std::string, DataType::STRING> {};

template <>
struct PropertyField<std::optional<std::string>> : ScalarField<std::optional<std::string>, DataType::STRING> {
    static Bundle::Data toData(const std::optional<std::string>& field) { return field ? *field : Bundle::Data(); }
};

template <>
struct PropertyField<Point> : ScalarField<Point, DataType::POINT> {
    static Bundle::Data toData(const Point& field);
};

template <>
struct PropertyField<Rectangle> {
    static constexpr DataType TYPE = DataType::RECTANGLE;
    static Bundle::Data toData(const Rectangle& field);
    static bool read(const Bundle& bundle, std::string_view key, Rectangle& field);
};

/// Entities made from one prototype share its lists and nested bundles.
template <class Pointer, DataType Type, Pointer (Bundle::*Get)(std::string_view) const>
struct SharedField {
    static constexpr DataType TYPE = Type;
    static Bundle::Data toData(const Pointer& field) { return field ? field : Bundle::Data(); }
    static bool read(const Bundle& bundle, std::string_view key, Pointer& field) {
        field = (bundle.*Get)(key);
        return true;
    }
};

template <>
struct PropertyField<BundlePtr> : SharedField<BundlePtr, DataType::BUNDLE, &Bundle::getBundle> {};
template <>
struct PropertyField<SharedList<bool>> : SharedField<SharedList<bool>, DataType::BOOL_ARRAY, &Bundle::getBoolArray> {};
template <>
struct PropertyField<SharedList<std::uint8_t>>
    : SharedField<SharedList<std::uint8_t>, DataType::BYTE_ARRAY, &Bundle::getByteArray> {};
template <>
struct PropertyField<SharedList<int>> : SharedField<SharedList<int>, DataType::INT_ARRAY, &Bundle::getIntArray> {};
template <>
struct PropertyField<SharedList<double>>
    : SharedField<SharedList<double>, DataType::DOUBLE_ARRAY, &Bundle::getDoubleArray> {};
template <>
struct PropertyField<SharedList<std::string>>
    : SharedField<SharedList<std::string>, DataType::STRING_ARRAY, &Bundle::getStringArray> {};
template <>
struct PropertyField<SharedList<BundlePtr>>
    : SharedField<SharedList<BundlePtr>, DataType::BUNDLE_ARRAY, &Bundle::getBundleArray> {};

/// A plain vector holds a copy.
template <class T>
struct PropertyField<std::vector<T>> {
    using Shared = PropertyField<SharedList<T>>;

    static constexpr DataType TYPE = Shared::TYPE;
    static Bundle::Data toData(const std::vector<T>& field) { return std::make_shared<std::vector<T>>(field); }
    static bool read(const Bundle& bundle, std::string_view key, std::vector<T>& field) {
        SharedList<T> list;
        Shared::read(bundle, key, list);
        if (list)
            field = *list;
        return true;
    }
};

/// Nothing, when the object writes no key.
Bundle::Data serializedData(const ISerializable& object);

template <std::derived_from<ISerializable> T>
struct PropertyField<T> : ScalarField<T, std::same_as<T, AABB> ? DataType::RECTANGLE : DataType::SERIALIZABLE> {
    static Bundle::Data toData(const T& field) { return serializedData(field); }
};

/// A pointer or an optional. Reading updates the object that it holds, and fails when there is none.
template <class Holder>
requires std::derived_from<std::remove_reference_t<decltype(*std::declval<Holder&>())>, ISerializable>
struct PropertyField<Holder> {
    static constexpr DataType TYPE = DataType::SERIALIZABLE;
    static Bundle::Data toData(const Holder& field) { return field ? serializedData(*field) : Bundle::Data(); }
    static bool read(const Bundle& bundle, std::string_view key, Holder& field) {
        return field && bundle.read(key, *field);
    }
};

} // namespace ks::engine
