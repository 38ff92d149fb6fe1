/*
 * Checks the panels that the map lays over its castles: the card under the pointer, the level
 * dialog with its picture and scoreboard, and the workshop. A test sets up results, opens a map,
 * moves or clicks, and compares the visible texts of a panel in display order. The scoreboard
 * talks to a fake service whose delay, failures and scores the test chooses.
 */
#include "MapFixture.h"
#include "platform/widgets/Label.h"
#include "support/FakeOnlineService.h"

namespace ks::test {
namespace {

struct MapPanels : MapFixture {
    // The panel has to be on display, because the result of the search is dereferenced unchecked.
    static Texts textsIn(std::string_view panel) {
        Texts found;
        collect(*drive::find(panel), found);
        return found;
    }

    // Walks the tree depth first in child order. A hidden object ends its whole branch, so texts
    // that a panel holds but does not show stay out of the list.
    static void collect(const DisplayObject& object, Texts& found) {
        if (!object.visible())
            return;
        if (const auto* label = dynamic_cast<const Label*>(&object))
            found.push_back(label->text());
        else if (const auto* container = object.asContainer())
            for (const auto& child : container->children())
                collect(*child, found);
    }

    static std::shared_ptr<MovieClip> clipNamed(std::string_view name) {
        return std::dynamic_pointer_cast<MovieClip>(drive::find(name));
    }
};

TEST_F(MapPanels, TheCardTellsTheBestResult) {
    // Three shots and one shot cover the plural and the singular. Castle 2 was won with help, so
    // its card gives the share of 87% in place of shots and score, and castle 3 is not won at all.
    win("grassland_0", 2, 3);
    win("grassland_1", 1, 1);
    common::Level& helped = win("grassland_2", 0);
    helped.setUsedBackup(true);
    helped.setBackupPercent(0.87);
    open("grassland");

    const Texts expected[] = {{"Castle grassland_0", "Defeated in 3 shots", "Best Score: 124,750"},
                              {"Castle grassland_1", "Defeated in 1 shot", "Best Score: 124,750"},
                              {"Castle grassland_2", "87%"},
                              {"Castle grassland_3", "Click to visit this castle"}};
    for (int n = 0; n < 4; ++n) {
        drive::move(castle(n));
        EXPECT_EQ(textsIn("levelCard_mc"), expected[n]);
    }
    drive::move({430, 550});
    EXPECT_FALSE(drive::find("levelCard_mc"));
}

TEST_F(MapPanels, TheCardStaysOnTheStageAndOffItsCastle) {
    finish("grassland");
    open("grassland");
    for (int n = 0; n < 12; ++n) {
        drive::move(castle(n));
        const auto card = drive::find("levelCard_mc");
        // Built from position and size, which takes the card's origin to be its top left corner.
        const Rectangle box{card->x(), card->y(), card->width(), card->height()};
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 864 && box.bottom() <= 576) << n;
        EXPECT_FALSE(box.intersects(castle(n)->getBounds(nullptr))) << n;
    }
}

TEST_F(MapPanels, AnotherCastleReplacesTheLevelDialog) {
    win("grassland_0");
    open("grassland");
    drive::click(castle(1));
    EXPECT_EQ(textsIn("levelDialog_mc"), Texts{"Castle grassland_1"});
    EXPECT_FALSE(drive::find("back_btn"));

    // Clicked while the first dialog is still open, whose text has to be gone at once.
    drive::click(castle(0));
    EXPECT_EQ(textsIn("levelDialog_mc"), (Texts{"Castle grassland_0", "Defeated in 3 shots", "Best Score: 124,750"}));
    EXPECT_FALSE(drive::shows("Castle grassland_1") || drive::find("levelCard_mc"));
    EXPECT_EQ(Global::savedMapNode(), "c0");

    drive::wait(300);
    drive::click("close_btn");
    EXPECT_TRUE(drive::find("back_btn") && !drive::find("levelDialog_mc") && sent.empty());
}

TEST_F(MapPanels, ALevelWithoutAThumbnailGetsThatOfItsIsland) {
    open("grassland");
    // The picture follows from the level's name: forest_volcano counts as volcano although it
    // starts with forest, and a name of no known island gets the unknown picture. The name is
    // changed on the live node, so the dialog must read it at each click.
    for (const auto& [name, picture] : {std::pair{"forest_volcano", "DLC_LEVEL_VOLCANO"},
                                        {"forest9_0", "DLC_LEVEL_FOREST"},
                                        {"moon_0", "DLC_LEVEL_UNKNOWN"}}) {
        node(0).level->name = name;
        drive::click(castle(0));
        EXPECT_TRUE(drive::find(picture)) << name;
    }
}

TEST_F(MapPanels, TheScoreboardShowsTheServicesAnswer) {
    const auto service = std::make_shared<FakeOnlineService>();
    Global::vzi() = service;
    service->latency = 500;
    open("grassland");
    // Opens the dialog, waits 600 to outlast the delay of 500, and returns the texts after the
    // first one, which is the castle's title. The loading text is expected only for a player who
    // is not a guest.
    const auto board = [this] {
        drive::click(castle(0));
        EXPECT_EQ(drive::shows("Loading scores..."), !Global::vzi()->isGuest());
        drive::wait(600);
        const Texts all = textsIn("levelDialog_mc");
        return Texts(all.begin() + 1, all.end());
    };

    EXPECT_EQ(board(), (Texts{"Best Scores This Week", "No scores yet. Be the first..."}));
    service->failuresLeft = 1;
    EXPECT_EQ(board(), (Texts{"Best Scores This Week", "Sorry, failed to load scores"}));
    // Scores are filed under the level's id followed by _score. Each entry shows as three texts:
    // place, name, and the score with a comma at the thousands.
    service->scoreboards["grassland_0_score"] = {{"Bo", 12000}, {"Ada", 900}};
    // An extra click, so that the dialog is opened twice before the first answer arrives; the rows
    // must still be listed only once.
    drive::click(castle(0));
    EXPECT_EQ(board(), (Texts{"Best Scores This Week", "1", "Bo", "12,000", "2", "Ada", "900"}));
    const Rectangle heading = drive::find("=Best Scores This Week")->getBounds(&Stage::current());
    EXPECT_NEAR(drive::find("=Bo")->parent()->getBounds(&Stage::current()).top(), heading.bottom() + 5, 0.5)
        << "the rows start 5 below the heading";

    // Cleared because the earlier requests are on record. A guest gets no board, and the service
    // must not even be asked.
    service->calls.clear();
    service->loggedIn = false;
    EXPECT_EQ(board(), Texts{});
    EXPECT_EQ(service->calls, Texts{});
}

TEST_F(MapPanels, TheWorkshopShowsAPartForEachAreaAndCanReopenWhileClosing) {
    for (const char* done : {"grassland", "swamp", "snow"})
        finish(done);
    open("campaign");
    drive::click("workshop_btn");
    drive::wait(500);
    // Three finished areas give the third part.
    EXPECT_EQ(clipNamed("vehicle_mc")->currentLabel(), "part3");

    drive::click("continue_btn");
    // Pressed with no wait after continue, while the workshop is still closing. The reopened
    // workshop must stay usable, since its own continue button is clicked next.
    drive::click("workshop_btn");
    drive::wait(500);
    drive::click("continue_btn");
    drive::wait(500);
    EXPECT_FALSE(drive::shows("The Workshop"));
}

TEST_F(MapPanels, TheWorkshopStaysShutOnceTheCampaignIsWon) {
    for (const char* done : {"grassland", "swamp", "snow", "badland", "desert", "seaside", "alpine", "city"})
        finish(done);
    Global::mapsData().curUnlockedMaps.emplace_back("forest1");
    open("campaign");
    EXPECT_FALSE(drive::find("back_btn"));
    drive::wait(600);
    // The dialog and the credits take back_btn away while they are open, so finding it after this
    // press is the sign that the workshop stayed shut.
    drive::click("workshop_btn");
    EXPECT_TRUE(drive::find("back_btn"));
}

} // namespace
} // namespace ks::test
