#include "common/Global.h"
#include "common/Settings.h"
#include "game/GameSettings.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/host/Host.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "shell/GameBorder.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "support/SteppedDisk.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;
using shell::Main;

struct StartUp : Journey {
    static const Value& stored(std::string_view key) { return runningShell().sharedObjectDUZ()->data()[key]; }

    static std::string faceOf(const char* button) {
        return std::dynamic_pointer_cast<MovieClip>(find(button))->currentLabel();
    }
};

TEST_F(StartUp, WaitsThenPlaysTheIntroAndOpensTheGateOnTheMenu) {
    Main::launch();
    wait(499);
    EXPECT_EQ(Main::instance(), nullptr);
    wait(1);
    EXPECT_EQ(state(), "tarvex");
    EXPECT_EQ(stored("playCount"), 1);
    EXPECT_EQ(stored("QUALITY"), "HIGH");

    waitFrames(200);
    EXPECT_EQ(state(), "tarvex");
    EXPECT_EQ(runningShell().border().currentLabel(), "closeBorder");
    EXPECT_FALSE(find("BTN_Q"));
    waitFrames(11);
    EXPECT_EQ(state(), "menu");
    EXPECT_TRUE(sound::SoundEngine::isPlaying("MainMenuMusic"));
    wait(1500);
    EXPECT_EQ(runningShell().border().currentLabel(), "SIZE864");
    EXPECT_EQ(find("BTN_Q")->parent()->alpha(), 1);

    restart(DeviceProfile::androidPhone());
    EXPECT_EQ(stored("playCount"), 2);
    EXPECT_EQ(stored("QUALITY"), "HIGH") << "a phone's default is only for a first launch";
}

TEST_F(StartUp, AnUnreadableStoreDoesNotStopTheGameAndIsKeptAside) {
    open("menu");
    const std::filesystem::path file = StoreFile(saves.path, "main", "DUZ_RELEASE").path();
    const std::string unreadable = readFile(file);
    restart();
    FaultyDisk::install().unreadable = true;
    open("menu");
    EXPECT_EQ(state(), "menu");
    click("BTN_Q");
    EXPECT_EQ(faceOf("BTN_Q"), "MED");

    restart();
    open("menu");
    EXPECT_EQ(stored("QUALITY"), "MED") << "what was chosen since is kept";
    EXPECT_EQ(readFile(file.string() + ".damaged1"), unreadable);
}

TEST_F(StartUp, QualityCyclesIsAnnouncedAndOutlivesTheRun) {
    open("menu");
    std::string announced;
    Stage::current().addEventListener(EventType<TextEvent>{"GAMEQUALITY"},
                                      unowned([&](TextEvent& event) { announced += event.text + " "; }));
    for (int clicks = 0; clicks < 4; ++clicks)
        click("BTN_Q");
    EXPECT_EQ(announced, "MED LOW HIGH MED ");

    restart();
    open("menu");
    EXPECT_EQ(faceOf("BTN_Q"), "MED");
    EXPECT_EQ(Stage::current().quality(), StageQuality::Low);
}

TEST_F(StartUp, AFirstLaunchStartsAtTheDevicesQuality) {
    struct Case {
        DeviceProfile device;
        std::string_view level;
        StageQuality drawing;
        double levelFrameRate;
    };
    for (const auto& [device, level, drawing, levelFrameRate] :
         {Case{DeviceProfile::desktop(), "HIGH", StageQuality::High, 60},
          Case{DeviceProfile::androidPhone(), "MED", StageQuality::Low, 45},
          Case{DeviceProfile::iosPhone(), "HIGH", StageQuality::High, 60}}) {
        SCOPED_TRACE(device.os);
        restart();
        std::filesystem::remove_all(saves.path);
        std::filesystem::create_directories(saves.path);
        restart(device);
        open("menu");
        wait(1000);
        EXPECT_EQ(stored("QUALITY").textOr(""), level);
        EXPECT_EQ(faceOf("BTN_Q"), level);
        EXPECT_EQ(Stage::current().quality(), drawing);
        open("level grassland_0");
        waitFrames(2);
        EXPECT_EQ(Stage::current().frameRate(), levelFrameRate);
    }
}

// What the disk refused is logged to the console, and to standard error, which a terminal or the desktop's journal
// keeps once the run has ended.
TEST_F(StartUp, WhatTheDiskRefusedIsLoggedToTheConsoleAndToStandardError) {
    open("menu");
    wait(1500);
    FaultyDisk::install().full = true;
    testing::internal::CaptureStderr();
    click("BTN_Q");
    const std::string standardError = testing::internal::GetCapturedStderr();
    const std::string line = fmt::format("Saving main+DUZ_RELEASE.store failed: {}.new: No space left on device",
                                         StoreFile(saves.path, "main", "DUZ_RELEASE").path().string());
    for (const auto& [where, log] : {std::pair<const char*, std::string>{"standard error", standardError},
                                     {"the console", debug::Debug::console().getHistory()}})
        EXPECT_NE(log.find(line), std::string::npos) << where << " lacks: " << line << "\n" << log;
    click("OKBtn");
}

/// How often `line` is in `log`.
size_t timesIn(const std::string& log, std::string_view line) {
    size_t times = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size()))
        ++times;
    return times;
}

// A save refused by the look meets no disk error that the store could log: the warning of the store's owner is what
// reaches standard error, once, for the shell's store and for Wandrel's.
TEST_F(StartUp, ASaveRefusedByTheLookIsWarnedOfOnceOnStandardError) {
    endRun(runtime);
    const std::filesystem::path claimed = saves.path / "claimed";
    SaveFolder claim = SaveFolder::claim(claimed);
    ASSERT_EQ(claim.state(), SaveFolder::Claim::OWNED);
    runtime.emplace(RuntimeOptions{.saveFolder = claimed});
    runtime->provide(std::make_shared<SaveFolder>(std::move(claim)));
    open("menu");
    wait(1500);
    common::Global::openSlot(common::Global::localStorage(), 0);
    // Moved away, and another folder made at its name, which is not this run's to save over.
    std::filesystem::rename(claimed, saves.path / "moved");
    std::filesystem::create_directories(claimed);

    testing::internal::CaptureStderr();
    click("BTN_Q");
    common::Global::save();
    const std::string standardError = testing::internal::GetCapturedStderr();
    for (const char* warning :
         {"The shell's store could not be saved: its folder was moved away.",
          "Your progress in Keepsmash Wandrel could not be saved. LSO failed to save. Error code 202."})
        EXPECT_EQ(timesIn(standardError, warning), 1u) << warning << "\n" << standardError;
}

// The round shows each level on the way and ends on the one stored, which the player chose: it writes nothing.
TEST_F(StartUp, TheBarGoesOnceRoundTheQualitiesWhenItFirstShowsAndWritesNothing) {
    Main::launch();
    wait(500);
    FaultyDisk& disk = FaultyDisk::install();
    waitFrames(211);
    ASSERT_EQ(state(), "menu");
    EXPECT_EQ(disk.written, std::vector<std::filesystem::path>{});
    EXPECT_EQ(stored("QUALITY"), "HIGH");
    EXPECT_EQ(faceOf("BTN_Q"), "HIGH");
}

/// The quality that a copy of the shell's store holds; none where the copy is not there, or lost its bytes with the
/// run that wrote it.
std::optional<std::string> qualityIn(const std::filesystem::path& copy) {
    if (!std::filesystem::exists(copy) || std::filesystem::file_size(copy) == 0)
        return std::nullopt;
    const std::string text = readFile(copy);
    // A copy is its header line, then the record's text.
    return Value::fromJson(std::string_view(text).substr(text.find('\n') + 1))["QUALITY"].textOr("");
}

// A start of the game on a store whose current and previous copies hold the quality that the player chose, each of its
// disk operations failed in turn, and, in another run, the run ended there: each copy that is left holds that quality,
// and the next start plays at it and keeps it in both copies.
TEST_F(StartUp, WhereverItsWritesFailOrStopAStartStoresOnlyTheQualityChosen) {
    using Fault = SteppedDisk::Fault;
    const std::filesystem::path current = StoreFile(saves.path, "main", "DUZ_RELEASE").path();
    const std::filesystem::path previous = current.string() + ".previous";
    const auto bothHold = [&](const char* quality) {
        for (const std::filesystem::path& copy : {current, previous})
            EXPECT_EQ(qualityIn(copy).value_or(quality), quality) << copy.filename();
    };
    // Gives the start's disk, which outlives the run.
    const auto startOnHigh = [&](std::optional<Fault> fault, int step) {
        std::filesystem::remove_all(saves.path);
        restart();
        StoreFile copies(saves.path, "main", "DUZ_RELEASE");
        for (const int runs : {1, 2})
            copies.save(Value::fromJson(fmt::format(R"({{"QUALITY": "HIGH", "playCount": {}}})", runs)));
        const auto disk = std::make_shared<SteppedDisk>();
        runtime->provide<Disk>(disk);
        if (fault)
            disk->faultAt(step, *fault);
        open("menu");
        EXPECT_TRUE(find("BTN_Q"));
        restart();
        return disk;
    };

    const int steps = startOnHigh(std::nullopt, 0)->steps();
    ASSERT_GT(steps, 0);
    ASSERT_TRUE(qualityIn(current) && qualityIn(previous));
    bothHold("HIGH");
    // The step after the last is the run's end once the start is over.
    for (int step = 1; step <= steps + 1; ++step)
        for (const Fault fault : {Fault::FAIL, Fault::END}) {
            if (step > steps && fault == Fault::FAIL)
                continue;
            SCOPED_TRACE(
                fmt::format("the start {} at step {} of {}", fault == Fault::FAIL ? "failed" : "ended", step, steps));
            const auto disk = startOnHigh(fault, step);
            if (fault == Fault::END)
                disk->loseWhatWasNotSynced();
            bothHold("HIGH");

            open("menu");
            EXPECT_EQ(faceOf("BTN_Q"), "HIGH");
            restart();
            ASSERT_TRUE(qualityIn(current) && qualityIn(previous));
            bothHold("HIGH");
        }
}

TEST_F(StartUp, TheBackgroundIsSilentAndComingBackHonoursTheMuteButton) {
    open("menu");
    const auto visitBackground = [] { switchAway([] { EXPECT_EQ(Mixer::current().volume(), 0); }); };
    visitBackground();
    EXPECT_EQ(Mixer::current().volume(), 0.25);

    click("BTN_MUTE");
    visitBackground();
    EXPECT_EQ(Mixer::current().volume(), 0);

    restart();
    open("menu");
    EXPECT_EQ(faceOf("BTN_MUTE"), "OFF");
    EXPECT_EQ(Mixer::current().volume(), 0);
    click("BTN_MUTE");
    EXPECT_GT(Mixer::current().volume(), 0);
}

TEST_F(StartUp, TheMuteButtonShowsWhatTheSettingsDialogSaved) {
    open("menu");
    for (const char* face : {"OFF", "ON"}) {
        click("settings_mc");
        click("mute");
        click("SaveBtn");
        wait(500);
        EXPECT_EQ(faceOf("BTN_MUTE"), face);
        EXPECT_EQ(common::Global::settings().disableSound(), face == std::string_view("OFF"));
    }
    click("settings_mc");
    click("mute");
    click("CancelBtn");
    wait(500);
    EXPECT_EQ(faceOf("BTN_MUTE"), "ON") << "a cancelled change is no change";
}

TEST_F(StartUp, CancellingTheSettingsAlsoUndoesAMuteFromTheControlBarAndKeepsItUndone) {
    open("menu");
    click("settings_mc");
    click("BTN_MUTE");
    click("CancelBtn");
    EXPECT_FALSE(common::Global::settings().disableSound());
    EXPECT_EQ(faceOf("BTN_MUTE"), "ON");

    restart();
    open("menu");
    EXPECT_EQ(faceOf("BTN_MUTE"), "ON") << "the next launch keeps what the dialog put back";
    EXPECT_GT(Mixer::current().volume(), 0);
}

TEST_F(StartUp, TheControlBarsStripEndsJustBelowItsLastButton) {
    for (const DeviceProfile& device : {DeviceProfile::desktop(), DeviceProfile::androidPhone()}) {
        restart(device);
        open("menu");
        wait(1000);
        const char* last = device.hasCursor ? "BTN_FS" : "BTN_Q";
        const double below = find("BG")->getBounds(nullptr).bottom() - find(last)->getBounds(nullptr).bottom();
        EXPECT_GT(below, 0) << last;
        EXPECT_LT(below, 10) << last << ": no empty place under the last button";
    }
}

TEST_F(StartUp, BackAtTheTitleAsksOnceAndThenQuits) {
    open("menu");
    key("Back");
    click("resume");
    click("BTN_EXIT");
    EXPECT_FALSE(Host::current().isQuitting());
    click("BTN_EXIT");
    EXPECT_TRUE(Host::current().isQuitting());

    restart(DeviceProfile::iosPhone());
    open("menu");
    click("BTN_EXIT");
    EXPECT_FALSE(find("EXITGAME"));
    EXPECT_FALSE(find("BTN_FS"));
}

TEST_F(StartUp, TheWindowIsTrackedAndItsButtonTogglesIt) {
    open("menu");
    int resizes = 0;
    common::Global::onResize() = unowned([&] { ++resizes; });
    for (const auto [width, border] : {std::pair{1000, 142}, {800, 0}}) {
        resize(width, 572);
        EXPECT_EQ(game::GameSettings::window().borderWid, border);
    }
    EXPECT_GE(resizes, 2);

    click("BTN_FS");
    EXPECT_TRUE(Host::current().isMaximized());
    click("BTN_FS");
    EXPECT_FALSE(Host::current().isMaximized());
}

TEST_F(StartUp, AnUncaughtErrorOpensTheConsoleWhichHoldsTheScreens) {
    open("menu");
    runtime->setTimeout(1, unowned([] { throw Error("boom"); }));
    wait(10);
    runningShell().flow.changeTo("end");
    waitFrames(5);
    EXPECT_TRUE(shows("boom"));
    EXPECT_EQ(state(), "");

    key("Grave");
    EXPECT_EQ(state(), "end");
    debug::Debug::clearLoggedErrors();
}

TEST_F(StartUp, TheDeveloperLogoLeadsToTheMenu) {
    open("pemby");
    EXPECT_TRUE(reaches("menu"));
}

constexpr const char* FOLDER_NOTICE = "a file is in the way";

/// A run told that its save folder could not be used, whose shell store was read from a damaged copy all the same:
/// both notices of the start-up come at once.
struct StartUpNotices : Journey {
    StartUpNotices() {
        // Two launches, each earning an achievement, so that the copy before the newest holds only the first.
        for (const char* achievement : {"KPS3_cultured", "KPS3_hiddenBlock"}) {
            open("menu");
            runningShell().submitSteamAchievement(achievement, 1, false);
            restart();
        }
        writeFile(StoreFile(saves.path, "main", "DUZ_RELEASE").path(), "noise");
        endRun(runtime);
        writeFile(saves.path / "in the way", "not a folder");
        SaveFolder claim = SaveFolder::claim(saves.path / "in the way");
        runtime.emplace(RuntimeOptions{.saveFolder = saves.path});
        runtime->provide(std::make_shared<SaveFolder>(std::move(claim)));
    }
};

// The player is told at the first title; standard error keeps which folder, and the system's words.
TEST_F(StartUpNotices, AnUnusableFolderIsLoggedOnceOnStandardErrorWithTheSystemsWords) {
    testing::internal::CaptureStderr();
    open("menu");
    wait(1500);
    const std::string standardError = testing::internal::GetCapturedStderr();
    const std::string line = fmt::format("The save folder {} cannot be used (Not a directory): nothing of this run "
                                         "will be kept.",
                                         (saves.path / "in the way").string());
    EXPECT_EQ(timesIn(standardError, line), 1u) << line << "\n" << standardError;
}

TEST_F(StartUpNotices, TheFirstMenuTellsOfTheFolderAndThenOfTheDamageAndHoldsItsButtonsUntilBothAreAnswered) {
    open("menu");
    wait(1500);
    ASSERT_TRUE(shows(FOLDER_NOTICE));
    EXPECT_FALSE(shows(notices::SHELL_LAST_CHANGE_LOST)) << "one at a time";
    click("OKBtn");
    wait(700);
    EXPECT_TRUE(shows(notices::SHELL_LAST_CHANGE_LOST));
    EXPECT_FALSE(find("play_mc_3")) << "the slots wait for the second answer";
    EXPECT_TRUE(answerable("OKBtn"));
    click("OKBtn");
    wait(700);
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

} // namespace
} // namespace ks::test
