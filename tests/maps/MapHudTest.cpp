/*
 * Checks that a castle's dialog and the map's credits, each opened from the grassland map, stay up
 * until their close button is pressed.
 */
#include "support/Asking.h"

namespace ks::test {
namespace {

void openMap() {
    drive::open("map grassland");
    drive::wait(3000);
}

TEST_F(AskedAgainWhileFading, TheMapsCastleDialogAndCreditsStayUntilAnswered) {
    expectEachStays({
        {"castle's dialog", openMap, pressing({"grassland_0"}), "close_btn", "grassland_0"},
        {"map's credits", openMap, pressing({"credits_btn"}), "close_btn", "credits_btn"},
    });
}

} // namespace
} // namespace ks::test
