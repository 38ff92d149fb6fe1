/*
 * Drives the message, speech and settings dialogs with clicks and waits, and checks what they
 * show, call back and store. The settings tests share one run of changes and then part at Cancel
 * or Save, comparing settings as serialised text, both live and as a reload from the store gives
 * them.
 */
#include "common/Settings.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Component.h"
#include "sound/SoundEngine.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/CharacterSpeechDialog.h"
#include "ui/dialogs/OKDialog.h"
#include "ui/dialogs/SettingsDialog.h"

namespace ks::ui {
namespace {

using common::Global;
using common::Settings;

struct DialogTest : test::UiFixture {
    void changeEverySetting(Callback<> onClose) {
        const auto dialog = make<SettingsDialog>(&stage, 200, 100, onClose, onClose);
        dialog->startAnimation();
        drive::wait(400);
        drive::click("mute");
        EXPECT_FALSE(std::static_pointer_cast<Component>(drive::find("volume"))->enabled());
        drive::click("quality");
        drive::click("=LOW");
        drive::click("throttle");
        drive::click("blood");
        EXPECT_TRUE(Global::settings().disableSound());
        EXPECT_EQ(Global::settings().graphicQuality(), Settings::LOW);
        // Mute and quality act on the live settings at once, but these two boxes, though clicked,
        // wait for Save.
        EXPECT_FALSE(Global::settings().limitEffects || Global::settings().disableBlood);
    }

    /// What a new run would find.
    static std::string storedSettings() {
        const auto live = engine::makeBundle(Global::settings());
        // Defaults go in first, so that a live value which the load leaves alone cannot pass for a
        // stored one.
        Global::settings().deserialize(*engine::makeBundle(Settings()));
        Global::loadSettings();
        const auto stored = engine::makeBundle(Global::settings());
        // The live settings go back, since callers compare them afterwards.
        Global::settings().deserialize(*live);
        return stored->toString();
    }
};

TEST_F(DialogTest, AMessageWrapsAndItsButtonFollowsTheBack) {
    const auto dialog = make<OKDialog>(&stage, 0, 0, "The drawbridge is stuck, and nobody can find the oil.", count);
    dialog->show();
    drive::wait(400);
    const Rectangle text = boundsOf("=" + dialog->text());
    EXPECT_LE(text.width, 285);
    EXPECT_NEAR(text.centre().x, 150, 0.01);
    EXPECT_NEAR(boundsOf("OKBtn").centre().x, 165, 1);
    EXPECT_EQ(drive::find("OKBtn")->y(), text.height + 25 + 15);

    drive::click("OKBtn");
    EXPECT_TRUE(sound::SoundEngine::isPlaying("DialogBoxClose"));
    // The first press leaves the button in place, so a second one calls back again.
    drive::click("OKBtn");
    EXPECT_EQ(calls, 2);
}

TEST_F(DialogTest, TheKingHasEveryPoseAndHisHintComesAfterASecond) {
    for (const auto label : CharacterSpeechDialog::FRAME_LABELS) {
        const auto dialog = make<CharacterSpeechDialog>(&stage, 0, 0, "Off with their roofs!", label);
        dialog->show();
        // The hint is still clear at 950 ms and fully shown by 950 + 350 = 1300 ms.
        drive::wait(950);
        EXPECT_EQ(std::static_pointer_cast<MovieClip>(drive::find("character_mc"))->currentLabel(), label);
        EXPECT_EQ(dialog->child("hint")->alpha(), 0);
        drive::wait(350);
        EXPECT_EQ(dialog->child("hint")->alpha(), 1);
        EXPECT_TRUE(drive::shows("click to continue"));
        // Taken down before the next pose, so that the lookup by name cannot meet an older king.
        dialog->destroy();
    }
}

TEST_F(DialogTest, CancelPutsTheSettingsBackAndStoresNothing) {
    // Stands for both the live and the stored settings below, so the two must agree at the start.
    const std::string before = engine::makeBundle(Global::settings())->toString();
    changeEverySetting(count);
    drive::click("CancelBtn");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::makeBundle(Global::settings())->toString(), before);
    EXPECT_EQ(storedSettings(), before);
}

TEST_F(DialogTest, SaveStoresTheSettingsBeforeCallingBack) {
    std::string storedAtClose;
    // Reads the store inside the callback: a save made only after it would leave the old settings
    // here.
    changeEverySetting(unowned([&] { storedAtClose = storedSettings(); }));
    drive::click("SaveBtn");
    EXPECT_TRUE(Global::settings().limitEffects && Global::settings().disableBlood);
    EXPECT_EQ(storedAtClose, engine::makeBundle(Global::settings())->toString());
}

} // namespace
} // namespace ks::ui
