/*
 * Writes a bundle as one flat run of big-endian bytes and reads it back. A record is a kind byte,
 * the names if it is an entity, a 16-bit key count, and then the key, type byte and value of each
 * entry; a nested bundle is simply another record in place of a value. No record stores its own
 * total length, so writer and reader must agree on the width and order of each field. The writer
 * appends to a vector, while the reader consumes the caller's span as it goes.
 */
#include "engine/common/BundleByteArraySerializer.h"

#include "engine/common/BundleForms.h"
#include "engine/dynamics/EntityBundle.h"
#include "utils/Compression.h"

#include <algorithm>
#include <bit>
#include <fmt/format.h>
#include <limits>

namespace ks::engine {
namespace {

using enum DataType;
using std::int16_t, std::int32_t, std::int8_t, std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;

constexpr uint8_t PLAIN_RECORD = 0;
constexpr uint8_t ENTITY_RECORD = 1;

class RecordWriter {
public:
    explicit RecordWriter(std::vector<uint8_t>& bytes) : _bytes(bytes) {}

    void record(const Bundle& bundle) {
        names(bundle.asEntity());
        // The count goes ahead of the entries, so it must use the same `hasValue` test as the loop
        // below; otherwise the reader would stop early or run into the next record.
        count<int16_t>(std::ranges::count_if(bundle.hash(), [](const auto& key) { return key.second.hasValue(); }));
        for (const auto& [key, entry] : bundle.hash()) {
            if (!entry.hasValue())
                continue;
            text(key);
            integer(static_cast<uint8_t>(entry.type));
            std::visit([this, type = entry.type](const auto& data) { value(data, type); }, entry.value);
        }
    }

private:
    template <class T>
    void integer(T number) {
        // The highest byte goes first: 0x0102 as 16 bits gives 1, then 2. `shift` has to be
        // signed, since the loop ends when it reaches -8.
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8)
            _bytes.push_back(static_cast<uint8_t>(number >> shift));
    }

    // `Field` sets both the stored width and the limit. The check comes before the cast, which
    // would otherwise wrap a long length silently.
    template <class Field>
    void count(std::size_t number) {
        constexpr std::size_t LIMIT = std::numeric_limits<Field>::max();
        if (number > LIMIT)
            throw RangeError(fmt::format("A length of {} is more than the {} that can be stored.", number, LIMIT));
        integer(static_cast<Field>(number));
    }

    void text(const std::string& string) {
        count<uint16_t>(string.size());
        _bytes.insert(_bytes.end(), string.begin(), string.end());
    }

    void names(const EntityBundle* entity) {
        integer(entity ? ENTITY_RECORD : PLAIN_RECORD);
        if (!entity)
            return;
        // This is the number of names that follow. The classname is written even when empty; an
        // empty targetname is left out and comes back as empty.
        integer<uint8_t>(entity->targetname.empty() ? 1 : 2);
        text(entity->classname);
        if (!entity->targetname.empty())
            text(entity->targetname);
    }

    void value(std::monostate, DataType) {}
    void value(bool flag, DataType) { integer<uint8_t>(flag); }
    void value(const std::string& string, DataType) { text(string); }
    // A null pointer is written as an empty plain record, the bytes 0, 0, 0, so it reads back as
    // an empty bundle and not as null.
    void value(const BundlePtr& bundle, DataType) { bundle ? record(*bundle) : record(Bundle()); }

    // The stored type, not the C++ type, decides the width. List items arrive with the type of
    // their list, hence the test for SHORT_ARRAY. Values out of range wrap: 70000 as a SHORT is
    // stored as 4464.
    void value(int number, DataType type) {
        if (type == BYTE)
            integer(static_cast<uint8_t>(number));
        else if (type == SHORT || type == SHORT_ARRAY)
            integer(static_cast<uint16_t>(number));
        else
            integer(static_cast<uint32_t>(number));
    }

    void value(double number, DataType type) {
        if (type == FLOAT || type == FLOAT_ARRAY)
            integer(std::bit_cast<uint32_t>(static_cast<float>(number)));
        else
            integer(std::bit_cast<uint64_t>(number));
    }

    // Being no template, this overload wins over the list one below. The count is that of the
    // compressed bytes, so the 32,767 limit applies to them and not to the buffer's own size.
    void value(const SharedList<uint8_t>& buffer, DataType) {
        const auto stream = utils::zlibCompress(*buffer);
        count<int16_t>(stream.size());
        _bytes.insert(_bytes.end(), stream.begin(), stream.end());
    }

    template <class T>
    void value(const SharedList<T>& list, DataType type) {
        count<int16_t>(list->size());
        for (const T& item : std::as_const(*list))
            value(item, type);
    }

    std::vector<uint8_t>& _bytes;
};

class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t>& bytes) : _bytes(bytes) {}

    // The names are consumed before the bundle is chosen, because they decide whether a new one is
    // an entity. A key count of zero or less adds no keys.
    BundlePtr record(BundlePtr target) {
        auto bundle = bundleToFill(std::move(target), names(), _depth);
        for (int keys = shortValue(); keys > 0; --keys)
            entry(*bundle);
        return bundle;
    }

private:
    [[noreturn]] static void failAtEnd() { throw BundleReadError("End of data was encountered."); }

    // All reading passes through here, so this one check keeps every read inside the span. Nothing
    // is consumed when it fails.
    std::span<const uint8_t> take(std::size_t length) {
        if (length > _bytes.size())
            failAtEnd();
        const auto taken = _bytes.first(length);
        _bytes = _bytes.subspan(length);
        return taken;
    }

    // Gathers the bytes highest first, and the cast restores the sign: FF FE as `int16_t` is
    // 65534, which becomes -2.
    template <class T>
    T integer() {
        uint64_t bits = 0;
        for (const uint8_t byte : take(sizeof(T)))
            bits = bits << 8 | byte;
        return static_cast<T>(bits);
    }

    bool boolValue() { return integer<uint8_t>() != 0; }
    int shortValue() { return integer<int16_t>(); }
    int intValue() { return integer<int32_t>(); }
    double floatValue() { return std::bit_cast<float>(integer<uint32_t>()); }
    double doubleValue() { return std::bit_cast<double>(integer<uint64_t>()); }

    std::string text() {
        const auto bytes = take(integer<uint16_t>());
        return {bytes.begin(), bytes.end()};
    }

    // A negative length is treated as damaged data, which also keeps `take` from getting a huge
    // unsigned length.
    int count() {
        const int number = shortValue();
        if (number < 0)
            failAtEnd();
        return number;
    }

    // `_depth` counts the records that are open around the current one, and `bundleToFill` checks
    // it before any key of the nested record is read.
    BundlePtr nested() {
        ++_depth;
        auto bundle = record(nullptr);
        --_depth;
        return bundle;
    }

    /// Grows with what is really there, so a false count allocates nothing.
    template <class T>
    std::vector<T> items(T (RecordReader::*read)()) {
        std::vector<T> list;
        // Each item takes at least one byte, so a count larger than the data ends in the error
        // from `take`.
        for (int left = count(); left > 0; --left)
            list.push_back((this->*read)());
        return list;
    }

    // No result means a plain record. An entity record gives a result even if its name count is
    // neither 1 nor 2; both names are then empty.
    std::optional<EntityNames> names() {
        if (integer<uint8_t>() != ENTITY_RECORD)
            return std::nullopt;
        const int nameCount = integer<uint8_t>();
        EntityNames found;
        if (nameCount == 1 || nameCount == 2)
            found.classname = text();
        if (nameCount == 2)
            found.targetname = text();
        return found;
    }

    void entry(Bundle& bundle) {
        // The key is read into a local first, since its bytes come before the type byte that the
        // switch reads.
        const std::string key = text();
        switch (storedType(static_cast<DataType>(integer<uint8_t>()))) {
        case BOOL: return bundle.putBool(key, boolValue());
        case BYTE: return bundle.putByte(key, integer<int8_t>());
        case SHORT: return bundle.putShort(key, shortValue());
        case INT: return bundle.putInt(key, intValue());
        case FLOAT: return bundle.putFloat(key, floatValue());
        case DOUBLE: return bundle.putDouble(key, doubleValue());
        case STRING: return bundle.putString(key, text());
        case BOOL_ARRAY: return bundle.putBoolArray(key, items(&RecordReader::boolValue));
        case BYTE_ARRAY: return bundle.putByteArray(key, unpackByteBuffer(take(count())));
        case SHORT_ARRAY: return bundle.putShortArray(key, items(&RecordReader::shortValue));
        case INT_ARRAY: return bundle.putIntArray(key, items(&RecordReader::intValue));
        case FLOAT_ARRAY: return bundle.putFloatArray(key, items(&RecordReader::floatValue));
        case DOUBLE_ARRAY: return bundle.putDoubleArray(key, items(&RecordReader::doubleValue));
        case STRING_ARRAY: return bundle.putStringArray(key, items(&RecordReader::text));
        case BUNDLE: return bundle.putBundle(key, nested());
        case BUNDLE_ARRAY: return bundle.putBundleArray(key, items(&RecordReader::nested));
        default: return;
        }
    }

    // This refers to the caller's own span, which is how `deserializeNext` moves it on.
    std::span<const uint8_t>& _bytes;
    int _depth = 0;
};

} // namespace

std::vector<uint8_t> BundleByteArraySerializer::serialize(const Bundle& bundle, std::vector<uint8_t> target) {
    RecordWriter(target).record(bundle);
    return target;
}

BundlePtr BundleByteArraySerializer::deserialize(std::span<const uint8_t> bytes, BundlePtr target) {
    // `bytes` is a copy here, so the caller's span stays put and anything behind the first record
    // is ignored.
    return deserializeNext(bytes, std::move(target));
}

// Records written back to back can be read by calling this repeatedly with the same span. After an
// exception the span stands wherever reading stopped.
BundlePtr BundleByteArraySerializer::deserializeNext(std::span<const uint8_t>& bytes, BundlePtr target) {
    return RecordReader(bytes).record(std::move(target));
}

} // namespace ks::engine
