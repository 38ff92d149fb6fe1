/*
 * These tests drive the castle editor through mouse and keyboard and then check the live game
 * objects behind it. Most follow one path: pick or place entities, edit them in dialogs or side
 * panels, export the scene as text, import that text, and compare what came back. An import builds
 * new entities, so the tests fetch them afresh afterwards instead of reusing references taken
 * before it.
 */
#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "editors/EditorJourney.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/blocks/BlockCharacter.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPiston.h"
#include "games/dynamics/objectives/TallyObjectives.h"
#include "games/dynamics/objectives/TargetXObjective.h"
#include "math/MathEx.h"

namespace ks::test {
namespace {

using namespace drive;

class CastleSettings : public EditorJourney {
protected:
    CastleSettings() { openEditor("editor"); }

    // Places an item and leaves it selected, so its panel is open for the edits that follow. The
    // reference cast throws when the newest entity is not a T, which ends the test at once. The
    // selection tool is active afterwards, so another placement needs a new pick.
    template <class T>
    static T& placeAndSelect(const std::string& section, const std::string& item, Point point) {
        pick(section, item);
        T& entity = dynamic_cast<T&>(*placeAt(point));
        selectAt(point);
        return entity;
    }

    // The result of the search is dereferenced unchecked, so a T must be in the scene. Call it
    // again after an import rather than keeping the reference.
    template <class T>
    static T& first() {
        return *editor().entities().find<T>();
    }
};

// Doubled braces are format escapes for single ones. Several entities are passed as one string,
// already joined with commas.
std::string castleText(std::string_view entities) {
    return fmt::format(R"({{"properties":[{{"key":"entities","type":"bundleArray","value":[{}]}}]}})", entities);
}

// A castle text needs this entity and the player below: the pair loads, while either one alone is
// refused.
constexpr std::string_view ENVIRONMENT = R"({"classname":"Environment","targetname":"snow","properties":[]})";
constexpr std::string_view PLAYER = R"({"classname":"Player","properties":[]})";

TEST_F(CastleSettings, AnExportComesBackWholeAfterNew) {
    key("S");
    click("=EDIT OBJECTIVES");
    click("=ADD");
    EXPECT_FALSE(isUsable("=REMOVE")) << "the new row is not selected";
    click("=killX | Pretty Name");
    fillIn("name_txt", "Off with his head");
    fillIn("targetname_txt", "king");
    closeDialog();
    click("=START DIALOG");
    click("=ADD");
    click("=[Dialog] | king_happy");
    fillIn("line_txt", "Onward!");
    choose("choice_box", "king_smug");
    EXPECT_TRUE(shows("Onward! | king_smug"));
    closeDialog();
    pick("STRUCTURE", "stone_20x60");
    placeAt({300, -300});
    // Taken before NEW, since this text is all that the second half of the test has to restore the
    // castle from.
    const std::string text = exported();

    click("=NEW");
    click("=YES");
    awaitEditor();
    EXPECT_TRUE(placed("Block").empty());
    // The stone was the only placement, and the stack still holds one entry after NEW.
    EXPECT_EQ(editor().history.undoStack().size(), 1u) << "the history lives on";

    import(text);
    // Comparing whole texts also covers values that the checks below don't name.
    EXPECT_EQ(exported(), text);
    EXPECT_EQ(placed("Block").size(), 1u) << "the preview is no part of it";
    const games::Player& player = *castle().player();
    EXPECT_EQ(dynamic_cast<games::TargetXObjective&>(*player.activeObjectives.at(0)).targetname, "king");
    EXPECT_EQ(player.activeObjectives[0]->prettyName, "Off with his head");
    EXPECT_EQ(player.startLevelDialog.at(0).data.getString("frameLabel"), "king_smug");
    EXPECT_TRUE(player.endLevelDialog.empty());
}

TEST_F(CastleSettings, TextThatIsNoCastleChangesNothing) {
    pick("STRUCTURE", "wood_20x60");
    placeAt({300, -300});
    // Reference for the loop: each refused text must leave the export identical to this.
    const std::string before = exported();
    const auto withBoth = [](std::string_view entity) {
        return castleText(fmt::format("{},{},{}", ENVIRONMENT, PLAYER, entity));
    };

    // The inputs go from text that isn't JSON, through JSON without entities or with one of the
    // two needed ones, to complete castles spoiled by a single bad entity.
    for (const std::string& text : std::vector<std::string>{
             "x", "", "null", "{}", castleText(ENVIRONMENT), castleText(PLAYER), withBoth("null"),
             withBoth(R"({"classname":"Teapot"})"), withBoth(R"({"classname":"Block","targetname":"teapot"})")}) {
        import(text);
        // An assertion, because the click on OK below needs the error box to be there.
        ASSERT_TRUE(shows("Failed to load castle from text.")) << text;
        EXPECT_TRUE(shows("ERROR")) << text;
        click("=OK");
        EXPECT_EQ(exported(), before) << text;
    }
    import(castleText(fmt::format("{},{}", ENVIRONMENT, PLAYER)));
    // The bare pair loads, which shows that the spoiled castles above were refused for their third
    // entity.
    EXPECT_EQ(editor().backdrop()->targetname(), "snow");
}

TEST_F(CastleSettings, EveryShippedLevelSurvivesImportAndExport) {
    const auto names = common::Global::levels().getLevelNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        expectToSurviveExchange(*common::Global::levels().getLevel(name)->getCodeAsBundle(), name);
}

TEST_F(CastleSettings, AnObjectiveKeepsWhatItsNewKindShares) {
    key("S");
    click("=EDIT OBJECTIVES");
    click("=ADD");
    click("=killX | Pretty Name");
    fillIn("classname_txt", "BlockPerson");
    // A reference to the list, not to an objective. Choosing another kind puts an object of
    // another class in the slot, so each check reads at(0) again.
    const auto& objectives = castle().player()->activeObjectives;

    choose("choice_box", "killAllX");
    // Both kinds are TargetXObjective, so the class name typed for the first carries over to the
    // second.
    EXPECT_EQ(dynamic_cast<games::TargetXObjective&>(*objectives.at(0)).classname, "BlockPerson");
    choose("choice_box", "underXShots");
    EXPECT_TRUE(shows("underXShots | Pretty Name"));
    EXPECT_FALSE(shows("Classname:"));
    fillIn("limit_txt", "7.9");
    // The limit is a whole number and the fraction is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(dynamic_cast<games::UnderXShotsObjective&>(*objectives.at(0)).maxShots, 7);
    choose("choice_box", "gotScoreX");
    fillIn("limit_txt", "lots");
    // Text that isn't a number counts as 0.
    EXPECT_EQ(dynamic_cast<games::GotXScoreObjective&>(*objectives.at(0)).minScore, 0);

    click("=REMOVE");
    EXPECT_TRUE(objectives.empty());
    EXPECT_FALSE(isUsable("name_txt"));
}

TEST_F(CastleSettings, AHugeTotalOfShotsIsClampedAndSurvives) {
    key("S");
    click("=EDIT PROJECTILES");
    click("=ADD");
    click("=Projectile | null");
    choose("choice_box", "grapeshot");
    // This is 2 to the power of 32, one more than 32 bits can hold. Cut down to 32 bits it would
    // be 0, so the check for more than a million tells clamping from wrapping.
    fillIn("total_stepper", "4294967296");
    click("=Is Infinite");
    // An infinite supply locks the total, but the number typed before is still exported.
    EXPECT_FALSE(isUsable("total_stepper"));
    closeDialog();

    import(exported());
    const games::PlayerProjectile& entry = *castle().player()->projectiles.back();
    EXPECT_EQ(entry.classname, "ProjectileGrapeshot");
    EXPECT_GT(entry.total, 1'000'000);
    EXPECT_TRUE(entry.isInfinite);
}

TEST_F(CastleSettings, EachGadgetHasItsModuleWhoseEditsAreSavedButNotRecorded) {
    placeAndSelect<games::BlockCannon>("SPECIAL", "naval_cannon", {100, -300});
    // The point is 35 to the right of the place clicked and 22 above it, so the cannon is hit away
    // from its origin too.
    EXPECT_TRUE(editor().getEntityAt({135, -322})) << "the barrel";
    fillIn("launchAngle_stepper", "200");
    // No such class exists. The name is still accepted here, and the end of the test fires the
    // cannon with it.
    fillIn("classname_txt", "Teapot");

    placeAndSelect<games::BlockChest>("DECORATION", "treasure_chest", {250, -300});
    EXPECT_FALSE(shows("CANNON"));
    fillIn("itemName_txt", "crown");

    placeAndSelect<games::BlockCharacter>("SPECIAL", "cow", {400, -300});
    click("=EDIT DIALOG");
    click("=ADD");
    click("=[Dialog] | 0");
    fillIn("time_stepper", "1.5");
    closeDialog();

    click("joint_tool");
    click("=Motor Joint");
    placeAt({550, -300});
    selectAt({550, -300});
    click("speed_stepper.up_btn");
    click("=Reverse");
    // Four placements, namely cannon, chest, cow and joint, make four entries. The field, dialog
    // and joint edits in between add none.
    EXPECT_EQ(editor().history.undoStack().size(), 4u);

    import(exported());
    // The stepper works in degrees and the entity in radians, hence the conversion and the small
    // tolerance.
    EXPECT_NEAR(first<games::BlockCannon>().launchAngle() * math::MathEx::RAD2DEG, 200, 0.01);
    EXPECT_EQ(first<games::BlockChest>().itemName, "crown");
    EXPECT_EQ(first<games::BlockCharacter>().dialogs.at(0).time, 1.5);
    EXPECT_EQ(first<games::Joint>().speed, 5.5);
    EXPECT_TRUE(first<games::Joint>().reversed);

    // Counted just before firing, so that a projectile would show up as one more.
    const int entities = editor().entities().total();
    first<games::BlockCannon>().fire();
    EXPECT_EQ(editor().entities().total(), entities) << "a mistyped class fires nothing";
}

TEST_F(CastleSettings, ASelectionKeptThroughAnotherToolShowsAtOnce) {
    pick("STRUCTURE", "wood_20x60");
    placeAt({300, -300});
    placeAndSelect<games::BlockCannon>("SPECIAL", "naval_cannon", {100, -300});
    // C leaves the selection tool and V returns to it without a new click on the cannon, so the
    // panel has to fill itself from the selection that was kept.
    key("C");
    key("V");
    EXPECT_TRUE(shows("CANNON"));
    EXPECT_TRUE(shows("naval_cannon"));
    EXPECT_TRUE(isUsable("swap_btn"));

    // Now the wood and the cannon are both selected.
    key("Ctrl+A");
    key("C");
    key("V");
    EXPECT_FALSE(isUsable("swap_btn")) << "a swap takes one";
}

TEST_F(CastleSettings, APistonComesInByImportAndCanBeExtended) {
    import(castleText(
        fmt::format(R"({},{},{{"classname":"BlockPiston","targetname":"piston","properties":[)"
                    R"({{"key":"x","type":"float","value":300}},{{"key":"y","type":"float","value":-300}}]}})",
                    ENVIRONMENT, PLAYER)));
    // A refused import leaves an error box open, so no box means that the piston was accepted.
    ASSERT_FALSE(editor().dialogBox);
    selectAt({300, -300});
    click("=Extended");
    EXPECT_TRUE(first<games::BlockPiston>().isExpanded());

    import(exported());
    EXPECT_TRUE(first<games::BlockPiston>().isExpanded());
}

TEST_F(CastleSettings, ASwapKeepsThePoseAndTheSelection) {
    placeAndSelect<games::Block>("STRUCTURE", "wood_20x60", {300, -300});
    fillIn("angle_stepper", "90");
    click("swap_btn");
    // The picker stays open after a choice, so the ice replaces the iron that has just replaced
    // the wood.
    click("iron_40x60");
    click("ice_40x60");
    EXPECT_TRUE(shows("ice_40x60"));
    closeDialog();

    const auto blocks = placed("Block");
    // Two swaps still leave one block: each replacement takes the old one's place instead of
    // joining it.
    ASSERT_EQ(blocks.size(), 1u);
    // The selection must point to the replacement, or later edits would go to a block no longer in
    // the scene.
    EXPECT_EQ(editor().selection.targets(), blocks);
    EXPECT_EQ(editors::positionOf(*blocks[0]), (Point{300, -300}));
    EXPECT_NEAR(blocks[0]->rotation * math::MathEx::RAD2DEG, 90, 0.01);
}

} // namespace
} // namespace ks::test
