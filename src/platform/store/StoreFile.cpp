#include "platform/store/StoreFile.h"

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"

#include <fmt/format.h>
#include <zlib.h>

namespace ks::inline platform {
namespace {

using std::filesystem::path;

std::string escaped(std::string_view name) {
    std::string text;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        text += plain || c == '_' || c == '-' ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    }
    return text;
}

path withSuffix(path file, std::string_view suffix) {
    return file += suffix;
}

/// A file is this line and then the JSON text.
std::string heading(std::string_view json) {
    return fmt::format("keepsmash store 1 {:08x}\n",
                       crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size()));
}

std::optional<Value> decode(std::string_view bytes) {
    const size_t headingLength = bytes.find('\n') + 1;
    const std::string_view json = bytes.substr(headingLength);
    if (bytes.substr(0, headingLength) != heading(json))
        return std::nullopt;
    try {
        const Value data = Value::fromJson(json);
        return data.isRecord() ? std::optional(data) : std::nullopt;
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

void setAside(const path& file) {
    Disk& disk = service<Disk>();
    for (int number = 1;; ++number) {
        const path aside = withSuffix(file, fmt::format(".damaged{}", number));
        if (!disk.read(aside))
            return disk.rename(file, aside);
    }
}

std::optional<Value> loadCopy(const path& file) {
    const std::optional<std::string> bytes = service<Disk>().read(file);
    if (!bytes)
        return std::nullopt;
    if (std::optional<Value> data = decode(*bytes))
        return data;
    try {
        setAside(file);
    } catch (const DiskError&) {
        // On a read-only disk the other copy still serves, and the next save tries again.
    }
    return std::nullopt;
}

/// The part of a copy that a full disk let through would only take the room that other stores need.
void discard(const path& partCopy) {
    try {
        service<Disk>().remove(partCopy);
    } catch (const DiskError&) {
        // The next save of this store overwrites it.
    }
}

} // namespace

StoreFile::StoreFile(const std::filesystem::path& folder, std::string_view module, std::string_view name)
    : current(folder / fmt::format("{}+{}.store", escaped(module), escaped(name))),
      previous(withSuffix(current, ".previous")) {}

std::optional<Value> StoreFile::load() const {
    const std::optional<Value> data = loadCopy(current);
    return data ? data : loadCopy(previous);
}

void StoreFile::save(const Value& data) const {
    Disk& disk = service<Disk>();
    const std::string json = data.toJson();
    const std::filesystem::path fresh = withSuffix(current, ".new");
    try {
        disk.write(fresh, heading(json) + json);
    } catch (const DiskError&) {
        discard(fresh);
        throw;
    }
    if (const std::optional<std::string> old = disk.read(current))
        decode(*old) ? disk.rename(current, previous) : setAside(current);
    disk.rename(fresh, current);
}

void StoreFile::erase() const {
    // In this order, being cut short cannot bring the older copy back.
    service<Disk>().remove(previous);
    service<Disk>().remove(current);
}

} // namespace ks::inline platform
