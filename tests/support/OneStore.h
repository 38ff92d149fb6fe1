#pragma once

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/store/StoreFile.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ks::test {

/// One store in a save folder of its own, opened as a run of the game opens it, and the copies that it keeps there.
class OneStore {
public:
    OneStore() { restart(); }

    /// Ends the run, and begins a new one on the same folder.
    void restart() {
        runtime.reset();
        // As the game's claim makes the folder before the run starts.
        std::filesystem::create_directories(saves);
        runtime.emplace(RuntimeOptions{.saveFolder = saves});
    }

    static std::shared_ptr<Store> store() { return Store::open("game", "progress"); }
    static int level() { return store()->data()["level"].intOr(0); }
    static StoreDamage damage() { return store()->takeDamage(); }

    static FlushResult saveLevel(int level) {
        store()->data().set("level", level);
        return store()->flush();
    }

    /// The name that the copy set aside under that number has.
    std::filesystem::path aside(int number) const { return file.string() + ".damaged" + std::to_string(number); }

    /// What the copies set aside hold; a folder among them is "a folder".
    std::multiset<std::string> setAside() const {
        std::multiset<std::string> found;
        for (const std::filesystem::path& entry : std::filesystem::directory_iterator(saves))
            if (entry.filename().string().starts_with(file.filename().string() + ".damaged"))
                found.insert(std::filesystem::is_directory(entry) ? "a folder" : readFile(entry));
        return found;
    }

    ScratchFolder folder;
    const std::filesystem::path saves = folder.path / "saves";
    const std::filesystem::path file = StoreFile(saves, "game", "progress").path();
    std::optional<Runtime> runtime;
};

} // namespace ks::test
