#include "platform/store/StoreFile.h"
#include "platform/core/Runtime.h"
#include "support/ScratchFolder.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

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
        {Copy::ACCEPTED, Copy::ACCEPTED, "current", "previous"}, {Copy::ACCEPTED, Copy::REFUSED, "current", "previous"},
        {Copy::ACCEPTED, Copy::BROKEN, "current", nullptr},      {Copy::ACCEPTED, Copy::MISSING, "current", nullptr},
        {Copy::REFUSED, Copy::ACCEPTED, "previous", "current"},  {Copy::BROKEN, Copy::ACCEPTED, "previous", nullptr},
        {Copy::MISSING, Copy::ACCEPTED, "previous", nullptr},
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
        ASSERT_TRUE(loaded.data) << what;
        EXPECT_EQ((*loaded.data)["copy"].textOr(""), serves) << what;
        ASSERT_EQ(loaded.otherCopy.has_value(), offered != nullptr) << what;
        if (offered)
            EXPECT_EQ((*loaded.otherCopy)["copy"].textOr(""), offered) << what;
    }
}

} // namespace
} // namespace ks::test
