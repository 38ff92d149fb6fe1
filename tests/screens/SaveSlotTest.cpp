#include "common/Global.h"
#include "engine/dynamics/Bundle.h"
#include "support/SlotCopies.h"

#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::Bundle;
using engine::BundlePtr;

using SlotCountsItself = SlotCopies;

/// A slot that records no map areas, read right after one with a castle won, counts none of them.
TEST_F(SlotCountsItself, ASlotWithoutMapAreasShowsNoCastles) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    const struct {
        const char* what;
        std::function<void(Bundle& slot)> strip;
    } cases[] = {
        {"only a date",
         [](Bundle& slot) {
             slot = Bundle{{"date", std::string(NEWEST_DATE)}};
         }},
        {"no map areas", [](Bundle& slot) { slot.remove("mapsData"); }},
        {"an empty record", [](Bundle& slot) { slot = Bundle(); }},
    };
    for (const auto& [what, strip] : cases) {
        const BundlePtr root = today->clone();
        // Nothing between the first slot, with its castle, and the one under test.
        root->remove(Global::slotContainerName(1));
        if (Bundle* slot = slotIn(*root, 2))
            strip(*slot);
        const Value both = storedRoot(root, NEWEST_DATE);
        startWith(both, both);

        openSlots();
        EXPECT_EQ(castlesShown(0), "1") << what;
        EXPECT_EQ(castlesShown(2), "0") << what << ": the first slot's castle";
    }
}

} // namespace
} // namespace ks::test
