#include "common/Global.h"
#include "engine/dynamics/Bundle.h"
#include "support/Journey.h"
#include "support/SlotCopies.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::BundlePtr;

constexpr int DAMAGED_SLOT = 1;

using SlotQuestion = SlotCopies;

// The question before a slot is deleted says, for one that no copy can read, that it cannot be read and what deleting
// it does, and answered no it leaves the slot as it was.
TEST_F(SlotQuestion, SaysWhetherTheSaveThatWouldBeDeletedCanBeRead) {
    const BundlePtr root = todaysRoot();
    ASSERT_TRUE(root);
    // In both copies, so that the slot shows as damaged.
    root->putString(Global::slotContainerName(DAMAGED_SLOT), "oops");
    const Value stored = storedRoot(root, NEWEST_DATE);
    startWith(stored, stored);
    openSlots();
    ASSERT_EQ(countOf("DAMAGED"), 1);
    const struct {
        int slot;
        const char* question;
    } cases[] = {
        {0, "Are you sure you want to delete this save?\nThis cannot be undone."},
        {DAMAGED_SLOT, "This save is damaged and cannot be read.\nDeleting it removes it for good and makes the slot "
                       "a new game. Delete it?"},
    };
    for (const auto& [slot, question] : cases) {
        click(fmt::format("local.{}.delete_btn", Global::slotContainerName(slot)));
        wait(500);
        EXPECT_TRUE(shows(question)) << "slot " << slot + 1;
        click("NoBtn");
        wait(500);
        EXPECT_FALSE(shows(question)) << "slot " << slot + 1;
        EXPECT_EQ(countOf("DAMAGED"), 1) << "slot " << slot + 1;
        EXPECT_EQ(countOf("NEW GAME"), 0) << "slot " << slot + 1;
    }
}

} // namespace
} // namespace ks::test
