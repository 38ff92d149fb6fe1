#pragma once

#include <cstdint>
#include <unordered_map>

namespace ks::inline platform {

/// Things kept under their fingerprint for as long as they are asked for again within a few frames.
template <typename T>
class RecentCache {
public:
    explicit RecentCache(int idleFramesKept) : idleFramesKept(idleFramesKept) {}

    /// `make` may use the cache itself.
    template <typename Make>
    T& get(std::uint64_t key, Make make) {
        auto found = entries.find(key);
        if (found == entries.end())
            found = entries.emplace(key, Entry{make()}).first;
        found->second.idleFrames = 0;
        return found->second.value;
    }

    void endFrame() {
        for (auto entry = entries.begin(); entry != entries.end();)
            entry = entry->second.idleFrames++ > idleFramesKept ? entries.erase(entry) : std::next(entry);
    }

private:
    struct Entry {
        T value;
        int idleFrames = 0;
    };

    int idleFramesKept;
    std::unordered_map<std::uint64_t, Entry> entries;
};

} // namespace ks::inline platform
