/*
 * Puts the game's overlays on the stage (messages, questions, settings, speeches, tool tips and
 * the loading screen) and checks their order, their fades and how often they call back. The tests
 * move time on with waits, because a dialog has to open before it is clicked and leaves the stage
 * only when its fade is over. They then count the stage's children and look at the last one, which
 * is the one in front. One shared counter records the callbacks.
 */
#include "CampaignFixture.h"
#include "harness/Driver.h"
#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "sound/SoundEngine.h"
#include "ui/dialogs/OKDialog.h"

namespace ks::test {
namespace {

class Overlays : public CampaignFixture {
protected:
    // Counts every child of the stage, so a box that a test adds itself counts as well.
    static int shown() { return Stage::current().numChildren(); }
    static DisplayObject& top() { return *Stage::current().children().back(); }

    static std::shared_ptr<Shape> boxAt(double x, double y) {
        const auto box = make<Shape>();
        box->graphics().beginFill(0);
        box->graphics().drawRect(0, 0, 20, 20);
        box->setPosition(x, y);
        return box;
    }

    // Raised by count; a test that loops over cases sets it back to 0 for each.
    int calls = 0;
    Callback<> count = unowned([this] { ++calls; });
};

TEST_F(Overlays, AMessageGoesAtItsOKAndTheNextWaitsUntilItHasFaded) {
    Global::showOk("First", count);
    // The message is centred on x = 432.
    EXPECT_DOUBLE_EQ(top().x() + top().width() / 2, 432);
    // A message does not count as a dialog that is showing, whereas the settings and a speech do.
    EXPECT_FALSE(Global::showingDialog());
    drive::wait(400);
    drive::click("OKBtn");
    EXPECT_EQ(calls, 1);
    // The callback ran at the click, and during the fade the button can no longer be clicked, so
    // it cannot run twice.
    EXPECT_THROW(drive::click("OKBtn"), Error);
    Global::showOk("Second");
    // The one child is still the first message, fading; the second is held back until it has gone.
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(drive::shows("Second"));

    drive::wait(300);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(drive::shows("Second"));
    drive::wait(400);
    drive::click("OKBtn");
    drive::wait(300);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, AMessageStaysAboveWhatComesAfterItAndNothingBehindItHearsThePointer) {
    // Listening on the stage itself catches whatever pointer event gets past the message.
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_WHEEL})
        Stage::current().addEventListener(type, count);
    Global::showOk("Full");
    // A child added last would normally lie in front; the message has to stay above both this box
    // and the tool tip.
    Stage::current().addChild(boxAt(0, 0));
    Global::showToolTip("Later", *boxAt(400, 300));
    drive::wait(400);
    EXPECT_TRUE(dynamic_cast<ui::OKDialog*>(&top()));

    drive::click({10, 10});
    drive::wheel(3);
    EXPECT_EQ(calls, 0);
    drive::click("OKBtn");
    drive::wait(300);
    // The same click counts once the message is gone, which proves that the listeners worked all
    // along.
    drive::click({10, 10});
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, AQuestionCanBeClosedFromItsOwnButton) {
    // Closing a question when none is up has to do no harm.
    Global::unshowYesNo();
    // The answer no is given the closing function itself as its callback, so count can run only
    // for yes.
    Global::showYesNo("Raze it?", count, &Global::unshowYesNo);
    drive::wait(400);
    drive::click("NoBtn");
    drive::wait(300);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(shown(), 0);
}

TEST_F(Overlays, TheSettingsCallBackAtTheClickAndCountAsShowingUntilGone) {
    for (const char* button : {"SaveBtn", "CancelBtn"}) {
        calls = 0;
        Global::showSettings(count);
        drive::wait(400);
        drive::click(button);
        EXPECT_EQ(calls, 1);
        // The callback has already run, but the settings count as showing until their fade ends.
        EXPECT_TRUE(Global::showingDialog());
        drive::wait(300);
        EXPECT_FALSE(Global::showingDialog());
        EXPECT_EQ(shown(), 0);
    }
}

TEST_F(Overlays, SpeechesFollowOneAnotherAndEachEndsOnce) {
    Global::showCharacterSpeech("One", "king_sad", unowned([this] { Global::showCharacterSpeech("Two", {}, count); }));
    drive::wait(1000);
    drive::click({5, 5});
    // This second click falls into the fade of "One": it must neither end that speech twice nor
    // skip "Two", which its end asks for.
    drive::click({5, 5});
    drive::wait(1000);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(calls, 0);

    drive::click({5, 5});
    // "Two" is already ending from the click; two more requests to close it must not make its
    // callback run again.
    Global::unshowCharacterSpeech();
    Global::unshowCharacterSpeech();
    Global::showCharacterSpeech("Three");
    drive::wait(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Global::showingDialog()) << "the fade of the one before must not close it";
}

// A message asked for by the end of a line, as a save at the end of a talk may be refused, waits until the talk has
// ended: the line that the same end asks for comes first, uncovered.
TEST_F(Overlays, AMessageAskedForAsALineEndsWaitsForTheTalkThatGoesOn) {
    for (const bool talkGoesOn : {true, false}) {
        SCOPED_TRACE(talkGoesOn ? "another line follows" : "the talk ends there");
        calls = 0;
        Global::showCharacterSpeech("One", {}, unowned([this, talkGoesOn] {
                                        // The message is asked for before the next line, so only
                                        // the rule that talk goes first can put "Two" in front.
                                        Global::showOk("Refused", count);
                                        if (talkGoesOn)
                                            Global::showCharacterSpeech("Two");
                                    }));
        drive::wait(1000);
        drive::click({5, 5});
        drive::wait(300);
        if (talkGoesOn) {
            EXPECT_TRUE(drive::shows("Two"));
            EXPECT_FALSE(drive::shows("Refused")) << "the message covers the king";
            EXPECT_FALSE(drive::find("OKBtn"));
            drive::click({5, 5});
            drive::wait(300);
        }
        EXPECT_FALSE(Global::showingDialog());
        ASSERT_TRUE(drive::shows("Refused")) << "once the talk has ended";
        EXPECT_TRUE(dynamic_cast<ui::OKDialog*>(&top()));
        drive::wait(400);
        drive::click("OKBtn");
        drive::wait(300);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(shown(), 0);
    }
}

TEST_F(Overlays, ASpeechTalksHintsAfterASecondAndFadesOnAClickInAFifthOfASecond) {
    Global::showCharacterSpeech("Off with their roofs!", "king_smug", count);
    EXPECT_TRUE(sound::SoundEngine::isPlaying("Talk"));
    // Keeps hold of the dialog, so that its alpha can be read while it fades.
    const auto dialog = shared(&top());
    drive::wait(990);
    EXPECT_EQ(drive::find("hint")->alpha(), 0);
    // The hint is still invisible at 990 ms and fully visible at 1250 ms.
    drive::wait(260);
    EXPECT_EQ(drive::find("hint")->alpha(), 1);
    EXPECT_TRUE(drive::shows("click to continue"));

    drive::press({5, 5});
    drive::release({5, 5});
    drive::wait(100);
    // After 100 ms of a 200 ms fade the alpha is near 0.5; the callback comes only when the fade
    // is over.
    EXPECT_NEAR(dialog->alpha(), 0.5, 0.1);
    EXPECT_EQ(calls, 0);
    drive::wait(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), 0);
    drive::click({5, 5});
    drive::wait(300);
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, TheOneToolTipKeepsWithinTheSidesOfTheStage) {
    Global::showToolTip("A rather long hint", *boxAt(0, 300));
    // Centred over a box at the left edge the tip would stick out, so it is held 2 from the side.
    EXPECT_EQ(top().x(), 2);
    // The tip lies above its box: the box starts at 300, and a gap of 5 puts the tip's bottom at
    // 295.
    EXPECT_EQ(top().y() + top().height(), 295);

    Global::showToolTipGraphic(boxAt(0, 0), *boxAt(850, 300), false);
    EXPECT_EQ(shown(), 1);
    // The stage is 864 wide, twice the centre of 432, and the margin of 2 gives 862.
    EXPECT_EQ(top().x() + top().width(), 862);
    // With false the tip goes below: 300, plus the box's height of 20, plus the gap of 5.
    EXPECT_EQ(top().y(), 325);
    Global::unshowToolTip();
    EXPECT_EQ(shown(), 0);
}

TEST_F(Overlays, OneLoadingScreenLiesUnderTheBorder) {
    Global::showLoading();
    Global::showLoading();
    EXPECT_EQ(shown(), 1);
    // The second call adds no second screen, yet it raises the border again.
    EXPECT_EQ(shell->borderRaises, 2);
    Global::unshowLoading();
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace ks::test
