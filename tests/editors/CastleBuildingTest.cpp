/*
 * Plays through building a castle in the editor as a user would: picking items, placing,
 * selecting, moving, undoing, settling and test play. Most tests open the editor, act by mouse and
 * keys, and compare the entities that placed() finds with the positions expected. Scene
 * coordinates have y growing downwards with the ground at -125, so a 20 by 60 block rests with its
 * centre at -155. Undo and import rebuild the scene's entities, so after them a test looks its
 * blocks up again instead of using old pointers.
 */
#include "editors/EditorJourney.h"
#include "editors/Layout.h"
#include "editors/castle/CastleCatalogue.h"
#include "editors/hud/EditorHud.h"
#include "editors/panels/Icons.h"
#include "engine/display/ObjectListRenderer.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Joint.h"
#include "games/views3d/GameView3D.h"
#include "math/MathEx.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/host/Cursors.h"
#include "platform/widgets/TextWidget.h"

namespace ks::test {
namespace {

using namespace drive;
using namespace editors;
using debug::Debug;
using engine::EntityPtr;

class CastleBuilding : public EditorJourney {
protected:
    // Ends with the selection tool in hand, so that the clicks that follow select blocks and do
    // not place more. The result is in the order of placing, which the tests use as an index.
    static std::vector<EntityPtr> startWithBlocks(std::initializer_list<Point> points) {
        openEditor("editor");
        pick("STRUCTURE", "wood_20x60");
        for (const Point point : points)
            placeAt(point);
        key("V");
        return placed("Block");
    }

    static const std::vector<EntityPtr>& selected() { return editor().selection.targets(); }
};

TEST_F(CastleBuilding, ANewCastleTakesABlockWhichUndoAndRedoRemoveAndRestore) {
    // Opens without waiting, since the loading text can be seen only before the editor is ready.
    open("editor");
    EXPECT_TRUE(shows("Loading..."));
    awaitEditor();
    EXPECT_FALSE(shows("Loading..."));
    EXPECT_EQ(castle().environment()->targetname(), "grassland");
    EXPECT_EQ(editor().curTool(), BUILD_TOOL);
    EXPECT_EQ(editor().camera().zoom, 1);
    EXPECT_EQ(editor().settings.gridSize, 5);
    EXPECT_EQ(editor().view->displayListLayer->graphics().bounds()->centre(), (Point{700, -125}));
    EXPECT_FALSE(isUsable("undo_btn"));

    pick("STRUCTURE", "wood_20x60");
    // Snaps to the grid of 5: 302 goes to 300, and -247.5, halfway between two lines, goes up to
    // -245.
    EXPECT_EQ(positionOf(*placeAt({302, -247.5})), (Point{300, -245}));
    waitFrames(4);
    EXPECT_TRUE(isUsable("undo_btn"));

    key("Z");
    EXPECT_EQ(placed("Block").size(), 1u) << "without Control";
    key("Ctrl+Z");
    EXPECT_TRUE(placed("Block").empty());
    key("Ctrl+Y");
    ASSERT_EQ(placed("Block").size(), 1u);
    EXPECT_EQ(positionOf(*placed("Block")[0]), (Point{300, -245}));
    // Restoring a snapshot replaces the entities, and the preview that follows the pointer must be
    // among the new ones.
    EXPECT_TRUE(editor().entities().contains(editor().preview.target()));
}

TEST_F(CastleBuilding, OnlyAStillClickOnTheScenePlacesAndNeverBelowTheGround) {
    openEditor("editor");
    pick("STRUCTURE", "wood_20x60");
    // The unqualified drag takes scene points, drive::drag stage points. Neither moving 3 units
    // while pressed, nor pressing elsewhere and letting go over the scene, nor clicking a button
    // may place a block.
    drag({300, -300}, {303, -300});
    drive::drag({500, 560}, {500, 300});
    wait(1500);
    click("BTN_Q");
    EXPECT_TRUE(placed("Block").empty());

    // Two units of movement still count as a still click.
    drag({300, -300}, {302, -300});
    EXPECT_EQ(placed("Block").size(), 1u);
    // The block is pushed back inside the scene: half its width keeps x at 10 or more, and half
    // its height above the ground gives -125 - 30 = -155.
    EXPECT_EQ(positionOf(*placeAt({2, -20})), (Point{10, -155}));
}

/// What of the editor's frame takes a click or the keyboard and lies under a box of the stage.
std::vector<std::string> controlsUnder(const DisplayObject& object, const Rectangle& box) {
    std::vector<std::string> found;
    // A hidden object hides its children too, so the whole branch is skipped.
    if (!object.visible())
        return found;
    const auto* interactive = dynamic_cast<const InteractiveObject*>(&object);
    // Text widgets count even without mouse listeners. Others count only if they accept the mouse
    // and listen for a click or a press.
    const bool control =
        dynamic_cast<const TextWidget*>(&object) ||
        (interactive && interactive->mouseEnabled() &&
         (object.hasEventListener(MouseEvent::CLICK) || object.hasEventListener(MouseEvent::MOUSE_DOWN)));
    // An unnamed control is reported by its parent's name, so a failure still tells where to look.
    if (control && object.getBounds(nullptr).intersects(box))
        found.push_back(object.name().empty() && object.parent() ? object.parent()->name() + "'s bar" : object.name());
    // The search does not go into a control, so its inner parts are not reported a second time.
    if (const DisplayObjectContainer* container = object.asContainer(); container && !control)
        for (const auto& child : container->children())
            std::ranges::move(controlsUnder(*child, box), std::back_inserter(found));
    return found;
}

TEST_F(CastleBuilding, TheControlBarHidesNoTool) {
    openEditor("editor");
    wait(1500);
    for (const std::string_view tool : {SETTINGS_TOOL, CAMERA_TOOL, ENVIRONMENT_TOOL, JOINT_TOOL, SELECTION_TOOL}) {
        click(std::string(tool));
        EXPECT_EQ(editor().curTool(), tool);
    }
    // It covers neither the view nor any control of either editor, whichever tool's panel shows.
    for (const char* key : {"editor", "map_editor"}) {
        openEditor(key);
        wait(1500);
        for (const std::string_view tool : {SELECTION_TOOL, BUILD_TOOL, CAMERA_TOOL, SETTINGS_TOOL}) {
            click(std::string(tool));
            const Rectangle bar = find("BTN_EXIT")->parent()->getBounds(nullptr);
            EXPECT_FALSE(bar.intersects(VIEW_AREA)) << key;
            // Compared with an empty list, and not just tested for being empty, so that a failure
            // prints the names of the covered controls.
            EXPECT_EQ(controlsUnder(*editor().hud, bar), std::vector<std::string>{}) << key << " " << tool;
        }
    }
    open("menu");
    EXPECT_GE(find("BTN_MUTE")->getBounds(nullptr).left(), 830);
}

TEST_F(CastleBuilding, ABandSelectsBlocksToAlignAndDuplicate) {
    const auto blocks = startWithBlocks({{200, -400}, {260, -300}, {330, -200}});
    // Drawn from the lower right to the upper left, so the band must work with its corners
    // swapped.
    drag({400, -140}, {150, -450});
    ASSERT_EQ(selected(), blocks);

    click("IconAlignLeft");
    // The leftmost block has its centre at 200 and is 20 wide, so all left edges go to 190.
    for (const EntityPtr& block : blocks)
        EXPECT_NEAR(editor().boundsOf(*block).left(), 190, 1e-3);

    key("Ctrl+D");
    // The copies replace the originals as the selection and keep their order, each moved by (10,
    // 10).
    ASSERT_EQ(selected().size(), 3u);
    EXPECT_EQ(placed("Block").size(), 6u);
    for (size_t index = 0; index < blocks.size(); ++index)
        EXPECT_NEAR((positionOf(*selected()[index]) - positionOf(*blocks[index]) - Point{10, 10}).length(), 0, 1e-3);
}

TEST_F(CastleBuilding, ControlTogglesAndSpacingFollowsTheOrderOfSelection) {
    const auto blocks = startWithBlocks({{100, -300}, {200, -300}, {500, -300}});
    keyDown("Ctrl");
    // The order of the clicks matters, not that of the positions. The first at 100 and the last at
    // 200 stay, and the one between, at 500, goes to the middle: 150.
    for (const double x : {100, 500, 200})
        clickAt({x, -300});
    keyUp("Ctrl");
    click("IconAlignHoriSpace");
    EXPECT_EQ(blocks[2]->x, 150);

    keyDown("Ctrl");
    // The band covers only the block now at 150. With Control held it toggles, so that block
    // leaves the selection and the other two stay.
    drag({130, -400}, {170, -290});
    keyUp("Ctrl");
    EXPECT_EQ(selected(), (std::vector{blocks[0], blocks[1]}));
    clickAt({600, -300});
    EXPECT_TRUE(selected().empty());
}

TEST_F(CastleBuilding, AModifierLetGoWhileADialogIsShownIsLetGo) {
    const auto blocks = startWithBlocks({{200, -300}, {400, -300}});
    clickAt({200, -300});
    keyDown("Ctrl");
    click("settings_tool");
    click("=EDIT OBJECTIVES");
    // The key goes up while the dialog is open. If the editor missed that, the last click would
    // add to the selection and both blocks would be selected.
    keyUp("Ctrl");
    closeDialog();
    click("selection_tool");
    clickAt({400, -300});
    EXPECT_EQ(selected(), std::vector{blocks[1]});
}

TEST_F(CastleBuilding, AGroupMovesAsOneAndStopsAtTheEdgeAndTheGround) {
    const auto blocks = startWithBlocks({{200, -400}, {300, -300}});
    key("Ctrl+A");
    // The pointer asks for a move of (-280, 290). The left block reaches the edge after 190 and
    // the lower one the ground after 145, so both move by (-190, 145) and keep their distance.
    drag({300, -300}, {20, -10});
    EXPECT_EQ(positionOf(*blocks[0]), (Point{10, -255}));
    EXPECT_EQ(positionOf(*blocks[1]), (Point{110, -155}));
    key("Ctrl+Z");
    EXPECT_EQ(positionOf(*placed("Block")[0]), (Point{200, -400})) << "one snapshot for the whole drag";
}

TEST_F(CastleBuilding, AHandleTurnsTheSelectionInSteps) {
    const EntityPtr block = startWithBlocks({{300, -300}})[0];
    const auto turn = [&](double degrees) {
        // The handle is the top left corner of the selection's bounds, which change with every
        // turn and are therefore read afresh.
        const Point centre = positionOf(*block), corner = editor().selection.bounds.topLeft();
        move(onStage(corner));
        waitFrames();
        EXPECT_EQ(Cursors::current().selected(), "rotate");
        // Three times as far from the centre as the corner was: only the angle of the pointer may
        // count, not its distance.
        drag(corner, centre + (corner - centre).rotated(math::MathEx::degToRad(degrees)) * 3);
        return roundHalfUp(block->rotation * math::MathEx::RAD2DEG);
    };
    clickAt({300, -300});
    // The turn is rounded, not the resulting angle. 31 becomes 30, and with Shift 45, which makes
    // 30 + 45 = 75.
    EXPECT_EQ(turn(31), 30);
    keyDown("Shift");
    EXPECT_EQ(turn(31), 75);
    keyUp("Shift");
    // A turn backwards counts as the rest of a full circle: -20 is 340, and 75 + 340 = 415.
    EXPECT_EQ(turn(-20), 415);

    fillIn("x_stepper", "412");
    // A typed position is not snapped to the grid. The angle comes back as 415 - 360 = 55, the
    // same pose.
    EXPECT_EQ(block->x, 412);
    EXPECT_EQ(roundHalfUp(block->rotation * math::MathEx::RAD2DEG), 55) << "typing a position keeps the pose";
}

TEST_F(CastleBuilding, KeysThatChangeTheSelectionEndTheDrag) {
    // Each chord strikes in the middle of dragging the first block. Had the drag gone on, the move
    // after it could still carry blocks along or change the selection.
    for (const char* chord : {"Ctrl+A", "Delete", "Ctrl+Z"}) {
        restart();
        startWithBlocks({{200, -300}, {400, -300}});
        press(onStage({200, -300}));
        waitFrames();
        move(onStage({250, -300}));
        waitFrames();
        key(chord);
        const auto selectedByKey = selected();
        move(onStage({400, -320}));
        waitFrames(2);
        release();
        waitFrames();
        EXPECT_EQ(selected(), selectedByKey) << chord;
        EXPECT_EQ(positionOf(*placed("Block").back()), (Point{400, -300})) << chord;
    }
}

TEST_F(CastleBuilding, TheOrderOfDrawingDecidesThePickAndIsSaved) {
    const auto blocks = startWithBlocks({{300, -300}, {310, -300}});
    // The blocks span 290 to 310 and 300 to 320, so 305 lies in both and the one drawn later is
    // picked.
    clickAt({305, -300});
    ASSERT_EQ(selected(), std::vector{blocks[1]});
    click("=BRING TO BACK");
    EXPECT_EQ(editor().getEntityAt({305, -300}), blocks[0]);
    import(exported());
    // Importing makes new entities, so the block is known by its x and not by its pointer.
    EXPECT_EQ(editor().getEntityAt({305, -300})->x, 300);
}

TEST_F(CastleBuilding, SettlingLeavesOnlySettleUsableAndCanBeUndone) {
    const EntityPtr block = startWithBlocks({{300, -400}})[0];
    click("=SETTLE");
    wait(3000);
    // The block falls from -400 until it rests on the ground.
    EXPECT_NEAR(block->y, -155, 2);
    for (const char* control : {"=EXIT", "undo_btn", "=PLAY", "build_tool", "=NEW", "=DELETE"})
        EXPECT_FALSE(isUsable(control)) << control;
    // Selecting, deleting and undoing by key must be blocked as well as the buttons, or the
    // running simulation would lose its block.
    key("Ctrl+A");
    key("Delete");
    key("Ctrl+Z");
    EXPECT_EQ(placed("Block"), std::vector{block});

    // The same button ends the settling. The fall is then a single step that undo takes back.
    click("=SETTLE");
    EXPECT_TRUE(isUsable("=PLAY"));
    click("undo_btn");
    EXPECT_EQ(positionOf(*placed("Block")[0]), (Point{300, -400}));
}

TEST_F(CastleBuilding, ASnapshotTakenWhileSettlingHasItsJointsInPlace) {
    startWithBlocks({{300, -400}});
    key("J");
    click("=Weld Joint");
    // Inside the block, which reaches from -430 to -370, so the joint falls along with it.
    placeAt({300, -420});
    click("=SETTLE");
    // Long enough for the block to be on its way, so a joint saved at a wrong moment would show up
    // away from its starting place.
    wait(500);
    key("E");
    click("=SETTLE");
    key("Ctrl+Z");
    EXPECT_NEAR((positionOf(*placed("Joint").at(0)) - Point{300, -420}).length(), 0, 1);
}

TEST_F(CastleBuilding, HistoryReachesBackFiftyStepsAndANewStepEndsRedo) {
    startWithBlocks({{300, -300}});
    // Each Delete records a step, even when nothing is left to delete. With the placing that makes
    // 51 steps, one more than is kept.
    for (int step = 0; step < 50; ++step)
        key("Delete");
    for (int step = 0; step < 51; ++step)
        key("Ctrl+Z");
    // The oldest step, the one before the block was placed, has been dropped, so the last undo
    // finds nothing and the block stays.
    EXPECT_EQ(placed("Block").size(), 1u);
    EXPECT_EQ(editor().history.redoStack().size(), 50u);
    key("Delete");
    EXPECT_TRUE(editor().history.redoStack().empty());
}

TEST_F(CastleBuilding, TheCameraZoomsWithinItsLimitsAndPans) {
    openEditor("editor");
    key("C");
    const struct {
        const char* text;
        double zoom;
    } cases[] = {{"300", 2}, {"", 0.5}, {"150", 1.5}};
    for (const auto& [text, zoom] : cases) {
        fillIn("zoom_txt", text);
        EXPECT_EQ(editor().camera().zoom, zoom) << text;
    }
    key("Ctrl+A");
    // A lone minus is no number, so the zoom stays. Nor may the key reach the editor's shortcuts
    // while the field is in use.
    type("-");
    EXPECT_EQ(editor().camera().zoom, 1.5);
    key("B");
    EXPECT_EQ(editor().curTool(), CAMERA_TOOL) << "a field has the keyboard";

    // The button keeps zooming while held and stops at the upper limit.
    press("IconZoomIn");
    wait(2000);
    release();
    EXPECT_TRUE(shows("200%"));

    const Point before = editor().viewCentre();
    // At a zoom of 2, 100 pixels on the stage are 50 units in the scene, and the centre moves
    // against the pointer.
    drive::drag({400, 200}, {300, 300});
    EXPECT_EQ(editor().viewCentre(), before + (Point{50, -50}));
    key("Right");
    // The key adds 2.5 units to the 50 of the drag.
    EXPECT_EQ(editor().viewCentre().x, before.x + 52.5);
}

TEST_F(CastleBuilding, ANewEnvironmentKeepsTheTimeOfDay) {
    openEditor("editor");
    key("E");
    EXPECT_EQ(editor().history.undoStack().size(), 1u);
    // Sets a time other than the default first; otherwise keeping it could not be told from
    // starting again.
    click(find("time_slider")->localToGlobal({98, 7}));
    EXPECT_TRUE(shows("Cloudy"));
    click("desert");
    // The new environment takes the place of the old one and is not added beside it.
    EXPECT_EQ(placed("Environment").size(), 1u);
    EXPECT_EQ(castle().environment()->targetname(), "desert");
    EXPECT_EQ(castle().environment()->timeOfDay, 4);
}

TEST_F(CastleBuilding, AHillShowsThePictureOfEachEnvironmentThatItIsGiven) {
    openEditor("editor");
    const auto shown = [](const EntityPtr& hill) {
        const auto& renderer = *hill->rendererAs<engine::ObjectListRenderer>();
        std::vector<std::string> names;
        // Hidden pictures stay in the renderer, so visibility alone tells which one is on show.
        for (const std::string& name : renderer.getAllDisplayObjectNames())
            if (renderer.getDisplayObjectByName(name)->visible())
                names.push_back(name);
        return names;
    };
    pick("TERRAIN", "terrain_180x60");
    const EntityPtr hill = placeAt({300, -100});
    ASSERT_EQ(hill->classname(), "BlockTerrain");
    const std::string first = castle().environment()->targetname();
    EXPECT_EQ(shown(hill), std::vector{first});
    EXPECT_GT(hill->rendererAs<engine::ObjectListRenderer>()->displayObjects().size(), 10u)
        << "the editor keeps every environment's picture at hand";

    key("E");
    click("desert");
    EXPECT_EQ(shown(hill), std::vector<std::string>{"desert"});
    key("Ctrl+Z");
    // The hill was made anew by the undo, and the old pointer no longer belongs to the scene.
    const std::vector<EntityPtr> restored = placed("BlockTerrain");
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(shown(restored[0]), std::vector{first}) << "undone, the scene comes back with its own environment";

    selectAt({restored[0]->x, restored[0]->y});
    key("Delete");
    EXPECT_TRUE(placed("BlockTerrain").empty());
    key("E");
    // Changing the environment must also work once the hill that followed it has been deleted.
    click("city");
    EXPECT_EQ(castle().environment()->targetname(), "city");
}

TEST_F(CastleBuilding, ATestPlayNeedsPeopleAndComesBackToTheSameEditor) {
    startWithBlocks({{300, -155}});
    // The error is expected here. An open console would lie over the lower part of the stage and
    // take the clicks that follow.
    Debug::settings().openConsoleOnError = false;
    click("=PLAY");
    ASSERT_EQ(Debug::loggedErrors().size(), 1u);
    EXPECT_NE(Debug::loggedErrors()[0].find("No people placed in the editor. Cannot test the castle."),
              std::string::npos);
    Debug::clearLoggedErrors();

    pick("PEOPLE", "king");
    placeAt({400, -100});
    key("S");
    // Gives the castle a projectile with a chosen type, so that the export compared below covers
    // the settings as well as the blocks and people.
    click("=EDIT PROJECTILES");
    click("=ADD");
    click("=Projectile | null");
    choose("choice_box", "bomb");
    closeDialog();
    // One zoom step to 1.1, so the return can be told from a freshly opened editor.
    key("Equal");
    const std::string before = exported();
    const Point centre = editor().viewCentre();

    click("=PLAY");
    ASSERT_TRUE(reaches("game"));
    wait(3000);
    key("Escape");
    awaitEditor();
    // Coming back must restore the castle together with the tool, the camera and the undo history,
    // not the castle alone.
    EXPECT_EQ(exported(), before);
    EXPECT_EQ(editor().curTool(), SETTINGS_TOOL);
    EXPECT_EQ(editor().camera().zoom, 1.1);
    EXPECT_EQ(editor().viewCentre(), centre);
    EXPECT_EQ(editor().history.undoStack().size(), 2u);
}

TEST_F(CastleBuilding, ALostContextStopsTheEditorWhichStillReleasesItsKernel) {
    startWithBlocks({{300, -300}});
    Debug::settings().openConsoleOnError = false;
    // Kept here so that the kernel can still be asked about its state after the editor is gone.
    const auto kernel = editor().kernel;
    dynamic_cast<games::GameView3D&>(*editor().view).gpu()->loseContext();
    waitFrames(2);
    // A click and a key after the loss must do nothing, and the loss is logged once, not again
    // with every frame.
    click({300, 300});
    key("B");
    EXPECT_FALSE(shows("SETTLE"));
    EXPECT_EQ(Debug::loggedErrors().size(), 1u);
    Debug::clearLoggedErrors();
    open("menu");
    EXPECT_TRUE(kernel->isDestroyed());
}

TEST_F(CastleBuilding, AnEditorLeftWhileLoadingReleasesItsKernel) {
    open("editor");
    ASSERT_TRUE(shows("Loading..."));
    const auto kernel = editor().kernel;
    open("menu");
    EXPECT_TRUE(kernel->isDestroyed());
    // Leaves time for any loading still under way to finish; it must not bring the editor back.
    wait(1000);
    EXPECT_TRUE(reaches("menu"));
}

TEST_F(CastleBuilding, EveryCatalogueItemHasAThumbnailAndCanBePlaced) {
    openEditor("editor");
    const auto expectThumbnail = [](const CatalogueItem& item) {
        const auto icon = editor().addChild(createIcon(*editor().kernel, item));
        ASSERT_EQ(icon->numChildren(), 1) << item.targetname;
        const BitmapData& picture = *dynamic_cast<Bitmap&>(*icon->getChildAt(0)).bitmapData();
        bool inked = false;
        // One pixel that is not fully transparent in the middle row is enough to show that
        // something was drawn.
        for (int x = 0; x < picture.width(); ++x)
            inked = inked || picture.getPixel32(x, picture.height() / 2) != 0;
        EXPECT_TRUE(inked) << item.targetname;
        // Removed at once, so that the icons of more than two hundred items do not pile up on the
        // editor.
        icon->destroy();
    };

    std::vector<size_t> sizes;
    for (const CatalogueSection& section : buildItemsList()) {
        sizes.push_back(section.list.size());
        for (const CatalogueItem& item : section.list) {
            expectThumbnail(item);
            editor().preview.setPreviewEntity(item.classname, item.targetname);
            // The preview needs a frame before its bounds can be measured.
            waitFrames();
            EXPECT_FALSE(editor().boundsOf(*editor().preview.target()).isEmpty()) << item.targetname;
        }
    }
    // The sizes of the five sections in order. Adding or removing an item means changing its count
    // here.
    EXPECT_EQ(sizes, (std::vector<size_t>{61, 48, 95, 9, 15}));

    EXPECT_EQ(environmentItemsList().size(), 21u);
    for (const CatalogueItem& item : environmentItemsList()) {
        expectThumbnail(item);
        castle().setEnvironment(item.targetname);
        EXPECT_TRUE(castle().environment()->layerBundles) << item.targetname;
    }
}

} // namespace
} // namespace ks::test
