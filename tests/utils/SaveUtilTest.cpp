#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "support/FaultyDisk.h"
#include "support/ScratchFolder.h"
#include "utils/SaveUtil.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

TEST(TooLarge, ASaveRefusedAtTheStoresBoundSaysItIsTooLarge) {
    const struct {
        const char* what;
        bool full;
        std::size_t size;
        const char* told;
    } rows[] = {
        {"a save too large", false, StoreFile::LARGEST_COPY, "Your progress could not be saved: it is too large."},
        {"a full disk", true, 10, "Your progress could not be saved: the disk is full."},
    };
    for (const auto& [what, full, size, told] : rows) {
        const ScratchFolder folder;
        Runtime runtime({.saveFolder = folder.path});
        FaultyDisk::install().full = full;
        std::vector<std::string> heard;
        utils::SaveUtil saves("game1");
        saves.tellPlayer = unowned([&](const utils::SaveUtil::Notice& notice) { heard.push_back(notice.text); });
        saves.init("KeepsmashVZ3");
        saves.setData("castles", std::string(size, 'x'));
        saves.save();
        EXPECT_EQ(heard, std::vector<std::string>{told}) << what;
    }
}

} // namespace
} // namespace ks::test
