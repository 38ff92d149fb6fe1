#include "platform/store/StoreFile.h"

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/StoreLog.h"

#include <cerrno>
#include <fmt/format.h>
#include <set>
#include <utility>
#include <vector>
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

constexpr std::string_view ASIDE_SUFFIX = ".damaged";
/// Copies set aside are counted only up to this number, so that the count of one never overflows.
constexpr int MOST_ASIDE = 999'999'999;

/// The number of a copy set aside from `file`, or none for any other file.
std::optional<int> asideNumber(const path& entry, const path& file) {
    const std::string name = entry.filename().string();
    const std::string stem = file.filename().string() + std::string(ASIDE_SUFFIX);
    constexpr size_t MOST_DIGITS = 9;
    if (!name.starts_with(stem) || name.size() == stem.size() || name.size() - stem.size() > MOST_DIGITS)
        return std::nullopt;
    int number = 0;
    for (const char digit : std::string_view(name).substr(stem.size())) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

/// The number after the newest, or, when that would pass what is counted, the first that is free.
int nextAsideNumber(const std::set<int>& taken) {
    if (taken.empty())
        return 1;
    if (*taken.rbegin() < MOST_ASIDE)
        return *taken.rbegin() + 1;
    int free = 1;
    while (taken.contains(free))
        ++free;
    return free;
}

/// How many numbers before `number` the copy numbered `old` was set aside. Numbers go round: the one after the
/// highest counted is the first that is free again, so that copies set aside before it are still the older ones.
int setAsideBefore(int number, int old) {
    return (number - old + MOST_ASIDE) % MOST_ASIDE;
}

/// The part of a copy that a full disk let through, or an old copy set aside, would only take the room that other
/// stores need.
void discard(const path& file) {
    try {
        service<Disk>().remove(file);
    } catch (const DiskError&) {
        // A later save of this store tries again.
    }
}

} // namespace

StoreFile::StoreFile(const std::filesystem::path& folder, std::string_view module, std::string_view name,
                     Accepts accepts)
    : current(folder / fmt::format("{}+{}.store", escaped(module), escaped(name))),
      previous(withSuffix(current, ".previous")), accepts(std::move(accepts)) {}

StoreFile::Copy StoreFile::examine(const std::filesystem::path& copy) const {
    std::optional<std::string> bytes;
    try {
        bytes = service<Disk>().read(copy, LARGEST_COPY);
    } catch (const DiskError& error) {
        // A path too long for the system says nothing of the copy, which cannot even be looked at: it is not set aside.
        if (error.isPathTooLong()) {
            logDiskError("Reading a store's copy", error);
            return {};
        }
        // A folder, a link or a FIFO in its place, a file too large, or one that the system will not give: none of
        // them can serve.
        return {.present = true, .why = error.what()};
    }
    if (!bytes)
        return {};
    std::optional<Value> data = decode(*bytes);
    if (!data)
        return {.present = true, .why = "its checksum does not hold or it is no record"};
    if (accepts && !accepts(*data))
        return {.present = true, .refused = std::move(data), .why = "its owner cannot use its values"};
    return {.present = true, .data = std::move(data)};
}

void StoreFile::setAside(const std::filesystem::path& copy, std::string_view why) const {
    Disk& disk = service<Disk>();
    // A name may be taken between the look at the folder and the rename, which then fails rather than replace it;
    // the folder is looked at again.
    constexpr int TRIES = 3;
    for (int tries = 1;; ++tries) {
        std::vector<std::pair<int, std::filesystem::path>> older;
        std::set<int> taken;
        for (const std::filesystem::path& entry : disk.list(current.parent_path()))
            if (const std::optional<int> number = asideNumber(entry, current)) {
                older.emplace_back(*number, entry);
                taken.insert(*number);
            }
        const int number = nextAsideNumber(taken);
        const std::filesystem::path aside = withSuffix(current, fmt::format("{}{}", ASIDE_SUFFIX, number));
        try {
            disk.renameToUnused(copy, aside);
        } catch (const DiskError& error) {
            if (error.isNameTaken() && tries < TRIES)
                continue;
            throw;
        }
        logStoreLine(fmt::format("{} cannot serve ({}) and was set aside as {}.", copy.string(), why,
                                 aside.filename().string()));
        for (const auto& [old, entry] : older)
            if (setAsideBefore(number, old) >= KEPT_ASIDE)
                discard(entry);
        return;
    }
}

void StoreFile::clearTheWay(const std::filesystem::path& name) const {
    using enum std::filesystem::file_type;
    if (const std::filesystem::file_type found = service<Disk>().type(name);
        found != not_found && found != regular && found != symlink)
        setAside(name, "a save could not replace what has its name");
}

StoreFile::Loaded StoreFile::load() {
    Loaded loaded;
    bool failed = false;
    Copy newest = examine(current);
    currentServes = newest.data.has_value();
    // Without a current copy, a whole new one is the newest: a save was stopped between its renames.
    if (!newest.present)
        if (std::optional<Value> unfinished = takeUnfinished())
            newest = {.present = true, .data = std::move(unfinished)};
    for (const std::filesystem::path* copy : {&current, &previous}) {
        Copy found = copy == &current ? std::move(newest) : examine(*copy);
        if (found.data) {
            loaded.data = std::move(found.data);
            if (copy == &current) {
                Copy before = examine(previous);
                if (before.present && !before.data)
                    logStoreLine(fmt::format("{} cannot serve ({}) and is left for the next save to replace.",
                                             previous.string(), before.why));
                loaded.otherCopy = before.data ? std::move(before.data) : std::move(before.refused);
            }
            break;
        }
        if (!found.present)
            continue;
        loaded.otherCopy = std::move(found.refused);
        failed = true;
        try {
            setAside(*copy, found.why);
        } catch (const DiskError& error) {
            // On a read-only disk it stays where it is, and the next save sets it aside.
            logDiskError(fmt::format("Setting aside {}, which cannot serve ({}),", copy->string(), found.why), error);
            previousOwedAside = copy == &previous;
        }
    }
    loaded.damage = !failed ? StoreDamage::NONE : loaded.data ? StoreDamage::LAST_SAVE_LOST : StoreDamage::ALL_LOST;
    return loaded;
}

bool StoreFile::save(const Value& data, const std::function<bool()>& mayGoOn) {
    Disk& disk = service<Disk>();
    const std::string json = data.toJson();
    const std::string bytes = heading(json) + json;
    const std::filesystem::path fresh = withSuffix(current, ".new");
    if (bytes.size() > LARGEST_COPY)
        throw DiskError(fresh, EFBIG);
    takeUnfinishedPlace();
    clearTheWay(fresh);
    bool whole = false;
    try {
        disk.write(fresh, bytes);
        whole = true;
        if (mayGoOn && !mayGoOn())
            return false;
        if (previousOwedAside) {
            if (const Copy old = examine(previous); old.present && !old.data)
                setAside(previous, old.why);
            previousOwedAside = false;
        }
        // Until the new copy has taken its place, the current one is to be looked at again.
        const bool serving = std::exchange(currentServes, false);
        if (serving) {
            clearTheWay(previous);
            keepAsPrevious();
        } else if (const Copy old = examine(current); old.data) {
            clearTheWay(previous);
            disk.rename(current, previous);
        } else if (old.present) {
            setAside(current, old.why);
        }
        disk.rename(fresh, current);
    } catch (const DiskError&) {
        // Once the current copy has moved, the whole new one is the newest copy, which the next opening makes current.
        // Anything else that a refused save got onto the disk would only take the room that other stores need.
        if (!whole || currentIsThere())
            discard(fresh);
        else
            unfinishedIsNewest = true;
        throw;
    }
    currentServes = true;
    return true;
}

bool StoreFile::currentIsThere() const {
    try {
        return service<Disk>().type(current) != std::filesystem::file_type::not_found;
    } catch (const DiskError&) {
        // Not knowing, the new copy is kept: the next save replaces it.
        return false;
    }
}

void StoreFile::takeUnfinishedPlace() {
    if (!unfinishedIsNewest)
        return;
    const std::filesystem::path fresh = withSuffix(current, ".new");
    try {
        clearTheWay(current);
        service<Disk>().rename(fresh, current);
    } catch (const DiskError&) {
        // Moved before the folder's sync failed, it is current, and the save goes on to keep it as the previous copy;
        // gone with its folder, there is nothing to keep. Where it is still there, or may be, it stays the newest.
        if (mayBeThere(fresh))
            throw;
    }
    unfinishedIsNewest = false;
}

bool StoreFile::mayBeThere(const std::filesystem::path& name) {
    try {
        return service<Disk>().type(name) != std::filesystem::file_type::not_found;
    } catch (const DiskError&) {
        return true;
    }
}

void StoreFile::keepAsPrevious() const {
    try {
        service<Disk>().rename(current, previous);
    } catch (const DiskError& error) {
        // The copy that this run read or wrote is gone with its folder, which was deleted and made again: there is
        // nothing to keep, and the new copy is all that there is.
        if (!error.isMissing() || service<Disk>().type(current) != std::filesystem::file_type::not_found)
            throw;
    }
}

std::optional<Value> StoreFile::takeUnfinished() {
    const std::filesystem::path fresh = withSuffix(current, ".new");
    Copy found = examine(fresh);
    if (!found.data) {
        if (found.present)
            logStoreLine(fmt::format("{} cannot serve ({}) and is left for the next save to replace.", fresh.string(),
                                     found.why));
        return std::nullopt;
    }
    try {
        service<Disk>().rename(fresh, current);
        currentServes = true;
    } catch (const DiskError& error) {
        // On a read-only disk it serves from where it is, and the next save makes it current first.
        logDiskError("Making a save's whole new copy current", error);
        unfinishedIsNewest = true;
    }
    return std::move(found.data);
}

void StoreFile::erase() {
    currentServes = false;
    // In this order, being cut short cannot bring an older copy back, whether the current copy or a whole new one
    // with no current copy beside it is the newest.
    service<Disk>().remove(previous);
    service<Disk>().remove(withSuffix(current, ".new"));
    unfinishedIsNewest = false;
    service<Disk>().remove(current);
}

} // namespace ks::inline platform
