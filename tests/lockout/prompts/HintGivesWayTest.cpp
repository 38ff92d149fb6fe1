/*
 * Crushes the king of a first battle in two editions and checks that the hint over the castle is
 * gone before the ending's panel starts to show. The test opens a range, waits for the battle to
 * take input, topples the king by hand and then compares how much of the hint and of the panel can
 * be seen until the panel is fully in.
 */
#include "classic/game1/Edition.h"
#include "classic/game1/battle/Battle.h"
#include "classic/game1/battle/PlayArea.h"
#include "classic/game1/castle/Dizero.h"
#include "classic/physics/space/Space.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/library/MovieClip.h"
#include "range/Range.h"

#include <gtest/gtest.h>

namespace ks::classic::game1 {
namespace {

using namespace drive;

/// A king whom no throw reaches.
constexpr const char* FAR_KING = "c_k:2500,392|";

/// How much of an object shows through the objects that hold it; none of one that is not there.
double seenAlpha(const DisplayObject* object) {
    // A null object starts at 0 and skips the loop. Alphas multiply up the parents, so 0.5 inside
    // a holder of 0.5 gives 0.25, and one hidden holder gives 0.
    double alpha = object ? 1 : 0;
    for (; object; object = object->parent())
        alpha *= object->visible() ? object->alpha() : 0;
    return alpha;
}

/// The hint that a first battle shows over the castle.
const DisplayObject* hintOverTheCastle(const Battle& battle) {
    for (const auto& child : battle.playArea().children())
        if (const auto hint = std::dynamic_pointer_cast<MovieClip>(child);
            hint && hint->symbol().ends_with("Tutorial2MC"))
            return hint.get();
    return nullptr;
}

TEST(HintOverTheCastle, IsGoneBeforeThePanelOfTheEndingComesInWhereItStands) {
    const struct {
        const Edition* edition;
        /// A part of the ending's panel.
        const char* panel;
    } cases[] = {{&BONANZO, "shots_txt"}, {&BASE, "=MISSION SUCCESS"}};
    for (const auto& [edition, panel] : cases) {
        Runtime runtime;
        const auto range = make<Range>(*edition);
        Battle& battle = *range->battle;
        range->open({.name = "Fort", .creator = "Ada", .medals = {1, 3, 5}, .pieces = DizeroCode::readPieces(FAR_KING)},
                    0, true);
        ASSERT_TRUE(waitUntil([&] { return battle.acceptsInput(); })) << panel;
        wait(300);
        ASSERT_EQ(seenAlpha(hintOverTheCastle(battle)), 1) << panel << ": the hint is up";

        // FAR_KING places a single piece, so the first block is the king. He is shifted, tilted
        // and then woken, because a body at rest would not react to the change.
        physics::RigidBody& king = *battle.dizero().blocks()[0];
        king.p.y -= 12;
        king.setAngle(0.2);
        king.wake(king.space()->stamp());
        ASSERT_TRUE(waitUntil([&] { return battle.dizero().isCrushed(); })) << panel;

        double hintWithPanel = 0;
        ASSERT_TRUE(waitUntil([&] {
            const double shown = seenAlpha(find(panel).get());
            // Only moments when some of the panel shows are counted. The maximum keeps the worst
            // of them, so a single overlap fails the check below.
            if (shown > 0)
                hintWithPanel = std::max(hintWithPanel, seenAlpha(hintOverTheCastle(battle)));
            return shown == 1;
        })) << panel;
        EXPECT_EQ(hintWithPanel, 0) << panel << ": the hint shows through the panel as it comes in";
        range->destroy();
    }
}

} // namespace
} // namespace ks::classic::game1
