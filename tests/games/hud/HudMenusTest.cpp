#include "support/Asking.h"

namespace ks::test {
namespace {

using namespace drive;

/// The first level once the king has spoken and the first lesson has been read.
void openLevel() {
    open("level grassland_0");
    for (int step = 0; step < 20 && !pointerReaches("pause_btn"); ++step) {
        if (pointerReaches("continue_btn"))
            click("continue_btn");
        else if (shows("click to continue"))
            click({600, 100});
        wait(SETTLING);
    }
    ASSERT_TRUE(pointerReaches("pause_btn"));
}

TEST_F(AskedAgainWhileFading, TheLevelsPauseMedalsAndReinforcementsMenusStayUntilAnswered) {
    expectEachStays({
        {"pause menu", openLevel, pressing({"pause_btn"}), "resume_btn", "pause_btn"},
        {"medals menu", openLevel, pressing({"medals_btn"}), "close_btn", "medals_btn"},
        {"reinforcements", openLevel, pressing({"backup_btn"}), "close_btn", "backup_btn"},
    });
}

} // namespace
} // namespace ks::test
