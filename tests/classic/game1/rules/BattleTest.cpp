/*
 * Drives a single battle on a Range, without the menus around it, through input, camera, shots,
 * bombs, royals and endings. Siege opens the battle on given pieces, shoots with real key presses
 * and can tip the king over to bring about a win without aiming. Many tests wait until just before
 * a change and then just past it, so their numbers pin the timing. Where the editions differ, a
 * test runs on both or names the one it means.
 */
#include "../ModuleFixture.h"
#include "classic/game1/battle/BattleHud.h"
#include "classic/game1/battle/PlayArea.h"
#include "classic/game1/castle/Dizero.h"
#include "classic/game1/trebuchet/Trebuchet.h"
#include "classic/physics/space/Space.h"
#include "game/GameEvent.h"
#include "range/Range.h"

namespace ks::classic::game1 {
namespace {

using namespace drive;
using game::GameEvent;
using physics::RigidBody;
using State = Trebuchet::State;

/// A king whom no throw reaches.
constexpr const char* FAR_KING = "c_k:2500,392|";

/// How much of an object shows through the objects that hold it; none of one that is not there.
double seenAlpha(const DisplayObject* object) {
    // A missing object starts at 0 and skips the loop. Otherwise the alphas multiply up to the
    // root, so 0.5 inside a parent of 0.5 gives 0.25, and one hidden parent gives 0.
    double alpha = object ? 1 : 0;
    for (; object; object = object->parent())
        alpha *= object->visible() ? object->alpha() : 0;
    return alpha;
}

class Siege : public testing::Test {
protected:
    // Needs a range, so each test has to call open.
    ~Siege() override { range->destroy(); }

    // Medal limits of 1, 3 and 5 shots hold for every battle opened here: one shot is gold, two or
    // three are silver, four or five bronze, and six earn nothing. The listener keeps the outcome
    // as JSON in result. The battle pointer is borrowed from the range and is replaced with it.
    void open(const Edition& edition, const char* pieces = FAR_KING, int upgrade = 0, bool withTutorial = false) {
        range = make<Range>(edition);
        battle = range->battle.get();
        battle->addEventListener(GameEvent::LEVEL_COMPLETE,
                                 unowned([this](GameEvent& event) { result = event.params.toJson(); }));
        range->open({.name = "Fort", .creator = "Ada", .medals = {1, 3, 5}, .pieces = DizeroCode::readPieces(pieces)},
                    upgrade, withTutorial);
    }

    void awaitInput() const {
        ASSERT_TRUE(waitUntil([this] { return battle->acceptsInput(); }));
    }

    /// Returns at the moment of the release.
    void shoot(Millis swing = 1000) const {
        // After an earlier shot the trebuchet is still released, and one press only makes it ready
        // again. The next press starts the swing and the last lets go, so the swing time decides
        // the throw.
        awaitInput();
        if (state() == State::RELEASED)
            key("Space");
        keyDown("Space");
        wait(swing);
        keyDown("Space");
    }

    void shootTimes(int count) const {
        for (int i = 0; i < count; ++i)
            shoot();
    }

    /// Tips the king over.
    void crush() const {
        // Takes the first block to be the king, so the pieces must begin with one. Smaller y is
        // higher: he is lifted by 12 and tilted by 0.2 radians, then woken, because a body at rest
        // may be asleep.
        RigidBody& king = *battle->dizero().blocks()[0];
        king.p.y -= 12;
        king.setAngle(0.2);
        king.wake(king.space()->stamp());
        ASSERT_TRUE(waitUntil([this] { return battle->dizero().isCrushed(); }));
    }

    /// How much of the hint that a first battle shows over the castle can be seen.
    double hintOverTheCastle() const {
        // A symbol is matched by its ending, so the prefix of either edition will do. With no hint
        // on the play area the result is 0, the same as for a hint that has faded out.
        for (const auto& child : battle->playArea().children())
            if (const auto hint = std::dynamic_pointer_cast<MovieClip>(child);
                hint && hint->symbol().ends_with("Tutorial2MC"))
                return seenAlpha(hint.get());
        return 0;
    }

    State state() const { return battle->trebuchet().getState(); }
    const std::vector<Projectiles::Stone>& stones() const { return battle->trebuchet().projectiles().stones(); }
    std::tuple<double, double, double> view() const {
        const PlayArea& area = battle->playArea();
        return {area.x(), area.y(), area.scaleX()};
    }

    Runtime runtime;
    std::shared_ptr<Range> range;
    Battle* battle = nullptr;
    std::string result;
};

TEST_F(Siege, OpensOnTheCastleAndGoesRoundTheCycle) {
    open(BONANZO);
    EXPECT_EQ(playing("BattleHornSnd"), std::vector{0.3});
    EXPECT_EQ(view(), std::tuple(-690, 230, 0.6));
    // Stops just short of the moment when input opens, so the click and the key that follow must
    // be ignored. Some 30 ms later input is open although the HUD is still fading in.
    wait(4950);
    click({400, 300});
    key("Space");
    EXPECT_EQ(state(), State::LOADED);
    wait(30);
    EXPECT_TRUE(battle->acceptsInput());
    EXPECT_LT(battle->hud().alpha(), 1);
    wait(200);
    EXPECT_EQ(battle->hud().alpha(), 1);

    key("Space");
    key("Space");
    EXPECT_EQ(state(), State::LAUNCHING) << "a double press counts once";
    wait(1000);
    click({400, 300});
    EXPECT_EQ(textOf("shotsLeft_txt"), "1");
    wait(2000);
    EXPECT_EQ(view(), std::tuple(-690, 180, 0.6));
    key("Space");
    wait(500);
    EXPECT_EQ(view(), std::tuple(0, 0, 1));
    // One shot has used up the gold limit of 1, so the gold medal has moved to frame 2, while
    // silver, good for 3 shots, is still on frame 1.
    EXPECT_EQ(std::pair(frameOf("gold_mc"), frameOf("silver_mc")), std::pair(2, 1));

    // Nothing ends this swing from outside. The trebuchet must let go by itself, between 1995 and
    // 2005 ms after the press.
    keyDown("Space");
    wait(1995);
    EXPECT_EQ(state(), State::LAUNCHING);
    wait(10);
    EXPECT_EQ(state(), State::RELEASED);
}

TEST_F(Siege, PressesOnTheFurnitureNeverShoot) {
    open(BONANZO, FAR_KING, 3);
    awaitInput();
    for (const char* part : {"score_txt", "name_txt", "a2", "menuOpen_mc"})
        click(part);
    wait(600);
    // The last click of the loop opened the menu, and with it open a click on the field does not
    // shoot either.
    click({400, 300});
    EXPECT_EQ(state(), State::LOADED);
    EXPECT_EQ(stones().size(), 1u);
    EXPECT_EQ(stones()[0].type, STONE_MEDIUM);
    EXPECT_FALSE(find("a4"));

    // The arrow keys move the camera to the castle and back without touching the trebuchet.
    key("Right");
    wait(2100);
    EXPECT_EQ(view(), std::tuple(-690, 180, 0.6));
    key("Left");
    wait(600);
    EXPECT_EQ(view(), std::tuple(0, 0, 1));
}

TEST_F(Siege, TheBaseEditionsSkyOverhangsTheFieldOnBothSides) {
    // The base sky runs from -40 to 800, which is 40 beyond each edge of a field 760 wide.
    for (const auto& [edition, sky] :
         {std::pair(&BONANZO, Rectangle{0, 0, 760, 550}), std::pair(&BASE, Rectangle{-40, 0, 840, 550})}) {
        open(*edition);
        EXPECT_EQ(battle->graphics().bounds(), sky) << edition->clipPrefix;
        range->destroy();
    }
}

TEST_F(Siege, ACrushOnTheSecondShotEarnsSilver) {
    open(BONANZO);
    shootTimes(2);
    awaitInput();
    crush();
    // The panel must appear between 1980 and 2020 ms after the king has fallen.
    wait(1980);
    EXPECT_FALSE(find("plural_txt"));
    wait(40);
    EXPECT_EQ(textOf("shots_txt") + textOf("plural_txt"), "2SHOTS");
    EXPECT_EQ(frameOf("medals_mc"), 3);
    click("ok_btn");
    wait(250);
    EXPECT_EQ(result, R"({"success":true,"shots":2})");
}

TEST_F(Siege, TheHintOverTheCastleIsGoneBeforeAnyEndingsPanelComesInWhereItStands) {
    const struct {
        const Edition* edition;
        /// Misses before the end, and whether the castle falls then.
        int shots;
        bool crushed;
        /// A part of the ending's panel.
        const char* panel;
    } cases[] = {{&BONANZO, 0, true, "shots_txt"},
                 {&BONANZO, 6, true, "=NO MEDAL"},
                 {&BASE, 0, true, "=MISSION SUCCESS"},
                 {&BASE, 5, false, "=MISSION FAILED"}};
    for (const auto& [edition, shots, crushed, panel] : cases) {
        open(*edition, FAR_KING, 0, true);
        awaitInput();
        wait(300);
        for (int shot = 0; shot < shots; ++shot)
            shoot(310);
        wait(4300);
        EXPECT_EQ(hintOverTheCastle(), 1) << panel << ": the hint is up";
        // The base edition ends by itself after five misses, so the failing case needs no crush
        // and only waits for its panel.
        if (crushed) {
            awaitInput();
            crush();
        }

        // Keeps the highest value seen at any step while the panel fades in, so that even a brief
        // overlap is caught. The look 500 ms after the panel is complete catches a hint that comes
        // back.
        double hintWithPanel = 0;
        ASSERT_TRUE(waitUntil([&] {
            const double shown = seenAlpha(find(panel).get());
            if (shown > 0)
                hintWithPanel = std::max(hintWithPanel, hintOverTheCastle());
            return shown == 1;
        })) << panel;
        wait(500);
        hintWithPanel = std::max(hintWithPanel, hintOverTheCastle());
        EXPECT_EQ(hintWithPanel, 0) << panel << ": the hint shows through the panel, as it comes in or after";
        range->destroy();
    }
}

TEST_F(Siege, ACrushDuringTheCamerasReturnKeepsInputBlocked) {
    open(BONANZO);
    shoot();
    awaitInput();
    // This press starts the camera's way back, and the king falls during it. The press 700 ms
    // later would normally start a swing, but the trebuchet has to stay loaded.
    key("Space");
    crush();
    wait(700);
    key("Space");
    EXPECT_EQ(state(), State::LOADED);
}

TEST_F(Siege, EightEndingsWithoutAMedalShowEightQuips) {
    open(BONANZO);
    std::set<std::string> quips;
    for (int ending = 0; ending < 8; ++ending) {
        // Six shots are one more than the bronze limit of 5, so the crush that follows earns no
        // medal.
        for (int shot = 0; shot < 6; ++shot)
            shoot(310);
        crush();
        ASSERT_TRUE(waitUntil([] { return shows("NO MEDAL"); }));
        quips.insert(textOf("text_txt"));
        // The first seven endings play the castle again within the same battle. Only the last one
        // leaves, which is when the result arrives. Eight different texts in eight endings mean
        // that none was repeated.
        click(ending < 7 ? "btn1_btn" : "btn2_btn");
        wait(250);
    }
    EXPECT_EQ(quips.size(), 8u);
    EXPECT_EQ(result, R"({"success":false,"shots":6})");
}

TEST_F(Siege, FiveMissesCountDownToAFailureThatALateCrushDoesNotUndo) {
    open(BASE);
    shootTimes(5);
    // The countdown begins between 4950 and 5050 ms after the last release.
    wait(4950);
    EXPECT_FALSE(find("timeLeft_txt"));
    wait(100);
    for (const char* count : {"3", "2"}) {
        EXPECT_EQ(textOf("timeLeft_txt"), count);
        key("R");
        wait(960);
    }
    EXPECT_EQ(textOf("timeLeft_txt"), "1");
    // Fixed before the crush, which takes time of its own. The waits below are measured from this
    // moment, so the verdict must come within 50 ms of it either way, however long the king takes
    // to fall.
    const Millis verdict = now() + 1450;
    crush();
    wait(verdict - now() - 50);
    EXPECT_FALSE(shows("MISSION"));
    wait(100);
    ASSERT_TRUE(shows("MISSION FAILED"));

    click("btn2_btn");
    // Leaving a failure starts the castle again: input opens between 3100 and 3300 ms later, all
    // five shots are back and the king stands, so that he can be crushed once more.
    wait(3100);
    EXPECT_FALSE(battle->acceptsInput());
    wait(200);
    EXPECT_TRUE(battle->acceptsInput());
    EXPECT_EQ(textOf("shotsLeft_txt"), "5");
    crush();
    wait(2050);
    ASSERT_TRUE(shows("MISSION SUCCESS"));
    click("btn2_btn");
    wait(250);
    EXPECT_EQ(result, R"({"success":true})");
}

TEST_F(Siege, ABetterArsenalIsAnnouncedAndANewHudKnowsThatSoundIsOff) {
    open(BASE, FAR_KING, 1);
    awaitInput();
    EXPECT_FALSE(find("upgrade_mc"));
    key("M");
    // Opened on the same range, so that the sound switched off by the key is still off when the
    // new HUD is built.
    range->open({.pieces = DizeroCode::readPieces(FAR_KING)}, 2);
    wait(4300);
    EXPECT_EQ(frameOf("upgrade_mc"), 2);
    EXPECT_EQ(frameOf("sound_mc"), 2);
    // The announcement holds back the shot until it is answered, and the same key launches
    // afterwards.
    key("Space");
    EXPECT_EQ(state(), State::LOADED);
    click("ok_btn");
    wait(250);
    key("Space");
    EXPECT_EQ(state(), State::LAUNCHING);
}

/// The entry tells the truth from the start, and a click names the next quality without changing the picture's.
TEST_F(Siege, TheMenusQualityEntryShowsTheQualityAndNamesTheNext) {
    for (const Edition* edition : {&BONANZO, &BASE}) {
        open(*edition);
        awaitInput();
        const auto entry = std::dynamic_pointer_cast<MovieClip>(find("menu_mc.quality_mc"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->currentLabel(), "high") << edition->clipPrefix;
        click("menuOpen_mc");
        wait(600);
        click("quality_mc");
        EXPECT_EQ(entry->currentLabel(), "medium") << edition->clipPrefix;
        EXPECT_EQ(Stage::current().quality(), StageQuality::High);
        range->destroy();
    }
}

class Bombs : public Siege, public testing::WithParamInterface<const Edition*> {};

TEST_P(Bombs, AClusterFansOutAndBurstsOnTheGroundWhenItsFuseEnds) {
    const Edition& edition = *GetParam();
    open(edition, FAR_KING, STONE_BOMB_CLUSTER);
    shoot(1150);
    ASSERT_EQ(stones().size(), 3u);
    EXPECT_EQ(stones()[0].type, STONE_BOMB);
    // The first stone flies in the middle, with the other two 5 degrees to either side of it.
    EXPECT_NEAR(toDegrees(stones()[0].body->v.angle(stones()[1].body->v)), -5, 1e-9);
    EXPECT_NEAR(toDegrees(stones()[0].body->v.angle(stones()[2].body->v)), 5, 1e-9);
    // Counted from the release, at which shoot returns. One frame before the end all three bombs
    // are there, and on the last frame they burst together.
    const int fuseFrames = edition.isExpansion ? 480 : 240;
    waitFrames(fuseFrames - 1);
    EXPECT_EQ(stones().size(), 3u);
    // The whole vector is compared, so three bombs must share one channel at a volume of 3.
    EXPECT_EQ(playing("BombFuseSnd"), std::vector{3.0});
    waitFrames(1);
    EXPECT_TRUE(stones().empty());
    EXPECT_TRUE(playing("BombFuseSnd").empty());
}

TEST_P(Bombs, BurstOnTheCastleAndPushByTheirEditionsLaw) {
    open(*GetParam(), "w_i:1600,364|w_i:1700,364|w_i:1900,364|c_k:2500,392|", STONE_BOMB);
    shoot();
    const auto& blocks = battle->dizero().blocks();
    // Holds on to the body, since its position is read after the burst has removed the stone.
    const auto bomb = shared(stones()[0].body);
    // Put 18 to the left of the first wall and flying right, the bomb bursts by contact, long
    // before its fuse ends.
    bomb->p = blocks[0]->p - physics::Vector2D{18, 0};
    bomb->v = {100, 0};
    ASSERT_TRUE(waitUntil([this] { return stones().empty(); }, 100));

    const double distance = bomb->p.distance(blocks[1]->p);
    // At a distance of 100 the base edition pushes with 6e6 * (1 - 10000 / 60000) = 5e6, and the
    // expansion with the full 6e6. In both the push weakens as 100 / distance.
    const double taper = GetParam()->isExpansion ? 1 : 1 - distance * distance / 60000;
    EXPECT_NEAR(blocks[1]->f.magnitude(), 6e6 * taper * 100 / distance, 1);
    EXPECT_GT(blocks[1]->f.x, 0);
    // The third wall is some 300 away from the burst, and in neither edition may the push wake it.
    EXPECT_TRUE(blocks[2]->isSleeping);
}

INSTANTIATE_TEST_SUITE_P(Editions, Bombs, testing::Values(&BASE, &BONANZO));

TEST_F(Siege, TwoBombsHissAsOneAndAHighShotIsMarked) {
    open(BONANZO, FAR_KING, STONE_BOMB);
    shootTimes(2);
    EXPECT_EQ(playing("BombFuseSnd").size(), 1u);

    range->open({.pieces = DizeroCode::readPieces(FAR_KING)}, 0);
    const auto marker = [this]() -> std::shared_ptr<DisplayObject> {
        // The marker is the first child of the trebuchet's last child, which must be a Sprite, as
        // the cast is not checked.
        const auto& foreground = static_cast<Sprite&>(*battle->trebuchet().children().back());
        return foreground.numChildren() ? foreground.getChildAt(0) : nullptr;
    };
    shoot(900);
    ASSERT_TRUE(waitUntil([&] { return marker() != nullptr; }, 2000));
    // The marker stays 5 below the top of the stage while its x follows the stone, and it goes
    // when the stone comes down again.
    EXPECT_NEAR(marker()->localToGlobal({}).y, 5, 1e-6);
    EXPECT_EQ(marker()->x(), stones()[0].body->p.x);
    EXPECT_TRUE(waitUntil([&] { return !marker(); }, 4000));
}

TEST_F(Siege, InATestARoyalDiesOnceFromTheSideAndTheBattleGoesOn) {
    open(BONANZO);
    battle->clear();
    battle->customInit("Fort~4~c_k:600,392|", 0);
    wait(5500);
    // Joined, the two fields must read just the name, so the level field is empty in a test.
    EXPECT_EQ(textOf("level_txt") + textOf("name_txt"), "Fort");
    EXPECT_FALSE(find("level_txt")->parent()->filters().empty());
    EXPECT_EQ(playing("AmbienceNightSnd"), std::vector{1.0});
    EXPECT_EQ(textOf("score_txt"), " 0 /  1");
    EXPECT_FALSE(find("menu_mc") || find("medals_mc"));

    shoot();
    // The stone starts 40 to the left of the royal and 10 higher, moving right, so it strikes him
    // from the side.
    stones()[0].body->p = battle->dizero().blocks()[0]->p - physics::Vector2D{40, 10};
    stones()[0].body->v = {300, 0};
    wait(8000);
    // Eight seconds on, the count is still one of one, and input stays open although no royal is
    // left alive.
    EXPECT_EQ(textOf("score_txt"), " 1 /  1");
    EXPECT_TRUE(battle->acceptsInput());
}

TEST_F(Siege, ARoyalSurvivesAFallOntoAFloorButNotARideToTheRight) {
    open(BONANZO, "fl_i:600,420|c_s:600,370|c_s:300,393|");
    wait(1500);
    const auto ride = [this](double distance) {
        // Moves the floor together with the royal standing on it, and leaves the third block where
        // it is. The moves add up: a ride of 23 is survived, but 23 + 3 = 26 is not.
        for (RigidBody* body : {battle->dizero().blocks()[0], battle->dizero().blocks()[1]})
            body->p.x += distance;
        wait(1000);
        return battle->dizero().deadRoyalty();
    };
    EXPECT_EQ(ride(23), 0);
    EXPECT_EQ(ride(3), 1);
}

TEST_F(Siege, TheTrialTowerStandsOnTheGroundWithItsRoyalInTheTopStorey) {
    open(BASE);
    Dizero& dizero = battle->dizero();
    dizero.createTower(2000, 425);
    const auto& blocks = dizero.blocks();
    // The far king comes first and the tower adds 11 blocks, the last of them its royal.
    ASSERT_EQ(blocks.size(), 1u + 11);
    const RigidBody &lastWall = *blocks[6], &roof = *blocks[10], &royal = *blocks[11];
    EXPECT_EQ(lastWall.p, (physics::Vector2D{2069, 87.5}));
    EXPECT_EQ(lastWall.m, 400);

    // Three storeys of a wall and a floor are 396 high.
    wait(4000);
    // Ground level is 425. The roof's centre rests 24 above the three storeys, at y = 5. Each
    // storey is 396 / 3 = 132 high, so the royal stands on the second at 264, his centre 33
    // higher, at y = 128.
    EXPECT_NEAR(roof.p.y, 425 - 396 - 24, 2);
    EXPECT_NEAR(royal.p.y, 425 - 264 - 33, 3);
    EXPECT_EQ(std::pair(dizero.deadRoyalty(), dizero.totalRoyalty()), std::pair(0, 2));
}

class Field : public Siege, public testing::WithParamInterface<const Edition*> {};

TEST_P(Field, IsLeftOpenToShotsByTheHud) {
    open(*GetParam());
    awaitInput();
    const BattleHud& hud = battle->hud();
    // Tries 79 rows of 93 points against the actual shapes of the HUD, so a part that reaches into
    // the field fails with the point it covers. The click afterwards shows that a real press gets
    // through.
    for (double y = 80; y <= 470; y += 5)
        for (double x = 150; x <= 610; x += 5)
            ASSERT_FALSE(hud.hitTestPoint(hud.localToGlobal({x, y}), true)) << x << ", " << y;
    click({380, 300});
    EXPECT_EQ(state(), State::LAUNCHING);
}

INSTANTIATE_TEST_SUITE_P(Editions, Field, testing::Values(&BASE, &BONANZO));

} // namespace
} // namespace ks::classic::game1
