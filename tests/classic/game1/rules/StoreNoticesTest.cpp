#include "../ModuleFixture.h"
#include "utils/SaveUtil.h"

namespace ks::classic::game1 {
namespace {

using namespace drive;
using Notice = utils::SaveUtil::Notice;

/// Every notice that the store words for the player.
std::vector<Notice> everyNotice() {
    std::vector<Notice> notices{utils::SaveUtil::damaged(StoreDamage::LAST_SAVE_LOST),
                                utils::SaveUtil::damaged(StoreDamage::ALL_LOST)};
    for (const FlushResult refused : {FlushResult::NO_SPACE, FlushResult::TOO_LARGE, FlushResult::FOLDER_IN_USE,
                                      FlushResult::FOLDER_MOVED, FlushResult::NOT_READ, FlushResult::FAILED}) {
        notices.push_back(utils::SaveUtil::notSaved(refused));
        notices.push_back(utils::SaveUtil::notErased(refused));
    }
    return notices;
}

using Game1StoreNotices = ModuleFixture;

TEST_F(Game1StoreNotices, EachNoticeEndsAboveItsButtonInLettersThatRead) {
    // Clear of the button by more than a descender's slip, and no smaller than the shell's own messages.
    constexpr double CLEAR_OF_BUTTON = 4;
    constexpr double SMALLEST_READABLE_SIZE = 12;
    for (const Edition* edition : {&BASE, &BONANZO}) {
        const char* name = edition->isExpansion ? "expansion" : "base";
        launch(*edition);
        ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; })) << name;
        for (const Notice& notice : everyNotice()) {
            const std::string where = std::string(name) + ": " + notice.text;
            store().tellPlayer(notice);
            ASSERT_TRUE(waitUntil([&] { return shows(notice.text) && find("ok_btn") != nullptr; })) << where;
            wait(600);

            const auto field = std::dynamic_pointer_cast<TextField>(find("text_txt"));
            ASSERT_TRUE(field && field->text() == notice.text) << where;
            const Rectangle box = field->getBounds(&Stage::current());
            const double textBottom = field->localToGlobal({0, field->textOrigin().y + field->textHeight()}).y;
            const double buttonTop = find("ok_btn")->getBounds(&Stage::current()).y;
            EXPECT_LE(textBottom, box.bottom()) << where << ": the whole text shows";
            EXPECT_LE(textBottom + CLEAR_OF_BUTTON, buttonTop) << where;
            EXPECT_LE(field->textWidth(), box.width) << where;
            EXPECT_GE(field->format().size, SMALLEST_READABLE_SIZE) << where;

            answer("ok_btn");
            ASSERT_TRUE(waitUntil([&] { return !shows(notice.text); })) << where;
        }
    }
}

} // namespace
} // namespace ks::classic::game1
