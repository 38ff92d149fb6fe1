#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

/// A file of baked resources, as tools/bake/pack.py writes it. Opening it reads only the index. Shared by its
/// library and by the pages that have yet to be decoded. Every error names the file.
class Pack {
public:
    enum class Kind : std::uint8_t { Page, Picture, Clip, Text, Sound };

    explicit Pack(std::filesystem::path path);
    /// A pack that is already in memory; `name` stands for its path.
    Pack(std::filesystem::path name, std::string bytes);

    const std::filesystem::path& path() const { return location; }
    bool has(Kind kind, std::string_view name) const { return entriesOf(kind).contains(name); }
    /// Sorted, without the names that the bake made up.
    std::vector<std::string> names(Kind kind) const;

    /// Throws `ArgumentError` for a name that is not there, and `ParseError` for an entry that is damaged.
    std::string read(Kind kind, std::string_view name) const;
    /// The same, for an entry that must fill `target` exactly.
    void readInto(Kind kind, std::string_view name, std::span<std::byte> target) const;

    [[noreturn]] void throwDamaged() const;

private:
    struct Extent {
        std::uint32_t offset;
        std::uint32_t length;
    };
    using Entries = std::map<std::string, Extent, std::less<>>;

    const Entries& entriesOf(Kind kind) const { return entries[static_cast<size_t>(kind)]; }
    void readHeader();
    void readIndex(std::string_view index);
    std::string bytesAt(std::uintmax_t offset, std::uintmax_t length) const;
    std::string stored(Kind kind, std::string_view name) const;
    std::string inflated(std::string_view stream) const;

    std::filesystem::path location;
    std::string memory;
    /// Kept open, so that a pack which is rebuilt while the game runs does not change under it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    /// Pages are read from worker threads too.
    mutable std::mutex reading;
    std::uintmax_t fileSize = 0;
    std::uintmax_t dataStart = 0;
    std::array<Entries, static_cast<size_t>(Kind::Sound) + 1> entries;
};

} // namespace ks::inline platform
