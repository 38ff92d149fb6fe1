/*
 * Drives the castle builder with clicks, drags and keys, and judges it by what comes out: the
 * exported entries, the terrain heights or the text on screen. Each test opens a builder first,
 * since that gives it an empty castle and level ground, and an import then replaces whatever stood
 * there. Points given through at() and clickAt() are world coordinates, while bare points such as
 * {850, 300} are positions on the stage, so they stay put when the view moves. Many figures rest
 * on the untouched ground lying at y 680, with y growing downwards. A few tests go past the
 * interface to the editor's terrain, blocks or camera, where the screen does not show enough.
 */
#include "Workshop.h"
#include "classic/game2/builder/terrain/TerrainShaping.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;
using BuilderTools = Workshop;

/// What the transform tool's five fields show.
std::string readouts() {
    std::vector<std::string> shown;
    // The order of the names fixes the order in the string: position, size, angle. A test can so
    // compare the whole tool at once, as in "500 300 20 100 350".
    for (const char* field : {"x_txt", "y_txt", "w_txt", "h_txt", "a_txt"})
        shown.push_back(std::dynamic_pointer_cast<TextField>(drive::find(field))->text());
    return fmt::format("{}", fmt::join(shown, " "));
}

/// The settle-physics viewer's world, which holds its camera.
std::shared_ptr<CameraSprite> viewerWorld() {
    const auto scene = std::dynamic_pointer_cast<DisplayObjectContainer>(drive::find("world_mc"));
    // The camera is found by its type, as the first matching child. The result is null when there
    // is none, so a caller has to check it before use.
    for (const auto& child : scene->children())
        if (auto world = std::dynamic_pointer_cast<CameraSprite>(child))
            return world;
    return nullptr;
}

TEST_F(BuilderTools, AnImportedEntryIsWrittenBackInItsEditionsForm) {
    // A null in the last column means that the entry is dropped. Otherwise positions lose their
    // fraction and angles come back between -180 and 180: 270 - 360 gives -90, and -190 + 360
    // gives 170. A seventh field of 1 survives on the expansion's fs alone, and a 0 there is left
    // out.
    const struct {
        const ModuleEdition* edition;
        const char *read, *written;
    } cases[] = {
        {&KPS2, "bws,100.04,200,1,1,0", "bws,100,200,1,1,0"},
        {&KPS2, "bws,100,200,1,1,270", "bws,100,200,1,1,-90"},
        {&KPS2, "bws,100,200,1,1,-190", "bws,100,200,1,1,170"},
        {&KPS2, "bws,520,200,1,1,0,1", nullptr},
        {&KPS2, "fs,520,640,1,1,0,1", nullptr},
        {&KPS2BZ, "fs,520,640,1,1,0,1", "fs,520,640,1,1,0,1"},
        {&KPS2BZ, "fs,520,600,1,1,0,0", "fs,520,600,1,1,0"},
        {&KPS2BZ, "fs,520,600,1,1,0,1,1", "fs,520,600,1,1,0"},
        {&KPS2BZ, "qq,520,200,1,1,0", nullptr},
    };
    for (const auto& [edition, read, written] : cases) {
        openBuilder(*edition);
        // The king follows the entry under test, so a refused entry must neither stop the import
        // nor take its neighbour along.
        importEntries({read, "king,300,200,1,1,0"});
        Entries kept{"king,300,200,1,1,0"};
        if (written)
            kept.insert(kept.begin(), written);
        EXPECT_EQ(entries(), kept) << edition->name() << " " << read;
    }
}

TEST_F(BuilderTools, AClickPlacesOnlyOnEmptyGroundWithNothingSelected) {
    openBuilder(KPS2);
    clickAt(502, 692);
    // The piece is 100 high and the ground lies at 680, so its centre rests at 680 - 50 = 630,
    // although the click fell at 692.
    EXPECT_EQ(entries(), Entries{"bws,500,630,1,1,0"}) << "snapped, and lifted out of the ground";

    clickAt(500, 630);
    // This spot is empty, yet the click places nothing: with the piece still selected from the
    // click before, it deselects instead.
    clickAt(700, 300);
    dragSlowly(at(200, 200), at(260, 260));
    dragSlowly(drive::Spot("scrollBar_mc").locate(), at(300, 300));
    EXPECT_EQ(entries().size(), 1u) << "selecting, deselecting, a box and scrolling place nothing";

    // A child of the stage itself lies above the module, so a click on it must not reach the
    // builder underneath.
    const auto shellControl = Stage::current().addChild(make<Sprite>());
    shellControl->graphics().beginFill(0);
    shellControl->graphics().drawRect(780, 0, 20, 20);
    drive::click(shellControl);
    EXPECT_EQ(entries().size(), 1u) << "nor does a click on something that lies over the screen";

    drive::click("toggleGrid_btn");
    // The list of pieces is scrolled first to bring the button into reach.
    drive::wheel(1000);
    drive::click("f01_btn");
    // With the grid off a position still loses its fraction, and it is cut, not rounded: 312.7
    // becomes 312.
    clickAt(312.7, 333.2);
    EXPECT_EQ(entries().back(), "bwd,312,333,0.5,1,90");

    drive::key("C");
    clickAt(800.5, 300.5);
    EXPECT_EQ(entries().back(), "bwd,800,300,1,1,0") << "a new panel remembers the material, upright";
}

TEST_F(BuilderTools, ABoxSelectsPiecesToDragCopyAndDelete) {
    openBuilder(KPS2BZ);
    importEntries({"bws,300,300,1,1,0", "king,400,300,1,1,0", "fs,340,300,1,1,0,1", "bss,800,300,1,1,0"});
    // The box covers the first three entries, but the foundation at 340 is left out of the
    // selection: it is neither moved nor copied below.
    dragSlowly(at(250, 200), at(450, 400));
    // The travel of 51.5 by 21.5 snaps to 50 by 20. The copies are then offset by 5 both ways and
    // appended after the existing entries.
    dragSlowly(at(300.5, 300.5), at(352, 322));
    drive::key("D");
    EXPECT_EQ(entries(), (Entries{"bws,350,320,1,1,0", "king,450,320,1,1,0", "fs,340,300,1,1,0,1", "bss,800,300,1,1,0",
                                  "bws,355,325,1,1,0", "king,455,325,1,1,0"}));

    // Shift adds the piece at 800 to the two already selected, so Delete takes three of the six
    // entries. Without Shift the click would replace the selection.
    drive::keyDown("Shift");
    clickAt(800, 300);
    drive::keyUp("Shift");
    drive::key("Delete");
    EXPECT_EQ(entries().size(), 3u);
    // Unlike the box, selecting everything takes in the foundation too, which is why nothing is
    // left.
    drive::key("A");
    drive::click("delete_btn");
    EXPECT_TRUE(entries().empty());
}

TEST_F(BuilderTools, HandlesTurnAndSizeAPieceInSteps) {
    openBuilder(KPS2);
    drive::key("Q");
    // The piece spans 490 to 510 and 350 to 450, so a side handle's distance from the centre gives
    // the scale. Dragging to 516 asks for 1.6 and gets 1.5; dragging to 409 asks for 0.18 and gets
    // 0.2. Width stays within 0.5 and 2 here, and height stops at 3. The corner handle turns
    // instead: about 92.2 degrees ends at 90, and about -1.1 ends at -5.
    const struct {
        Point handle, to;
        std::string result;
    } cases[] = {
        {{510, 400}, {516, 400}, "bws,500,400,1.5,1,0"}, {{510, 400}, {560, 420}, "bws,500,400,2,1,0"},
        {{490, 400}, {520, 400}, "bws,500,400,0.5,1,0"}, {{500, 450}, {500, 409}, "bws,500,400,1,0.2,0"},
        {{500, 350}, {500, 100}, "bws,500,400,1,3,0"},   {{510, 350}, {550, 412}, "bws,500,400,1,1,90"},
        {{510, 350}, {509, 350}, "bws,500,400,1,1,-5"},
    };
    for (const auto& [handle, to, result] : cases) {
        // A fresh import undoes the previous case, so the handles are back at the listed places.
        // They exist only once the piece has been clicked.
        importEntries({"bws,500,400,1,1,0"});
        clickAt(500, 400);
        dragSlowly(at(handle.x, handle.y), at(to.x, to.y));
        EXPECT_EQ(entries(), Entries{result});
        EXPECT_TRUE(drive::find("modifiers_mc")) << "the piece stays selected";
    }
    // The last case is still selected. Its angle is exported as -5 but shown as 355, between 0 and
    // 360.
    EXPECT_TRUE(drive::shows("355"));
}

TEST_F(BuilderTools, ModifiersActOnTheWholeSelection) {
    openBuilder(KPS2);
    drive::key("Q");
    importEntries({"bws,100,100,1,1,0", "bws,120,130,5,1,0", "pr,302,200,1,1,0"});
    EXPECT_FALSE(drive::find("modifiers_mc"));
    // Importing selects nothing, so the modifiers appear only after this key.
    drive::key("A");
    drive::click("vertSpace_btn");
    drive::click("leftAlign_btn");
    drive::click("m08_btn");
    drive::key("Right");
    // Spacing moves the middle piece from 130 to 150, halfway between 100 and 200. Aligning works
    // on edges, not centres: the first piece is 20 wide and the second 100, so 105 - 10 and 145 -
    // 50 both give 95. The new material applies to the two wall pieces and leaves the pr entry as
    // it was.
    EXPECT_EQ(entries(), (Entries{"bss,105,100,1,1,0", "bss,145,150,5,1,0", "pr,105,200,1,1,0"}));
}

TEST_F(BuilderTools, TheReadoutsShowTheSelectionInTheWorldOrElseThePointer) {
    openBuilder(KPS2BZ);
    drive::key("Q");
    importEntries({"bws,500,300,1,1,-10", "bss,600,300,2,1,0"});
    clickAt(500, 300);
    EXPECT_EQ(readouts(), "500 300 20 100 350");

    // A click on empty ground drops the selection, and from then on the fields follow the pointer.
    // They are refreshed as frames pass, hence the waits.
    clickAt(700, 100);
    drive::move(at(250, 400));
    drive::waitFrames(2);
    EXPECT_EQ(readouts(), "250 400 -- -- --");
    // This stage position lies outside the work area, so there is no world position to show.
    drive::move({850, 300});
    drive::waitFrames(2);
    EXPECT_EQ(readouts(), "-- -- -- -- --");

    drive::key("A");
    drive::waitFrames(2);
    const std::string group = readouts();
    // Several pieces have a common position and size but no common angle.
    EXPECT_TRUE(group.ends_with(" --")) << group;
    drive::click("zoomIn_btn");
    drive::keyDown("Space");
    dragSlowly({500, 300}, {420, 260});
    drive::keyUp("Space");
    EXPECT_EQ(readouts(), group) << "the view moved, the pieces did not";
}

TEST_F(BuilderTools, TheSettledCastleZoomsInStepsAndIsDraggedWithinTheWorld) {
    openBuilder(KPS2);
    command("P");
    ASSERT_EQ(state(), AppState::VIEWER);
    const std::shared_ptr<CameraSprite> world = viewerWorld();
    ASSERT_TRUE(world);
    // The fifth click finds the zoom at its upper end and must leave it there. The scale runs from
    // 0.75 at 0% to 1.25 at 100%.
    for (const char* readout : {"25%", "50%", "75%", "100%", "100%"}) {
        drive::click("zoomIn_btn");
        EXPECT_TRUE(drive::shows(readout)) << readout;
    }
    EXPECT_EQ(world->cameraZoom(), 1.25);

    const DisplayObject& viewer = *navigator().screen();
    const Point from{500, 300}, to{400, 250};
    // The drag is given in stage pixels but the world's position is in the viewer's units, so both
    // ends are converted before they are compared.
    const Point travel = viewer.globalToLocal(to) - viewer.globalToLocal(from);
    const Point before = world->position();
    dragSlowly(from, to);
    EXPECT_NEAR(world->x() - before.x, travel.x * 1.25, 1e-9) << "one world unit a pixel, whatever the zoom";
    EXPECT_NEAR(world->y() - before.y, travel.y * 1.25, 1e-9);

    // This drag asks for far more than is left, so the view has to stop at the edge.
    dragSlowly({800, 500}, {100, 100});
    const Rectangle view = world->view();
    EXPECT_EQ(view.bottomRight(), (Point{1100, 800})) << "held in the world's corner";
    // Four steps lead from 100% to 0%, and the fifth must change nothing.
    for (int step = 0; step < 5; ++step)
        drive::click("zoomOut_btn");
    EXPECT_TRUE(drive::shows("0%"));
    EXPECT_EQ(world->cameraZoom(), 0.75);
}

TEST_F(BuilderTools, ZoomAndPanStayInsideTheWorldAndPlaceNothing) {
    openBuilder(KPS2BZ);
    const CameraSprite& world = *editor().workArea().world;
    EXPECT_EQ(world.view(), (Rectangle{0, -16, 1104, 816}));
    for (int step = 0; step < 5; ++step)
        drive::click("zoomIn_btn");
    EXPECT_TRUE(drive::shows("100%"));

    // Space has to be down before the press and up after the release, or the drag would be taken
    // for building.
    drive::keyDown("Space");
    dragSlowly({700, 100}, {200, 450});
    drive::keyUp("Space");
    EXPECT_EQ((Point{world.cameraX(), world.cameraY()}), (Point{870, 170}));
    // The terrain has a matrix of its own, which has to follow the world's or the ground would
    // drift away from the pieces.
    EXPECT_EQ(editor().workArea().terrain->matrix(), world.matrix());
    EXPECT_TRUE(entries().empty());
}

TEST_F(BuilderTools, TheBrushRaisesGroundAtTheEditionsPaceAndLiftsWhatStandsOnIt) {
    for (const auto& [edition, height] : {std::pair{&KPS2, 48}, {&KPS2BZ, 24}}) {
        openBuilder(*edition);
        // The piece must stand before the ground rises, as its lift is measured from the resting
        // height of 630.
        clickAt(450, 700);
        drive::key("T");
        drive::press(at(editor().workArea().terrain->points()[20].x, 300));
        // 48 frames of holding raise the ground by 48 in the base edition, one unit a frame, and
        // by 24 in the expansion, half a unit a frame.
        drive::waitFrames(48);
        drive::release();
        const std::vector<double> raised = *exported().terrainData;
        EXPECT_NEAR(raised[20], height, 0.11);
        EXPECT_EQ(raised[27], 0);
        EXPECT_NEAR(editor().castle().blocks()[0]->y(), 630 - height, 0.5);

        // The drag starts on the slider and ends over the work area, where a press of its own
        // would paint.
        dragSlowly(drive::Spot("toolSize_mc").locate(), at(450, 300));
        EXPECT_EQ(*exported().terrainData, raised) << "dragging the slider paints nothing";
    }
}

TEST_F(BuilderTools, SmoothingEndsLevelAndRandomGroundIsGentle) {
    openBuilder(KPS2);
    TextureTerrain& terrain = *editor().workArea().terrain;
    terrain.movePointY(20, -30);
    for (int frame = 0; frame < 100; ++frame)
        applyBrush(terrain, Brush::Smooth, terrain.points()[20], 50);
    // Being level is not enough, as ground smoothed away to nothing would be level too. The next
    // check therefore wants it still raised, and the one after that wants the point beyond the
    // brush untouched.
    EXPECT_NEAR(terrain.points()[18].y, terrain.points()[20].y, 1e-9);
    EXPECT_LT(terrain.points()[18].y, 680);
    EXPECT_EQ(terrain.points()[17].y, 680);

    const std::vector<double> heights = randomTerrain();
    ASSERT_EQ(heights.size(), 50u);
    EXPECT_EQ(std::ranges::adjacent_find(heights, [](double a, double b) { return std::abs(a - b) > 10; }),
              heights.end());
}

TEST_F(BuilderTools, FlatteningLevelsTheReachAtThePointerWithinTheGroundsLimits) {
    // The height is 680 less the pointer's y: 503.7 gives 176.3. The expansion snaps that to 180.
    // A pointer at 100 would give 580 and is held at 230, and one at 795 would give -115 and is
    // held at -20.
    const struct {
        const ModuleEdition* edition;
        double pointerY, height;
    } cases[] = {{&KPS2, 503.7, 176.3}, {&KPS2BZ, 503.7, 180}, {&KPS2, 100, 230}, {&KPS2BZ, 795, -20}};
    for (const auto& [edition, pointerY, height] : cases) {
        openBuilder(*edition);
        drive::key("T");
        drive::click("flatten_btn");
        drive::press(at(editor().workArea().terrain->points()[20].x, pointerY));
        drive::waitFrames(4);
        drive::release();
        const std::vector<double> flattened = *exported().terrainData;
        EXPECT_NEAR(flattened[20], height, 0.11) << pointerY;
        EXPECT_NEAR(flattened[18], height, 0.11) << pointerY;
        EXPECT_EQ(flattened[30], 0);
    }
}

TEST_F(BuilderTools, FoundationsFillReplaceAndClearTheirCells) {
    openBuilder(KPS2BZ);
    drive::key("T");
    drive::key("V");
    // Cells are 40 wide, with centres at 420 and 460, so the drag crosses two of them. The click
    // after it falls in the first cell again and must not add a second foundation there.
    dragSlowly(at(410, 690), at(450, 690));
    clickAt(430, 710);
    EXPECT_EQ(entries(), (Entries{"fs,420,700,1,1,0,1", "fs,460,700,1,1,0,1"}));
    drive::click("f2");
    clickAt(410, 690);
    drive::click("f0");
    clickAt(450, 690);
    EXPECT_EQ(entries(), Entries{"fss,420,700,1,1,0,1"});
}

TEST_F(BuilderTools, APressThatEndsUnderADialogDoesNotGoOnAfterIt) {
    openBuilder(KPS2);
    importEntries({"bws,500,400,1,1,0"});
    for (const char* panel : {"C", "T"}) {
        drive::key(panel);
        drive::move(at(500, 400));
        drive::press();
        // The dialog opens while the button is still down, so the release goes to the dialog and
        // not to the work area. If the press lived on, the move after closing would drag the piece
        // or paint the ground.
        command("L");
        drive::release();
        const std::string before = exported().toString();
        choose("close_btn");
        drive::move(at(700, 300));
        drive::waitFrames(10);
        EXPECT_EQ(exported().toString(), before) << panel;
    }
}

TEST_F(BuilderTools, ATooltipComesLateAndLeavesWithItsButton) {
    openBuilder(KPS2);
    drive::move("w01_btn");
    drive::waitFrames(70);
    EXPECT_FALSE(drive::shows("Weathered Wood"));
    drive::waitFrames(20);
    EXPECT_TRUE(drive::shows("Weathered Wood"));
    // Changing the panel removes the button without the pointer leaving it, so the tooltip has to
    // go along.
    drive::key("E");
    EXPECT_FALSE(drive::shows("Weathered Wood"));
}

} // namespace
} // namespace ks::test
