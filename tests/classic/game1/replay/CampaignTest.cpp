/*
 * Checks the castles of both editions as data and then wins each campaign through its own buttons.
 * The castle tests open every castle on a Range and hold its pieces within the limits of the
 * edition. The campaign tests launch the whole module, enter the battles in order and play the
 * recorded throws, so a level must be won before the next one is tried.
 */
#include "../ModuleFixture.h"
#include "classic/game1/castle/Dizero.h"
#include "range/Range.h"
#include "range/Throws.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

using namespace drive;

/// What the castles of an edition keep within.
struct Limits {
    const Edition& edition;
    size_t castles, fewestPieces, mostPieces;
    int mostRoyals;
    double left, right, top;
};

void checkCastles(const Limits& limits) {
    Runtime runtime;
    const auto range = make<Range>(limits.edition);
    const Levels levels = loadLevels(*range->context);
    EXPECT_EQ(levels.size(), limits.castles);
    std::set<const PieceType*> types;
    for (const DizeroCode& castle : levels) {
        // The distance from the first castle is the castle's index, which names it in a failure.
        SCOPED_TRACE(&castle - levels.data());
        range->open(castle, 0);
        EXPECT_EQ(range->faultUnaided(), "");
        EXPECT_TRUE(castle.pieces.size() >= limits.fewestPieces && castle.pieces.size() <= limits.mostPieces);
        const int royals = range->battle->dizero().totalRoyalty();
        EXPECT_TRUE(royals >= 1 && royals <= limits.mostRoyals);
        for (const Piece& piece : castle.pieces) {
            EXPECT_TRUE(piece.x >= limits.left && piece.x <= limits.right && piece.y >= limits.top);
            types.insert(piece.type);
        }
    }
    // The sizes match only if the castles of this one edition use every type of piece between
    // them.
    EXPECT_EQ(types.size(), PieceType::all().size());
    range->destroy();
}

TEST(Castles, OfTheBaseEditionStandWithinTheirLimits) {
    checkCastles({BASE, 24, 24, 99, 32, 261.65, 1258.3, -333.3});
}

TEST(Castles, OfTheExpansionStandWithinTheirLimits) {
    checkCastles({BONANZO, 50, 25, 112, 30, 45, 1256.7, -369.9});
}

class Campaign : public ModuleFixture {
protected:
    /// Enters a battle by the button, and plays the throws as far as the verdict.
    void replay(const Spot& button, const Throws& throws, const char* verdict) {
        awaitStartingFrame();
        press(button);
        release();
        awaitOpening();
        for (const Throw& shot : throws)
            play(shot, main().battle());
        // Looked at only after the last throw, so the recorded throws must crush the castle
        // together, not one by one.
        ASSERT_TRUE(main().battle().dizero().isCrushed()) << "the throws need solving again, with game1-solver";
        wait(2600);
        ASSERT_TRUE(shows(verdict));
    }
};

TEST_F(Campaign, OfTheBaseEditionIsWonToItsEnding) {
    const auto recorded = readThrows("tests/classic/game1/replay/base.throws");
    launch(BASE);
    click("newGame_btn");
    for (size_t level = 0; level < main().levels().size(); ++level) {
        SCOPED_TRACE(level);
        // A fatal failure inside replay only leaves replay itself. This stops the test too, so
        // that it does not click on through a level that was lost.
        ASSERT_NO_FATAL_FAILURE(
            replay(level ? fmt::format("c{}", level) : "continue_mc", recorded.at(level), "MISSION SUCCESS"));
        answer("btn2_btn");
    }
    EXPECT_EQ(main().state(), Main::OUTRO);
}

TEST_F(Campaign, OfTheExpansionIsWonWithGoldToItsSecondEnding) {
    const auto recorded = readThrows("tests/classic/game1/replay/expansion.throws");
    launch(BONANZO);
    click("newGame_btn");
    click("continue_mc");
    constexpr auto STARTS = BonanzoProgress::TERRITORY_STARTS;
    for (int territory = 0; territory < BonanzoProgress::TERRITORIES; ++territory) {
        click(fmt::format("t{}", territory));
        // The recorded throws are indexed across the whole edition, but the buttons within a
        // territory. If a territory started at 10, level 12 would be its button c2. The table has
        // one entry more than there are territories, which closes the last one.
        for (int level = STARTS[territory]; level < STARTS[territory + 1]; ++level) {
            SCOPED_TRACE(level);
            ASSERT_NO_FATAL_FAILURE(
                replay(fmt::format("a{}.c{}", territory, level - STARTS[territory]), recorded.at(level), "SHOT"));
            EXPECT_EQ(frameOf("medals_mc"), medalFrame(Medal::GOLD));
            answer("ok_btn");
        }
    }
    EXPECT_EQ(main().state(), Main::OUTRO);
    EXPECT_TRUE(store().exists("alreadyWonGold"));
}

TEST_F(Campaign, OfTheExpansionCreditsFiftyCreatorsAndItsMedalsRise) {
    launch(BONANZO);
    std::set<std::string> creators;
    for (const DizeroCode& castle : main().levels()) {
        creators.insert(castle.creator);
        const auto [gold, silver, bronze] = castle.medals;
        // The limits must rise strictly: 1, 2, 3 passes, while 2, 2, 4 fails because gold must ask
        // for fewer shots than silver.
        EXPECT_TRUE(gold >= 1 && gold < silver && silver < bronze && silver <= 5 && bronze <= 7) << castle.name;
    }
    // With as many creators as castles, no two castles share one.
    EXPECT_EQ(creators.size(), 50u);
    EXPECT_EQ(main().levels()[7].name, "Rapunzel's Tower");
}

} // namespace
} // namespace ks::classic::game1
