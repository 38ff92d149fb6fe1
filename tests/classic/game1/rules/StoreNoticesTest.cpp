#include "platform/core/Files.h"
#include "platform/store/StoreFile.h"
#include "support/Answering.h"
#include "support/Dialogs.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;

/// Game 1 tells of its saves in a notice of its own, above its screens and panels; until it is answered, nothing that
/// it was raised over answers the pointer, though some of it shows beside the notice.
struct Game1NoticeOnTop : Journey {
    struct Told {
        const char* name;
        std::function<void()> raise;
        /// A button of what the notice came over, which it leaves in sight.
        const char* behind;
    };

    void answerOver(const Told& told) {
        std::filesystem::remove_all(saves.path);
        restart();
        ASSERT_NO_FATAL_FAILURE(told.raise());
        ASSERT_TRUE(waitUntil([] { return answerable("ok_btn"); }, SETTLING)) << "the notice is up";
        EXPECT_TRUE(find(told.behind)) << "what it came over is still there";
        EXPECT_FALSE(pointerReaches(told.behind)) << "and waits behind it";
        click("ok_btn");
        wait(SETTLING);
        EXPECT_TRUE(answerable(told.behind)) << "what it came over is answered next";
    }
};

TEST_F(Game1NoticeOnTop, HoldsWhatItCameOver) {
    const Told told[] = {
        {"the menu, under damaged saves",
         [this] {
             std::filesystem::create_directories(saves.path);
             const StoreFile file(saves.path, "Keepsmash1", "KeepsmashVZ3");
             writeFile(file.path(), "noise");
             writeFile(file.path().string() + ".previous", "more noise");
             open("module Keepsmash1");
         },
         "credits_btn"},
        {"Bonanzo's editor, its saved castles under a refused save",
         [] {
             FaultyDisk::install().full = true;
             open("module Keepsmash1BZ");
             wait(3000);
             open("game1_state main_editor");
             ASSERT_TRUE(waitUntil([] { return answerable("generic_mc.ok_btn"); }, SETTLING));
             click("generic_mc.ok_btn");
             wait(SETTLING);
             click("editor_mc.save_btn");
             wait(SETTLING);
             click("name_mc.input_txt");
             type("Tower");
             click("name_mc.ok_btn");
         },
         "save_mc.cancel_btn"},
    };
    for (const Told& one : told) {
        SCOPED_TRACE(one.name);
        EXPECT_NO_FATAL_FAILURE(answerOver(one));
    }
}

} // namespace
} // namespace ks::test
