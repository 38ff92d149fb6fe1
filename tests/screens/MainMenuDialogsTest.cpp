/*
 * Describes two dialogs of the title, with what opens and closes each, for a shared check to run.
 */
#include "support/Asking.h"

namespace ks::test {
namespace {

TEST_F(AskedAgainWhileFading, TheTitlesCreditsAndSlotChooserStayUntilAnswered) {
    expectEachStays({
        {"credits", openTitle, pressing({"credits_mc"}), "close_btn", "credits_mc"},
        {"slot chooser", openTitle, pressing({"play_mc_3"}), "close_btn", "play_mc_3"},
    });
}

} // namespace
} // namespace ks::test
