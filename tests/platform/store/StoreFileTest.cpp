#include "platform/store/StoreFile.h"
#include "platform/core/Runtime.h"
#include "support/ScratchFolder.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace ks::test {
namespace {

/// What a copy of the store holds.
enum class Copy { MISSING, ACCEPTED, REFUSED, BROKEN };

const char* nameOf(Copy copy) {
    constexpr const char* NAMES[] = {"missing", "accepted", "refused", "broken"};
    return NAMES[int(copy)];
}

// The copy that serves is the newest that the owner accepts; the other one is offered beside it whenever it is whole,
// whether the owner's check would accept it or not, so that the owner can take from it a part that the one that
// serves cannot read.
TEST(StoreFileOtherCopy, IsOfferedWheneverItIsWhole) {
    const struct {
        Copy current;
        Copy previous;
        const char* serves;
        const char* offered;
    } cases[] = {
        {Copy::ACCEPTED, Copy::ACCEPTED, "current", "previous"},
        {Copy::ACCEPTED, Copy::REFUSED, "current", "previous"},
        {Copy::ACCEPTED, Copy::BROKEN, "current", nullptr},
        {Copy::ACCEPTED, Copy::MISSING, "current", nullptr},
        {Copy::REFUSED, Copy::ACCEPTED, "previous", "current"},
        {Copy::BROKEN, Copy::ACCEPTED, "previous", nullptr},
        {Copy::MISSING, Copy::ACCEPTED, "previous", nullptr},
        // Where none serves, the last copy there is offered if it is whole.
        {Copy::REFUSED, Copy::REFUSED, nullptr, "previous"},
        {Copy::REFUSED, Copy::MISSING, nullptr, "current"},
        {Copy::REFUSED, Copy::BROKEN, nullptr, nullptr},
    };
    const auto accepts = [](const Value& data) { return data["accepted"].boolOr(false); };
    for (const auto& [current, previous, serves, offered] : cases) {
        const std::string what = fmt::format("current {}, previous {}", nameOf(current), nameOf(previous));
        const ScratchFolder folder;
        const Runtime runtime(RuntimeOptions{.saveFolder = folder.path});
        StoreFile writer(folder.path, "game", "progress");
        const std::filesystem::path currentPath = writer.path();
        const std::filesystem::path previousPath = currentPath.string() + ".previous";
        for (const auto& [copy, name] : {std::pair{previous, "previous"}, std::pair{current, "current"}})
            writer.save(Value::record({{"accepted", copy == Copy::ACCEPTED}, {"copy", name}}));
        for (const auto& [copy, path] : {std::pair{current, currentPath}, std::pair{previous, previousPath}}) {
            if (copy == Copy::MISSING)
                std::filesystem::remove(path);
            if (copy == Copy::BROKEN)
                std::ofstream(path, std::ios::trunc) << "keepsmash store 1 00000000\n{}";
        }

        const StoreFile::Loaded loaded = StoreFile(folder.path, "game", "progress", accepts).load();
        ASSERT_EQ(loaded.data.has_value(), serves != nullptr) << what;
        if (serves)
            EXPECT_EQ((*loaded.data)["copy"].textOr(""), serves) << what;
        ASSERT_EQ(loaded.otherCopy.has_value(), offered != nullptr) << what;
        if (offered)
            EXPECT_EQ((*loaded.otherCopy)["copy"].textOr(""), offered) << what;
    }
}

/// What one of a store's three names holds as the opening begins.
enum class Held { ABSENT, WHOLE, UNABLE };

// What the opening does with each state of the current, the previous and the new copy: the newest copy that is whole
// serves, and a new copy, which only a save cut short leaves, is the newest where no current copy is beside it.
TEST(StoreFileOpening, ServesTheNewestWholeCopyOfEachStateOfItsThreeNames) {
    using enum Held;
    using enum StoreDamage;
    const struct {
        Held current, previous, fresh;
        /// The copy whose values serve, or none.
        const char* serves;
        StoreDamage damage;
        /// The names that the folder holds after the opening.
        std::set<std::string> after;
    } table[] = {
        {WHOLE, WHOLE, WHOLE, "current", NONE, {"current", "previous", "new"}},
        {WHOLE, WHOLE, UNABLE, "current", NONE, {"current", "previous", "new"}},
        {WHOLE, WHOLE, ABSENT, "current", NONE, {"current", "previous"}},
        {WHOLE, UNABLE, WHOLE, "current", NONE, {"current", "previous", "new"}},
        {WHOLE, UNABLE, UNABLE, "current", NONE, {"current", "previous", "new"}},
        {WHOLE, UNABLE, ABSENT, "current", NONE, {"current", "previous"}},
        {WHOLE, ABSENT, WHOLE, "current", NONE, {"current", "new"}},
        {WHOLE, ABSENT, UNABLE, "current", NONE, {"current", "new"}},
        {WHOLE, ABSENT, ABSENT, "current", NONE, {"current"}},
        {ABSENT, WHOLE, WHOLE, "new", NONE, {"current", "previous"}},
        {ABSENT, WHOLE, UNABLE, "previous", NONE, {"previous", "new"}},
        {ABSENT, WHOLE, ABSENT, "previous", NONE, {"previous"}},
        {ABSENT, UNABLE, WHOLE, "new", NONE, {"current", "previous"}},
        {ABSENT, UNABLE, UNABLE, nullptr, ALL_LOST, {"damaged1", "new"}},
        {ABSENT, UNABLE, ABSENT, nullptr, ALL_LOST, {"damaged1"}},
        {ABSENT, ABSENT, WHOLE, "new", NONE, {"current"}},
        {ABSENT, ABSENT, UNABLE, nullptr, NONE, {"new"}},
        {ABSENT, ABSENT, ABSENT, nullptr, NONE, {}},
        {UNABLE, WHOLE, WHOLE, "previous", LAST_SAVE_LOST, {"damaged1", "previous", "new"}},
        {UNABLE, WHOLE, UNABLE, "previous", LAST_SAVE_LOST, {"damaged1", "previous", "new"}},
        {UNABLE, WHOLE, ABSENT, "previous", LAST_SAVE_LOST, {"damaged1", "previous"}},
        {UNABLE, UNABLE, WHOLE, nullptr, ALL_LOST, {"damaged1", "damaged2", "new"}},
        {UNABLE, UNABLE, UNABLE, nullptr, ALL_LOST, {"damaged1", "damaged2", "new"}},
        {UNABLE, UNABLE, ABSENT, nullptr, ALL_LOST, {"damaged1", "damaged2"}},
        {UNABLE, ABSENT, WHOLE, nullptr, ALL_LOST, {"damaged1", "new"}},
        {UNABLE, ABSENT, UNABLE, nullptr, ALL_LOST, {"damaged1", "new"}},
        {UNABLE, ABSENT, ABSENT, nullptr, ALL_LOST, {"damaged1"}},
    };
    constexpr const char* HELD[] = {"absent", "whole", "unable to serve"};
    for (const auto& [current, previous, fresh, serves, damage, after] : table) {
        SCOPED_TRACE(
            fmt::format("current {}, previous {}, new {}", HELD[int(current)], HELD[int(previous)], HELD[int(fresh)]));
        const ScratchFolder folder;
        const Runtime runtime(RuntimeOptions{.saveFolder = folder.path});
        const std::filesystem::path file = StoreFile(folder.path, "game", "progress").path();
        const std::pair<const char*, Held> names[] = {{"current", current}, {"previous", previous}, {"new", fresh}};
        for (const auto& [name, held] : names) {
            const std::filesystem::path path =
                name == std::string_view("current") ? file : std::filesystem::path(file.string() + "." + name);
            if (held == WHOLE) {
                const ScratchFolder alone;
                StoreFile copy(alone.path, "game", "progress");
                copy.save(Value::record({{"copy", name}}));
                std::filesystem::copy_file(copy.path(), path);
            } else if (held == UNABLE) {
                std::ofstream(path) << "keepsmash store 1 00000000\n{\"copy\": \"" << name << "\"}";
            }
        }

        const StoreFile::Loaded loaded = StoreFile(folder.path, "game", "progress").load();
        EXPECT_EQ(loaded.data ? (*loaded.data)["copy"].textOr("?") : "none", serves ? serves : "none");
        EXPECT_EQ(loaded.damage, damage);
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            const std::string name = entry.path().filename().string();
            const std::string rest = name.substr(file.filename().string().size());
            found.insert(rest.empty() ? "current" : rest.substr(1));
        }
        EXPECT_EQ(found, after);
    }
}

} // namespace
} // namespace ks::test
