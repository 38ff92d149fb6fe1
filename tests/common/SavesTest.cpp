/*
 * Saves, deletes and reloads slots and settings through Global, and checks both what a later run
 * reads back and what the player is told. Most tests change some state, save it, then call
 * restart() and open the slot again, because only a new run proves that the values came from the
 * store and not from memory. FaultyDisk makes reads or writes fail, and FakeOnlineService holds
 * the online saves. Badges and online answers depend on the runtime's clock, so tests advance it
 * before they look.
 */
#include "CampaignFixture.h"
#include "common/Settings.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Rank.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "harness/Driver.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "platform/text/TextField.h"
#include "sound/SoundEngine.h"
#include "support/FakeOnlineService.h"
#include "support/FaultyDisk.h"
#include "support/SaveNotices.h"
#include "ui/dialogs/OKDialog.h"

namespace ks::test {
namespace {

using namespace common;

class Saves : public CampaignFixture {
protected:
    static void open(int slot) { Global::openSlot(Global::localStorage(), slot); }

    /// A failed save's message may stand beside the badge.
    static std::string badgeText() {
        // Leaves out message dialogs and expects at most one child besides them; with none the
        // text is empty.
        std::vector<std::shared_ptr<DisplayObject>> badges;
        std::ranges::copy_if(Stage::current().children(), std::back_inserter(badges),
                             [](const auto& child) { return !dynamic_cast<ui::OKDialog*>(child.get()); });
        EXPECT_LE(badges.size(), 1u);
        return badges.empty() ? "" : badges[0]->asContainer()->child<TextField>("label_txt")->text();
    }

    std::shared_ptr<FakeOnlineService> goOnline() {
        const auto online = std::make_shared<FakeOnlineService>();
        Global::cloudStorage() = make<engine::CloudStorageDevice2>("cloud", online);
        Global::cloudStorage()->load();
        // The load is answered only as time passes, so the clock moves on before a test uses the
        // device.
        runtime->advance(100);
        return online;
    }
};

TEST_F(Saves, ANewRunReadsASlotBackAndDeletingItRemovesOnlyIt) {
    // Slot 0 gets one win of its own, to show later that neither the play in slot 2 nor its
    // deletion touches it.
    open(0);
    win("g1", 1);
    Global::save();
    Global::settings().limitEffects = true;
    Global::saveSettings();

    open(2);
    win("g0");
    win("s0", 2);
    win("f0", 0);
    Global::levels().getLevel("g0")->setShots(2);
    Global::levels().getLevel("g0")->setScore(1234);
    Global::levels().getLevel("f0")->setUsedBackup(true);
    Global::levels().getLevel("f0")->setBackupPercent(0.75);
    Global::mapsData().unlockMap("snow");
    Global::setSavedMapArea("snow");
    Global::setSavedMapNode("node3");
    Global::savedMapAreaColumn() = 0;
    Global::setSavedSiegeWeapon("Cannon");
    Global::tutorialsPlayed().putBool("bomb", true);
    Global::cutscenesPlayed().putBool("Intro", true);
    Global::playedMapIntro() = true;
    Global::save();
    // Set after the save: the settings are written next, and they must not take the open slot's
    // unsaved state along.
    Global::tutorialsPlayed().putBool("unsaved", true);
    Global::saveSettings();

    restart();
    open(2);
    const auto level = Global::levels().getLevel("g0");
    EXPECT_EQ(std::tuple(level->shots(), level->score(), level->usedBackup()), std::tuple(2, 1234, false));
    EXPECT_EQ(Global::levels().getLevel("f0")->backupPercent(), 0.75);
    // This level was won in slot 0 and must not show up here.
    EXPECT_FALSE(Global::levels().getLevel("g1")->completed());
    // s0 adds 2 and f0 adds 0, which leaves 3 for g0, won without a number given.
    EXPECT_EQ(Global::mapsData().totalCompletedObjectives(), 5);
    EXPECT_EQ(Global::rank().level(), 1);
    EXPECT_EQ(Global::lastDeserialisedLength(), 2) << "the forest is locked";
    EXPECT_FALSE(Global::mapsData().getMap("snow")->locked());
    EXPECT_EQ((Texts{Global::savedMapArea(), Global::savedMapNode(), Global::savedSiegeWeapon()}),
              (Texts{"snow", "node3", "Cannon"}));
    EXPECT_EQ(Global::savedMapAreaColumn(), 0);
    // Only what was there at the save has come back; "unsaved" is missing.
    EXPECT_EQ(Global::tutorialsPlayed().getAllKeys(), Texts{"bomb"});
    EXPECT_TRUE(Global::cutscenesPlayed().getBool("Intro"));
    EXPECT_TRUE(Global::playedMapIntro() && !Global::playedStartLevel());

    Global::deleteSlot(Global::localStorage(), 2);
    restart();
    // The names after the deletion: slot_2 is gone, while the settings and slot 0 remain.
    EXPECT_EQ(Global::localStorage()->getContainerNames(), (Texts{"__TIME", "settings", "slot_0"}));
    EXPECT_TRUE(Global::settings().limitEffects);
    open(0);
    EXPECT_EQ(Global::mapsData().totalCompletedObjectives(), 1);
}

// A deletion that the disk refuses is told in a save's words, and the slot stays deleted for the rest of the run; the
// next start shows it again, unless a later write of Wandrel's store went through, which carries the deletion.
TEST_F(Saves, ARefusedDeletionIsToldAndOnlyALaterWriteKeepsIt) {
    for (const bool writtenLater : {false, true}) {
        SCOPED_TRACE(writtenLater ? "a change of settings after it" : "nothing written after it");
        // Each pass starts from an empty folder, so the slot it finds after the restart can only
        // be its own.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        restart();
        open(0);
        win("g0");
        Global::save();

        FaultyDisk& disk = FaultyDisk::install();
        // The slot was saved before the disk filled up, so there is something on disk for the
        // refused deletion to leave behind.
        disk.full = true;
        Global::deleteSlot(Global::localStorage(), 0);
        runtime->advance(100);
        EXPECT_TRUE(drive::shows(notices::WANDREL_NOT_SAVED_FULL));
        EXPECT_FALSE(Global::localStorage()->containerExists("slot_0"));
        if (writtenLater) {
            // Writing the settings writes the whole store, in which the slot is already missing,
            // so the deletion goes to disk with them.
            disk.full = false;
            Global::settings().limitEffects = true;
            Global::saveSettings();
        }

        restart();
        // Without a later write the slot is back after the restart; with one it stays deleted.
        EXPECT_EQ(Global::localStorage()->containerExists("slot_0"), !writtenLater);
    }
}

TEST_F(Saves, ANewSlotHoldsOnlyWhatIsSet) {
    open(1);
    const Bundle& slot = *Global::curSaveContainer();
    // The list has to match exactly, so a value that a new slot starts to write by default fails
    // here.
    EXPECT_EQ(slot.getAllKeys(), (Texts{"cutscenes", "date", "gameVersion", "levels", "mapsData", "rank",
                                        "savedSiegeWeapon", "treasures", "tutorials"}));
    EXPECT_EQ(slot.getString("gameVersion"), "0.5.201");
    EXPECT_TRUE(slot.getBundle("levels")->isEmpty());
    EXPECT_EQ(slot.getBundle("mapsData")->getAllKeys(), (Texts{"campaign", "grassland"}));
}

TEST(SaveDate, IsLocalAndUnpadded) {
    // Months count from 0 and years from 1900, so 2 is March and 124 is 2024. With tm_isdst at -1,
    // mktime works out summer time itself, and a moment built from local time gives the same text
    // in any time zone.
    std::tm moment{.tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    // mktime returns seconds, and the runtime's start date is in milliseconds.
    const Runtime runtime({.startDate = double(std::mktime(&moment)) * MILLIS_PER_SECOND});
    EXPECT_EQ(Global::getDateFormatted(), "7/3/2024 9:5");
}

TEST_F(Saves, OneBadgeShowsAndFadesAfterTheLastSave) {
    open(0);
    EXPECT_EQ(badgeText(), "");
    Global::save();
    runtime->advance(500);
    Global::save();
    // This is 1850 ms after the first save but only 1350 ms after the second. The badge is still
    // up, so the second save has started its time anew; 100 ms later it is gone.
    runtime->advance(1350);
    EXPECT_EQ(badgeText(), "Saved");
    runtime->advance(100);
    EXPECT_EQ(badgeText(), "");
}

TEST_F(Saves, AFailedSaveIsLoggedAndTheNextOneMakesUpForIt) {
    open(0);
    win("g0");
    FaultyDisk& disk = FaultyDisk::install();
    disk.full = true;
    Global::save();
    EXPECT_TRUE(logged("Failed to save game. Not enough local memory to save files. Error code 204."));
    // The disk stays full as well, and the error for a disk that cannot be written is the one
    // reported.
    disk.readOnly = true;
    Global::save();
    EXPECT_TRUE(logged("Failed to save game. LSO failed to save. Error code 202."));
    // A refused save leaves no badge behind, and the game does not go on counting as saving.
    EXPECT_EQ(badgeText(), "");
    EXPECT_FALSE(Global::saving());

    disk.full = disk.readOnly = false;
    // A save writes the slot's whole state, so it includes the win that the two refused saves
    // could not store.
    Global::save();
    restart();
    open(0);
    EXPECT_TRUE(Global::levels().getLevel("g0")->completed());
}

// The device's own write of a slot that it took from the other copy, as the game loads it, is refused by the disk:
// the player is told as of any refused save, in the game's message.
TEST_F(Saves, AWriteAtLoadThatTheDiskRefusesIsToldAsARefusedSave) {
    const struct {
        bool full;
        const char* told;
    } rows[] = {{true, notices::WANDREL_NOT_SAVED_FULL}, {false, notices::WANDREL_NOT_SAVED_REFUSED}};
    for (const auto& [full, told] : rows) {
        SCOPED_TRACE(told);
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        restart();
        open(0);
        // The slot that the previous copy holds readable names, in the current copy, no siege weapon that there is.
        Global::curSaveContainer()->putString("savedSiegeWeapon", "NoSuchWeapon");
        // Written through the device directly, so that the unknown weapon reaches the current
        // copy.
        Global::localStorage()->sync();

        // The fault is set up inside the restart, because the write under test happens while the
        // new run loads its stores.
        restart([full] {
            FaultyDisk& disk = FaultyDisk::install();
            disk.full = full;
            // Exactly one of the two faults is on in each pass, so each has to bring its own
            // message.
            disk.readOnly = !full;
        });
        // Shows that the slot really was taken from the other copy, which is what leads to the
        // write that the disk refuses.
        EXPECT_TRUE(logged("taken from its other copy")) << "no write at load";
        EXPECT_TRUE(drive::shows(told));
        EXPECT_TRUE(std::ranges::any_of(Stage::current().children(), [](const auto& child) {
            return dynamic_cast<ui::OKDialog*>(child.get()) != nullptr;
        })) << "in the game's message";
    }
}

// A run whose stores keep to memory, as where the save folder cannot be used, saves at once and keeps nothing: the
// title has said so once, and neither a badge nor a message says anything of each save.
TEST_F(Saves, TheBadgeSaysSavedOnlyWhereTheSavesAreKept) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "a save folder" : "stores that keep to memory");
        // An empty path makes the stores keep to memory.
        storeFolder = kept ? folder.path : std::filesystem::path();
        restart();
        open(0);
        win("g0");
        std::set<std::string> badges;
        Global::save();
        // Looks every 50 ms for 2 seconds, longer than a badge stays up, so the set holds each
        // text that was shown and the empty one after it.
        for (Millis waited = 0; waited < 2000; waited += 50) {
            badges.insert(badgeText());
            runtime->advance(50);
        }
        EXPECT_EQ(badges, (kept ? std::set<std::string>{"", "Saved"} : std::set<std::string>{""}));
        EXPECT_FALSE(Global::saving());
        EXPECT_FALSE(drive::find("OKBtn")) << "no message";
        // Opened again within the same run, since a restart would lose what is only in memory.
        open(0);
        EXPECT_TRUE(Global::levels().getLevel("g0")->completed()) << "the save is done, in memory";
    }
}

TEST_F(Saves, ADamagedStoreCostsOnlyTheLastSave) {
    open(0);
    win("g0");
    Global::save();
    win("g1");
    Global::save();
    // Overwrites the current file. The copy from the save before it is still whole and holds g0
    // but not g1, hence one completed level.
    writeFile(StoreFile(folder.path, "main", "KPSA_local_beta2").path(), "noise");
    restart();
    open(0);
    EXPECT_EQ(Global::mapsData().totalCompletedLevels(), 1);
}

TEST_F(Saves, AnUnreadableStoreGivesDefaultSettingsAndIsKeptAside) {
    Global::settings().disableBlood = true;
    Global::saveSettings();
    const std::filesystem::path file = StoreFile(folder.path, "main", "KPSA_local_beta2").path();
    // Read before the fault is set, to compare with the file that is put aside.
    const std::string unreadable = readFile(file);
    // The reads fail from the start of the new run, so it comes up with default settings.
    restart([] { FaultyDisk::install().unreadable = true; });
    EXPECT_FALSE(Global::settings().disableBlood);
    Global::saveSettings();
    restart();
    // The new settings went into a fresh file, and this run reads that one and not the old
    // contents with blood disabled.
    EXPECT_FALSE(Global::settings().disableBlood) << "what was chosen since is kept";
    // The old file is kept byte for byte under its new name, so saving the defaults destroyed
    // nothing.
    EXPECT_EQ(readFile(file.string() + ".damaged1"), unreadable);
}

TEST_F(Saves, OnlyOnlineSlotsKeepTheAchievementCounters) {
    goOnline();
    for (const bool online : {false, true}) {
        const auto device = online ? Global::cloudStorage() : Global::localStorage();
        Global::openSlot(device, 0);
        Global::achievements().submit(Achievements::KILL_X_PEOPLE, {"BlockPerson"});
        Global::achievements().submit(Achievements::KILL_CHICKEN_X_WAYS, {"fire"});
        Global::save();
        // Opening the slot again replaces the counters in memory with those that the device kept.
        Global::openSlot(device, 0);
        const BundlePtr counters = engine::makeBundle(Global::achievements());
        // The bool is compared as a number: one person was reported, so the online slot gives 1
        // and the local one 0.
        EXPECT_EQ(counters->getInt("killedPeople"), online);
        EXPECT_EQ(counters->getBundle("chickenDeaths")->getBool("fire"), online);
    }
}

TEST_F(Saves, TheSlotsDeviceSyncsOnlyAfterTheOnlineOneHas) {
    const auto online = goOnline();
    open(0);
    // With an online container set, saving the local slot has to store to the online device too.
    Global::globalSaveContainer() = Global::cloudStorage()->createContainer("global");
    // Opens the store by name and turns its data into text, so that two states can be compared as
    // a whole.
    const auto stored = [] { return Store::open("main", "KPSA_local_beta2")->data().toJson(); };
    const std::string before = stored();

    // Six failures are enough for the online save to be given up within the second that follows.
    online->failuresLeft = 6;
    Global::save();
    EXPECT_EQ(badgeText(), "Saving...");
    EXPECT_TRUE(Global::saving());
    runtime->advance(1000);
    EXPECT_TRUE(logged("Error code 302."));
    // The local device comes second, so a failure online leaves its store exactly as it was.
    EXPECT_EQ(stored(), before);

    // The service answers again, and this save gets through to both devices.
    Global::save();
    runtime->advance(100);
    EXPECT_EQ(badgeText(), "Saved");
    EXPECT_NE(stored(), before);
}

TEST_F(Saves, SoundThatIsDisabledInTheBackgroundStaysOffOnReturn) {
    sound::SoundEngine::mute();
    Global::settings().setDisableSound(true);
    EXPECT_TRUE(sound::SoundEngine::isMuted());
    // Coming back from the background lifts only the mute; the player's own choice still holds the
    // volume at 0.
    sound::SoundEngine::unMute();
    EXPECT_EQ(Mixer::current().volume(), 0);
    Global::settings().setDisableSound(false);
    // Enabling the sound brings back the mixer's usual volume of 0.25.
    EXPECT_EQ(Mixer::current().volume(), 0.25);
}

TEST_F(Saves, SettingsTakeEffectAtOnceAndAtTheNextStart) {
    Settings& settings = Global::settings();
    // Taken before anything is changed, so reading it back later restores the settings of a first
    // start.
    const BundlePtr snapshot = engine::makeBundle(settings);
    settings.setSoundVolume(0.8);
    // The sound volume of 0.8 does not alter the mixer's overall volume.
    EXPECT_EQ(Mixer::current().volume(), 0.25);
    settings.setDisableSound(true);
    settings.setGraphicQuality(Settings::LOW);
    Global::saveSettings();

    restart();
    // The game applies the stored settings to the mixer and the stage while it starts, with no
    // call from the test.
    EXPECT_EQ(Mixer::current().volume(), 0);
    EXPECT_EQ(Stage::current().quality(), StageQuality::Low);
    Global::settings().reset();
    EXPECT_EQ(Mixer::current().volume(), 0) << "a reset leaves the sound off";
    // Reading settings in applies them at once: the sound is on again and the stage goes back to
    // high quality.
    Global::settings().deserialize(*snapshot);
    EXPECT_EQ(Mixer::current().volume(), 0.25);
    EXPECT_EQ(Stage::current().quality(), StageQuality::High);

    // The device is changed inside the restart, so the new run already starts as a phone.
    restart([] { Runtime::current().device = DeviceProfile::androidPhone(); });
    EXPECT_EQ(Stage::current().quality(), StageQuality::Medium);
}

TEST_F(Saves, EachGraphicQualityGivesTheDisplayItsQualityAndAnyNumberIsKept) {
    Settings& settings = Global::settings();
    // The display knows fewer steps than the setting: ultra high shows as high, and numbers
    // outside the range go to the nearest end, -1 to low and 7 to high.
    const struct {
        int quality;
        StageQuality shown;
    } cases[] = {{Settings::MEDIUM, StageQuality::Medium},
                 {Settings::ULTRA_HIGH, StageQuality::High},
                 {Settings::LOW, StageQuality::Low},
                 {-1, StageQuality::Low},
                 {7, StageQuality::High},
                 {Settings::HIGH, StageQuality::High}};
    for (const auto [quality, shown] : cases) {
        settings.setGraphicQuality(quality);
        EXPECT_EQ(Stage::current().quality(), shown) << quality;
        // The number is kept as it was given, so -1 is saved as -1 although the display shows low.
        EXPECT_EQ(engine::makeBundle(settings)->getInt("graphicQuality"), quality);
    }
}

} // namespace
} // namespace ks::test
