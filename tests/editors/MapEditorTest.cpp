/*
 * These tests drive the map editor: nodes and their links, tags, shortcuts, undo, backgrounds and
 * the import of damaged or foreign text. Links are checked in the exported text, since a link has
 * to appear at both of its ends there. Some tests move between the map and castle editors, because
 * the chosen tool and catalogue item carry over from one to the other. The last two go through the
 * whole catalogue and all maps listed in the table.
 */
#include "common/Global.h"
#include "common/campaign/CsvTable.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "editors/EditorJourney.h"
#include "editors/map/MapCatalogue.h"
#include "editors/panels/Icons.h"
#include "engine/assets/Assets.h"
#include "engine/common/BundleObjectSerializer.h"
#include "maps/MapKernel.h"
#include "maps/dynamics/LevelNode.h"

namespace ks::test {
namespace {

using namespace drive;
using namespace editors;
using Tags = std::vector<std::string>;

constexpr Point FIRST{200, 200};
constexpr Point SECOND{400, 300};

class MapEditing : public EditorJourney {
protected:
    // Tags the second node first, so that a1 at FIRST is the one left selected. The tests go on
    // from there without selecting again.
    static void startWithTwoNodes() {
        openEditor("map_editor");
        pick("NODES", "dizero1");
        placeAt(FIRST);
        placeAt(SECOND);
        for (const auto& [point, tag] : {std::pair{SECOND, "a2"}, {FIRST, "a1"}}) {
            selectAt(point);
            fillIn("tag_txt", tag);
            click("=RE-TAG");
        }
    }

    // Needs a1 to be selected. ADD creates a row with a placeholder, and the choice turns it into
    // a2. The dialog stays open, so the caller can go on in it or close it.
    static void linkToSecond() {
        click("=EDIT NEIGHBORS");
        click("=ADD");
        click("=[Select a Node]");
        choose("choice_box", "a2");
    }

    /// Each node's tag with its neighbours' tags.
    static std::map<std::string, Tags> exportedLinks() {
        std::map<std::string, Tags> links;
        const engine::BundlePtr map = engine::BundleObjectSerializer::fromJson(exported());
        // Entities without a tag, such as boats, are skipped. A node without links is kept with an
        // empty list.
        for (const engine::BundlePtr& entity : map->bundles("entities"))
            if (const auto tag = entity->getString("tag"))
                links[*tag] = {entity->strings("neighbors").begin(), entity->strings("neighbors").end()};
        return links;
    }
};

TEST_F(MapEditing, LinkedNodesListEachOtherUntilOneIsDeleted) {
    startWithTwoNodes();
    linkToSecond();
    closeDialog();
    EXPECT_EQ(exportedLinks(), (std::map<std::string, Tags>{{"a1", {"a2"}}, {"a2", {"a1"}}}));

    // Deletes a1, which is still selected. The entry in a2 has to go with it, or a2 would name a
    // node that doesn't exist.
    key("Delete");
    EXPECT_EQ(exportedLinks(), (std::map<std::string, Tags>{{"a2", {}}}));
    // One undo restores the node and both ends of its link.
    key("Z");
    EXPECT_EQ(exportedLinks(), (std::map<std::string, Tags>{{"a1", {"a2"}}, {"a2", {"a1"}}}));
}

TEST_F(MapEditing, RemovingOrClearingALinkBreaksBothEndsButKeepsAPlaceholder) {
    startWithTwoNodes();
    linkToSecond();
    // The dialog is still open on the new link, so this removes a2 from the list of a1.
    click("=REMOVE");
    closeDialog();
    EXPECT_EQ(exportedLinks(), (std::map<std::string, Tags>{{"a1", {}}, {"a2", {}}}));

    linkToSecond();
    // Now a1 lists a2 and a placeholder. Clearing drops the real link at both ends and leaves the
    // placeholder, which has no other end.
    click("=ADD");
    closeDialog();
    click("=CLEAR NEIGHBORS");
    EXPECT_EQ(exportedLinks(), (std::map<std::string, Tags>{{"a1", {"[Select a Node]"}}, {"a2", {}}}));
}

TEST_F(MapEditing, PlainLettersAreShortcutsAndACopyTakesOverItsTag) {
    startWithTwoNodes();
    choose("level_box", "grassland_0");
    EXPECT_FALSE(isUsable("swap_btn"));
    key("D");
    auto* copy = editor().selection.single<maps::LevelNode>();
    // The copy lies 10 further along both axes, at (210, 210), and is the single selected entity.
    EXPECT_EQ(positionOf(*copy), FIRST + (Point{10, 10}));
    EXPECT_EQ(copy->levelName, "grassland_0");
    // Both nodes carry the tag a1, and the lookup by tag now finds the copy.
    EXPECT_EQ(copy->mapKernel()->getNode("a1"), copy);

    pick("PARTS", "MapBoat1");
    placeAt({500, 100});
    click("selection_tool");
    key("A");
    // Two nodes and the copy make three; the boat is left out.
    EXPECT_EQ(editor().selection.targets().size(), 3u) << "only the nodes";
    key("B");
    // The letter B doesn't switch to the build tool here.
    EXPECT_EQ(editor().curTool(), SELECTION_TOOL);

    for (int step = 0; step < 25; ++step)
        key("Equal");
    // The zoom stops at exactly 3, however many presses follow.
    EXPECT_EQ(editor().camera().zoom, 3);
}

TEST_F(MapEditing, NewKeepsTheHistoryAndACastleIsRefused) {
    openEditor("editor");
    pick("PEOPLE", "king");
    // A valid castle, but the wrong kind of scene for the map editor.
    const std::string castleText = exported();
    startWithTwoNodes();
    const std::string before = exported();
    // Both texts can be parsed, so the refusal rests on what they contain.
    for (const std::string& text : {castleText, std::string("{}")}) {
        import(text);
        click("=OK");
        EXPECT_EQ(exported(), before);
    }

    click("=NEW");
    EXPECT_TRUE(shows("create a new map?"));
    click("=YES");
    awaitEditor();
    EXPECT_TRUE(placed("Node").empty());
    key("Z");
    // The history outlives NEW: undoing the second placement brings back the state with one node.
    EXPECT_EQ(placed("Node").size(), 1u);
    click("=EXIT");
    EXPECT_TRUE(reaches("menu"));
}

// The first entity is valid and brings the tag b1; the second has a number where a list of
// neighbours belongs, so loading breaks off after b1 has been read. The tags are checked in the
// kernel as well, because a leftover there wouldn't show in the export.
TEST_F(MapEditing, AnImportThatFailsHalfwayLeavesNoTagBehind) {
    startWithTwoNodes();
    const std::string before = exported();
    import(R"({"properties":[{"key":"entities","type":"bundleArray","value":[
        {"classname":"LevelNode","targetname":"dizero1","properties":[{"key":"tag","type":"string","value":"b1"}]},
        {"classname":"LevelNode","targetname":"dizero1","properties":[{"key":"neighbors","type":"int","value":1}]}]}]})");
    click("=OK");
    EXPECT_EQ(exported(), before);
    EXPECT_EQ(dynamic_cast<maps::MapKernel&>(*editor().kernel).getAllNodeTags(), (Tags{"a1", "a2"}));
}

TEST_F(MapEditing, AnIslandCanBeDeletedAndReplaced) {
    openEditor("map_editor");
    click("background_tool");
    click("world2");
    // The island covers the middle of the view, so a click there selects it.
    selectAt(editor().viewCentre());
    key("Delete");
    EXPECT_FALSE(editor().backdrop());
    // Taking up the tool again is enough: it puts back world2 without another click in the list.
    click("background_tool");
    EXPECT_EQ(editor().backdrop()->targetname(), "world2");
}

TEST_F(MapEditing, APickRememberedByTheOtherEditorThatItsCatalogueLacksPicksNothing) {
    openEditor("map_editor");
    pick("PARTS", "MapYeti1");
    openEditor("editor");
    // The tool carries over between the editors, and so does the place of the picked item in the
    // catalogue, which may not exist in the other one.
    EXPECT_EQ(editor().curTool(), BUILD_TOOL);
    EXPECT_FALSE(editor().preview.target()) << "the second section has no 65th item";

    pick("PEOPLE", "wizard8");
    openEditor("map_editor");
    EXPECT_FALSE(editor().preview.target()) << "there is no third section";
    // An empty preview must not stop the next ordinary pick from working.
    pick("NODES", "dizero2");
    EXPECT_EQ(editor().preview.target()->targetname(), "dizero2");
}

TEST_F(MapEditing, EveryCatalogueItemHasAThumbnailAndAPicture) {
    openEditor("map_editor");
    std::vector<CatalogueItem> items = backgroundItemsList();
    for (const CatalogueSection& section : mapItemsList())
        items.insert(items.end(), section.list.begin(), section.list.end());
    // The 24 backgrounds and the two sections of 5 and 65 make 94. Adding an item to the catalogue
    // means changing this sum.
    EXPECT_EQ(items.size(), 24u + 5 + 65);

    for (const CatalogueItem& item : items) {
        const auto icon = editor().addChild(createIcon(*editor().kernel, item));
        EXPECT_GT(icon->width(), 0) << item.targetname;
        // Removed at once, so that icons don't pile up over the editor during the loop.
        icon->destroy();
        editor().preview.setPreviewEntity(item.classname, item.targetname);
        // The preview gets a few frames before its bounds are measured.
        waitFrames();
        EXPECT_FALSE(editor().boundsOf(*editor().preview.target()).isEmpty()) << item.targetname;
    }
}

TEST_F(MapEditing, EveryShippedMapSurvivesImportAndExport) {
    openEditor("map_editor");
    const std::vector<common::CsvRecord> table = common::readCsv(engine::Assets::MapsCSV.text());
    // The first row holds the column headings, so a usable table has at least two rows, and the
    // loop starts at the second.
    ASSERT_GT(table.size(), 1u);
    for (const common::CsvRecord& row : std::span(table).subspan(1)) {
        const auto area = common::Global::mapsData().getMap(row[0]);
        expectToSurviveExchange(*area->getCodeAsBundle(), area->name);
    }
}

} // namespace
} // namespace ks::test
