/*
 * Checks that the load pop-up of the base editor and the clear pop-up of the expansion's stay up
 * until their own buttons answer them.
 */
#include "support/Asking.h"

namespace ks::test {
namespace {

TEST_F(AskedAgainWhileFading, TheEditorsLoadAndClearPopUpsStayUntilAnswered) {
    expectEachStays({
        {"game 1's load", [] { openClassic("Keepsmash1", "help_mc.ok_btn"); }, pressing({"editor_mc.load_btn"}),
         "load_mc.cancel_btn", "editor_mc.load_btn"},
        {"game 1 Bonanzo's clear", [] { openClassic("Keepsmash1BZ", "generic_mc.ok_btn"); },
         pressing({"editor_mc.clear_btn"}), "clear_mc.no_btn", "editor_mc.clear_btn"},
    });
}

} // namespace
} // namespace ks::test
