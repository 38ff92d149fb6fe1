/*
 * Takes the castle builder of both editions through building, saving, importing, testing and
 * sharing by way of its buttons, keys and dialogs. Most tests bring the builder into a state
 * through the interface and then compare the exported code, the player's record or the visible
 * text with what is expected. Several go on from a deliberate mistake, such as a bad import or a
 * cancelled dialog, to show that the castle in the builder is still the same or changed only where
 * it should.
 */
#include "Workshop.h"
#include "classic/game2/core/Game.h"
#include "platform/host/Cursors.h"
#include "platform/host/Host.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;

class BuilderJourney : public Workshop, public testing::WithParamInterface<const ModuleEdition*> {
protected:
    void SetUp() override { openBuilder(*GetParam()); }

    std::size_t allProjectiles() const { return GetParam()->isExpansion ? 18 : 16; }
    // The base edition also asks for the player's name, so the form is first submitted without one
    // to see the message. The expansion needs the castle's name only.
    void nameSharedCastle() const {
        drive::click("dizeroName_txt");
        drive::type("Keep");
        if (!GetParam()->isExpansion) {
            choose("submit_btn");
            EXPECT_TRUE(drive::shows("Please enter your name"));
            drive::click("playerName_txt");
            drive::type("Wat");
        }
    }
};

TEST_P(BuilderJourney, ACastleIsBuiltSavedAndLoadedInTheNextRun) {
    // The click is 2 off in both directions, and the entry below reads 500,400: pieces are snapped
    // into place.
    clickAt(502, 402);
    drive::move("w00_btn");
    drive::wheel(-100);
    drive::click("c00_btn");
    clickAt(602, 302);
    EXPECT_EQ(entries(), (Entries{"bws,500,400,1,1,0", "king,600,300,1,1,0"}));

    drive::key("T");
    drive::click("p2_btn");
    drive::key("E");
    slideTo("timeOfDay_mc", 1);
    drive::click("toggleRain_btn");
    EXPECT_TRUE(drive::shows("Night"));
    EXPECT_EQ(editor().workArea().world->colorTransform(), ColorTransform::multiply(0x5F5F5F));
    saveAs("A");
    const DizeroCode built = exported();

    // Opens the builder afresh, so what is loaded below can come only from the stored save.
    openBuilder(*GetParam());
    EXPECT_TRUE(entries().empty());
    command("L");
    drive::click("back_btn");
    choose("load_btn");
    const DizeroCode loaded = exported();
    EXPECT_EQ(loaded.dizeroName, "A");
    EXPECT_EQ(*loaded.dizeroData, *built.dizeroData);
    EXPECT_EQ(*loaded.backgroundData, (Entries{"tg", "mg", "bg", "wr", "in"}));
    EXPECT_NEAR(loaded.terrainData->at(20), 153.6, 0.11);
}

TEST_P(BuilderJourney, AnImportDropsTheNameAndTheLimitsAndABadOneChangesNothing) {
    // Of the three pieces only the first is usable: zz is no known code and 7 is not text. Its
    // rotation of 270 comes back as -90. The single layer replaces the last of the five, and the
    // others keep their defaults.
    importText(R"({"n":"Theirs","p":"Wat","c":["bws,500,400,1,1,270","zz,1,1,1,1,0",7],"l":["in"],"r":["rw"],"o":3})");
    saveAs("Mine");
    command("S");
    choose("export_btn");
    choose("copy_btn");
    // The export goes back in through the clipboard, so the checks below cover a full round trip,
    // and the name Mine must be gone after it.
    importText(Host::current().clipboard());

    const DizeroCode code = exported();
    EXPECT_EQ(code.dizeroName, "");
    EXPECT_EQ(code.playerName, "Wat");
    EXPECT_EQ(*code.dizeroData, Entries{"bws,500,400,1,1,-90"});
    EXPECT_EQ(*code.backgroundData, (Entries{"tg", "mg", "bg", "wc", "in"}));
    EXPECT_EQ(code.projectiles->size(), allProjectiles());
    EXPECT_EQ(code.throws, 3);

    // The last is a pile of pieces on one spot, which would take the physics seconds a frame.
    const std::string pile =
        DizeroCode{.dizeroData = Entries(DizeroCode::MOST_IMPORTED_PIECES + 1, "bss,550,660,2,3,90")}.toString();
    // In turn: no JSON, JSON that is no object, pieces that are no list, and one piece too many.
    // The third names another player before its faulty pieces, so the comparison would reveal an
    // import applied in part.
    for (const std::string& bad : {std::string("x"), std::string("5"), std::string(R"({"p":"Else","c":1})"), pile}) {
        importText(bad);
        EXPECT_TRUE(drive::shows("formatted improperly")) << bad.substr(0, 40);
        choose("ok_btn");
        EXPECT_EQ(exported().toString(), code.toString()) << bad.substr(0, 40);
    }
}

TEST_P(BuilderJourney, SavingReplacesANamesakeAndDeletingIsStoredAtOnce) {
    saveAs("North");
    saveAs("South");
    clickAt(500, 400);
    saveAs("North");
    EXPECT_EQ(popup(), "") << "typing N and S must not reach the builder";
    ASSERT_EQ(record().savedDizeros.size(), 2u);
    EXPECT_EQ(record().savedDizeros[0], editor().castle().exportCode());

    command("L");
    drive::click(drive::find("=North")->getBounds(nullptr).centre());
    drive::click("delete_btn");
    EXPECT_FALSE(drive::shows("North"));
    // A further click must not take the neighbour as well: South is still stored.
    drive::click("delete_btn");
    ASSERT_EQ(stored()["savedDizeros"].items().size(), 1u);
    EXPECT_NE(record().savedDizeros[0].find("South"), std::string::npos);
}

TEST_P(BuilderJourney, SettledPositionsComeBackAndTestsLeaveTheCampaignAlone) {
    importEntries({"bws,500,560,1,1,0", "king,700,640,1,1,0"});
    // Starts a test run and gives the pieces time to fall. The block set at 560 comes to rest near
    // 630, but the builder shows that height only after savePositions_btn; otherwise the old
    // position returns.
    const auto settle = [&] {
        command("P");
        ASSERT_EQ(state(), AppState::VIEWER);
        drive::wait(3000);
    };
    settle();
    choose("back_btn");
    EXPECT_EQ(entries()[0], "bws,500,560,1,1,0");

    settle();
    choose("savePositions_btn");
    choose("yes_btn");
    choose("back_btn");
    EXPECT_NEAR(editor().castle().blocks()[0]->y(), 630, 2);

    // Kept for comparison, since a win in a test run must leave the campaign's throws as they
    // were.
    const auto before = record().dizeroThrows;
    choose("play_btn");
    crush(1);
    drive::wait(1500);
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(record().dizeroThrows, before);

    command("Back");
    ASSERT_EQ(state(), AppState::MAP);
}

TEST_P(BuilderJourney, ACampaignWinCountsAfterATestWasLeftByTheBackKey) {
    launchWith(*GetParam(), finishedCampaign(*GetParam(), 5));
    choose("dizeroBuilder_btn");
    importText(hutCode());
    choose("play_btn");
    game();
    // The key leaves the test without its back button. A win in a test is not recorded, so the 2
    // found at the end shows that the next level counted as a campaign level again.
    command("Back");
    drive::wait(1000);
    enterCastle(0, 0, 0);
    crush(2);
    EXPECT_EQ(record().dizeroThrows[0][0], 2u);
}

TEST_P(BuilderJourney, AShareIsCheckedAndThenFailsWithoutAService) {
    command("H");
    choose("submit_btn");
    EXPECT_TRUE(drive::shows("Please enter a valid Dizero Name"));
    nameSharedCastle();

    // All projectiles start switched on, so one click on each leaves none selected.
    for (std::size_t i = 0; i < allProjectiles(); ++i)
        drive::click(fmt::format("p{:02}_btn", i));
    choose("submit_btn");
    EXPECT_TRUE(drive::shows("You must select at least one projectile"));
    // Clicked in this order on purpose: p06 is rb, and the export lists it ahead of rw.
    drive::click("p06_btn");
    drive::click("p00_btn");
    slideTo("throws_mc", 0.21);
    EXPECT_TRUE(drive::shows("3 Throws for Gold"));

    choose("submit_btn");
    if (!GetParam()->isExpansion) {
        EXPECT_TRUE(drive::shows("Submitting your castle"));
        drive::wait(700);
    }
    EXPECT_TRUE(drive::shows("Sorry but your castle cannot be submitted at this time."));
    EXPECT_EQ(*exported().projectiles, (Entries{"rb", "rw"}));
    EXPECT_EQ(exported().throws, 3);
}

TEST_P(BuilderJourney, ACancelledShareKeepsOnlyItsToggles) {
    command("H");
    drive::click("dizeroName_txt");
    drive::type("Keep");
    drive::click("p06_btn");
    slideTo("throws_mc", 0.21);
    choose("cancel_btn");
    EXPECT_EQ(popup(), "");

    const DizeroCode code = exported();
    EXPECT_EQ(code.dizeroName, "");
    // The slider's value and the name are dropped with the dialog, while the projectile switched
    // off stays off, which leaves one fewer than the full set.
    EXPECT_EQ(code.throws, DizeroCode::NO_GOLD);
    EXPECT_EQ(code.projectiles->size(), allProjectiles() - 1);
    EXPECT_EQ(std::ranges::count(*code.projectiles, "rb"), 0);
}

TEST_P(BuilderJourney, ANewCastleOpensOnTheLastPanelAndLeavingGivesThePointerBack) {
    clickAt(500, 400);
    drive::key("E");
    // Only the base edition hides the pointer over the work area, so there the next checks show
    // that a dialog and leaving the builder bring it back.
    EXPECT_EQ(Cursors::current().visible(), GetParam()->isExpansion);
    command("N");
    EXPECT_TRUE(Cursors::current().visible());
    choose("yes_btn");
    EXPECT_TRUE(entries().empty());
    // This text belongs to the panel opened with E, so that panel has stayed open for the new
    // castle.
    EXPECT_TRUE(drive::shows("Midday"));

    choose("menu_btn");
    choose("yes_btn");
    EXPECT_EQ(state(), AppState::MENU);
    EXPECT_TRUE(Cursors::current().visible());
}

// GoogleTest accepts only letters, digits and underscores in these names, so each module's name
// must keep to them.
INSTANTIATE_TEST_SUITE_P(Editions, BuilderJourney, testing::Values(&KPS2, &KPS2BZ),
                         [](const auto& info) { return std::string(info.param->name()); });

} // namespace
} // namespace ks::test
