/*
 * Drives both editions' builders by hand, from opening the module through the builder button, the
 * L key and the import button, and expects the field reached that way to answer an overlong paste
 * with the builder's own message about a badly formatted code.
 */
#include "support/Journey.h"
#include "support/LongPaste.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;

void openBuilder(const char* module) {
    open(fmt::format("module {}", module));
    ASSERT_TRUE(waitUntil([] { return isShowing("dizeroBuilder_btn"); }, 30'000));
    click("dizeroBuilder_btn");
    wait(400);
    key("L");
    wait(400);
    click("import_btn");
    wait(400);
}

constexpr const char* REFUSAL =
    "The Dizero Code entered is formatted improperly. Please enter a valid code and try again.";

TEST_F(LongPaste, TheBuildersImportFieldRefusesItBeforeItGoesInAndSaysSo) {
    expectEachRefuses({
        {"game 2", [] { openBuilder("Keepsmash2"); }, REFUSAL},
        {"game 2 expansion", [] { openBuilder("Keepsmash2BZ"); }, REFUSAL},
    });
}

} // namespace
} // namespace ks::test
