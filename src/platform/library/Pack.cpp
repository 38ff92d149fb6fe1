/*
 * Reads a pack through one open stream, whether its bytes lie on disk or in memory. Both
 * constructors end in readHeader, which checks the magic, finds where the data begins and hands
 * the inflated index to readIndex; that fills a sorted map of names to extents for each kind.
 * Later reads go from a name through stored to bytesAt, and the result is then inflated. The
 * stream's position is shared by all readers, so a mutex guards it.
 */
#include "platform/library/Pack.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <fmt/format.h>
#include <zlib.h>

namespace ks::inline platform {
namespace {

constexpr std::string_view MAGIC = "KSPACK01";
constexpr size_t STAMP_BYTES = 32;
// 8 + 32 + 4 = 44 bytes; the last four hold the length of the index.
constexpr size_t HEADER_BYTES = MAGIC.size() + STAMP_BYTES + sizeof(std::uint32_t);
// Kind 1, name length 2, offset 4 and length 4 bytes. The name itself follows the record.
constexpr size_t RECORD_BYTES = 11;
constexpr char INLINE_PREFIX = '~';
// Indexed by Kind, so the order must follow that enum.
constexpr const char* KIND_NAMES[] = {"page", "picture", "clip", "text", "sound"};

/// Takes a little-endian number off the front of `bytes`.
std::uint32_t take(std::string_view& bytes, size_t length) {
    std::uint32_t number = 0;
    // The first byte is the lowest: 2C 01 gives 44 + 256 = 300. The caller makes sure that enough
    // bytes are left.
    for (size_t i = 0; i < length; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    bytes.remove_prefix(length);
    return number;
}

} // namespace

Pack::Pack(std::filesystem::path path)
    : location(std::move(path)), file(std::fopen(location.string().c_str(), "rb"), &std::fclose) {
    std::error_code failure;
    fileSize = std::filesystem::file_size(location, failure);
    if (!file || failure)
        throw Error(fmt::format("The data file {} cannot be opened.", location.string()));
    readHeader();
}

// The members are declared in this order for a reason: the stream opens on the final buffer, and
// is closed before that buffer is freed.
Pack::Pack(std::filesystem::path name, std::string bytes)
    : location(std::move(name)), memory(std::move(bytes)),
      file(fmemopen(memory.data(), memory.size(), "rb"), &std::fclose), fileSize(memory.size()) {
    if (!file)
        throwDamaged();
    readHeader();
}

void Pack::readHeader() {
    const std::string header = bytesAt(0, HEADER_BYTES);
    if (!header.starts_with(MAGIC))
        throwDamaged();
    std::string_view tail = std::string_view(header).substr(MAGIC.size() + STAMP_BYTES);
    const std::uint32_t indexBytes = take(tail, 4);
    dataStart = HEADER_BYTES + indexBytes;
    // The inflated index is a temporary that lives until readIndex returns. That is long enough,
    // because the names are copied into the maps.
    readIndex(inflated(bytesAt(HEADER_BYTES, indexBytes)));
}

void Pack::readIndex(std::string_view index) {
    while (!index.empty()) {
        if (index.size() < RECORD_BYTES)
            throwDamaged();
        const std::uint32_t kind = take(index, 1);
        const std::uint32_t nameBytes = take(index, 2);
        // A braced list is evaluated from left to right, so the offset is taken before the length.
        const Extent extent{.offset = take(index, 4), .length = take(index, 4)};
        // The sum is made in uintmax_t, so two large 32-bit numbers cannot wrap round and pass.
        if (kind >= entries.size() || nameBytes > index.size() || dataStart + extent.offset + extent.length > fileSize)
            throwDamaged();
        // For a name that comes twice, emplace keeps the first extent.
        entries[kind].emplace(index.substr(0, nameBytes), extent);
        index.remove_prefix(nameBytes);
    }
}

std::vector<std::string> Pack::names(Kind kind) const {
    std::vector<std::string> found;
    for (const auto& [name, extent] : entriesOf(kind))
        if (!name.starts_with(INLINE_PREFIX))
            found.push_back(name);
    return found;
}

std::string Pack::read(Kind kind, std::string_view name) const {
    return inflated(stored(kind, name));
}

void Pack::readInto(Kind kind, std::string_view name, std::span<std::byte> target) const {
    const std::string stream = stored(kind, name);
    // Goes in as the room there is and comes back as the bytes written, so an entry that is too
    // short shows as a difference.
    uLongf size = target.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(target.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (result != Z_OK || size != target.size())
        throwDamaged();
}

std::string Pack::stored(Kind kind, std::string_view name) const {
    const auto entry = entriesOf(kind).find(name);
    if (entry == entriesOf(kind).end())
        throw ArgumentError(fmt::format("There is no {} \"{}\" in {}.", KIND_NAMES[static_cast<size_t>(kind)], name,
                                        location.filename().string()));
    return bytesAt(dataStart + entry->second.offset, entry->second.length);
}

void Pack::throwDamaged() const {
    throw ParseError(fmt::format("The data file {} is damaged.", location.string()));
}

std::string Pack::bytesAt(std::uintmax_t offset, std::uintmax_t length) const {
    // Comes before the allocation, so a false length cannot ask for more than the pack holds.
    if (offset + length > fileSize)
        throwDamaged();
    std::string bytes(length, '\0');
    // Seek and read must happen as one step, or another thread could move the position between
    // them.
    const std::lock_guard lock(reading);
    if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, length, file.get()) != length)
        throwDamaged();
    return bytes;
}

std::string Pack::inflated(std::string_view stream) const {
    z_stream state{};
    state.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    state.avail_in = static_cast<uInt>(stream.size());
    int result = inflateInit(&state);

    // The extra byte keeps the buffer from being empty, as four times nothing would never grow. A
    // stream of 100 bytes starts with 101, then gets 404, then 1616.
    std::string bytes(stream.size() + 1, '\0');
    while (result == Z_OK) {
        if (state.total_out == bytes.size())
            bytes.resize(bytes.size() * 4);
        // Worked out anew in each round, since resize may have moved the buffer.
        state.next_out = reinterpret_cast<Bytef*>(bytes.data() + state.total_out);
        state.avail_out = static_cast<uInt>(bytes.size() - state.total_out);
        result = inflate(&state, Z_NO_FLUSH);
    }
    bytes.resize(state.total_out);
    inflateEnd(&state);
    // A stream that is cut short ends the loop with an error, because inflate can make no progress
    // without input.
    if (result != Z_STREAM_END)
        throwDamaged();
    return bytes;
}

} // namespace ks::inline platform
