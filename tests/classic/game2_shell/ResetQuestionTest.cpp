/*
 * Hands a shared check the reset question of both editions' menus: how to open each, what to
 * press, and the buttons involved.
 */
#include "support/Asking.h"

namespace ks::test {
namespace {

TEST_F(AskedAgainWhileFading, TheMenusResetQuestionStaysUntilAnswered) {
    expectEachStays({
        {"game 2's reset", [] { openClassic("Keepsmash2"); }, pressing({"resetSaves_btn"}), "no_btn", "resetSaves_btn"},
        {"game 2 Bonanzo's reset", [] { openClassic("Keepsmash2BZ"); }, pressing({"resetSaves_btn"}), "no_btn",
         "resetSaves_btn"},
    });
}

} // namespace
} // namespace ks::test
