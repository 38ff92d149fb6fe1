/*
 * Checks which copy of a slot store the game serves when the newest one is whole as a file but
 * holds slots of the wrong shape. The fixture lets the game write a real root, and the tests spoil
 * clones of it and save them as the current copy over a good older one. Each case then goes
 * through the chooser, a save and a level, so a copy accepted by the check must also be playable.
 * Further tests cover a damaged slot met by the chooser itself and the list of siege weapon names.
 */
#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "common/saves/SlotFormat.h"
#include "engine/common/PackedBundle.h"
#include "engine/dynamics/MetaData.h"
#include "engine/environment/LocalStorageDevice.h"
#include "engine/environment/StoredRoot.h"
#include "games/Game.h"
#include "games/GameContent.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/store/Store.h"
#include "support/Journey.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::Bundle;
using engine::BundlePtr;

constexpr const char* SLOT_STORE = "KPSA_local_beta2";
constexpr const char* LAST_SAVE_LOST =
    "Your saves were damaged. The copy from before your last save was kept, so your latest progress is lost.";
/// What the chooser shows of each copy's slots.
constexpr const char* OLDER_DATE = "1/2/2020 3:4";
constexpr const char* NEWEST_DATE = "5/6/2021 7:8";

// Dereferences without a check, so it may be used only where the slot is known to be a bundle.
Bundle& slot(Bundle& root, int index) {
    return *root.getBundle(Global::slotContainerName(index));
}

Bundle& levelResult(Bundle& root) {
    return *slot(root, 0).getBundle("levels")->getBundle("grassland_0");
}

/// Every slot dated, so that the chooser shows which copy serves.
Value stored(BundlePtr root, std::string_view date) {
    // Writes into the root it is given, so callers pass a clone. A slot that a case has turned
    // into a text is skipped, since slot() could not open it.
    for (int index = 0; index < 3; ++index)
        if (root->getType(Global::slotContainerName(index)) == engine::DataType::BUNDLE)
            slot(*root, index).putString("date", date);
    return Value::record({{"saves", *engine::encodeRoot(*root)}});
}

/// Wandrel's slot store, with copies of what the game itself writes today.
struct SlotContents : Journey {
    const std::filesystem::path file = StoreFile(saves.path, "main", SLOT_STORE).path();

    /// Three slots, and a win in the first.
    BundlePtr todaysRoot() {
        // Starts from an empty folder, so nothing left by an earlier case gets into the root that
        // the cases are cloned from.
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        for (int index = 0; index < 3; ++index) {
            Global::openSlot(Global::localStorage(), index);
            if (index == 0) {
                Global::levels().getLevel("grassland_0")->setCompleted(true);
                Global::save(false);
            }
            // Drops the state of this slot before the next is opened; otherwise the win in slot 0
            // could be carried into the others.
            Global::reset();
        }
        restart();
        return storedRoot(file);
    }

    static BundlePtr storedRoot(const std::filesystem::path& copy) {
        // Gives null when the file holds no data, which is why callers assert on the result before
        // they use it.
        const std::optional<Value> data = StoreFile(copy.parent_path(), "main", SLOT_STORE).load().data;
        return data ? engine::decodeRoot((*data)["saves"]) : nullptr;
    }

    /// A fresh run whose store's previous copy holds `older` and its current one `newest`, each whole.
    void startWith(const Value& older, const Value& newest) {
        std::filesystem::remove_all(saves.path);
        restart();
        StoreFile copies(saves.path, "main", SLOT_STORE);
        // The order matters: the second save pushes the first into the ".previous" file, which
        // playOn reads.
        copies.save(older);
        copies.save(newest);
        restart();
    }

    static void openSlots() {
        open("menu");
        click("play_mc_3");
        wait(1000);
    }

    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    /// The chooser, the next save and a level, from a run that starts with the two copies.
    void playOn(const char* what, const Value& older, const Value& newest, bool readable) {
        startWith(older, newest);
        // Read before the chooser opens, so that it can be compared with the previous copy after
        // the game has saved.
        const std::string olderBytes = readFile(file.string() + ".previous");
        openSlots();
        EXPECT_EQ(countOf("LOADING..."), 0) << what;
        EXPECT_EQ(shows(LAST_SAVE_LOST), !readable) << what;
        // All three slots carry the date of their copy, so the right copy shows its date three
        // times. A mix of both copies would give a smaller count.
        EXPECT_EQ(countOf(readable ? "5/6/2021" : "1/2/2020"), 3) << what << ": the copy that serves";
        EXPECT_EQ(std::filesystem::exists(file.string() + ".damaged1"), !readable) << what;
        // Asks what is on screen and not what the case expects, so a failed expectation above does
        // not lead to a click on a button that is not there.
        if (shows(LAST_SAVE_LOST)) {
            click("OKBtn");
            wait(500);
        }

        // The next save keeps the copy that served as the one before it.
        click("local.slot_1");
        wait(500);
        Global::save(false);
        const BundlePtr current = storedRoot(file);
        ASSERT_TRUE(current) << what;
        EXPECT_TRUE(common::readableRoot(*current)) << what;
        // The win belongs to slot 0 while slot 1 is being played, so this shows that a save of one
        // slot keeps the others.
        EXPECT_TRUE(levelResult(*current).getBool("completed")) << what;
        // After a damaged copy, the save must leave the older bytes as the previous copy and not
        // put the damaged ones there. With a readable copy the older bytes are expected to be
        // replaced, so nothing is compared.
        if (!readable)
            EXPECT_EQ(readFile(file.string() + ".previous"), olderBytes) << what;

        // Its siege weapon sets up the level.
        open("level grassland_0");
        EXPECT_TRUE(waitUntil([] {
            // The last child of the shell may not be a game yet. The cast then gives null and the
            // wait goes on.
            const auto game = std::dynamic_pointer_cast<games::Game>(runningShell().children().back());
            return game && game->isInitialized();
        })) << what
            << ": the level starts";
    }
};

TEST_F(SlotContents, ACopyWhoseSlotsHoldWhatTheGameCannotReadIsSetAsideToldAndTheOneBeforeServes) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    using Spoil = std::function<void(Bundle&)>;
    const auto spoilt = [&today](const Spoil& spoil) {
        // The spoil is captured by value because the case runs long after the argument is gone;
        // the root is captured by reference and outlives the table. Cloning inside the call gives
        // each case a fresh root.
        return [&today, spoil] {
            const BundlePtr root = today->clone();
            spoil(*root);
            return stored(root, NEWEST_DATE);
        };
    };
    const auto weapon = [](std::string_view name) {
        // The name is kept as a view, which is enough for the literals passed here but would
        // dangle with a temporary string.
        return [name](Bundle& root) { slot(root, 1).putString("savedSiegeWeapon", name); };
    };
    const struct {
        const char* what;
        std::function<Value()> newest;
        bool readable;
    } cases[] = {
        {"today's copy", spoilt([](Bundle&) {}), true},
        {"levels as a text", spoilt([](Bundle& root) { slot(root, 1).putString("levels", "oops"); }), false},
        {"map areas as a text", spoilt([](Bundle& root) { slot(root, 1).putString("mapsData", "oops"); }), false},
        {"an area as a flag",
         spoilt([](Bundle& root) { slot(root, 1).getBundle("mapsData")->putBool("grassland", true); }), false},
        {"a level's objectives as a number", spoilt([](Bundle& root) { levelResult(root).putInt("objectives", 1); }),
         false},
        {"a level's win as a text", spoilt([](Bundle& root) { levelResult(root).putString("completed", "yes"); }),
         false},
        {"treasures as a text", spoilt([](Bundle& root) { slot(root, 2).getBundle("treasures")->putString("i", "x"); }),
         false},
        {"tutorials as a list", spoilt([](Bundle& root) { slot(root, 2).putBoolArray("tutorials", {true}); }), false},
        {"a slot as a text", spoilt([](Bundle& root) { root.putString("slot_2", "oops"); }), false},
        {"the settings as a text",
         spoilt([](Bundle& root) { root.getBundle("settings")->putString("settings", "loud"); }), false},
        {"an unknown siege weapon", spoilt(weapon("Trebuchett")), false},
        {"a class that is no siege weapon", spoilt(weapon("Block")), false},
        {"no name of a siege weapon", spoilt(weapon("")), false},
        {"no saves", [] { return Value::record(); }, false},
        {"saves that are null",
         [] {
             return Value::record({{"saves", nullptr}});
         },
         false},
        {"a catapult", spoilt(weapon("Catapult")), true},
        {"a ballista", spoilt(weapon("Ballista")), true},
        {"a cannon", spoilt(weapon("Cannon")), true},
        {"an older copy without the newer keys", spoilt([](Bundle& root) {
             // Missing keys are accepted where wrong types are not. They are taken from slot 1
             // because playOn opens that slot, so the level also has to start without a saved
             // weapon.
             for (const char* key : {"savedSiegeWeapon", "tutorials", "cutscenes", "treasures", "rank", "mapsData"})
                 slot(root, 1).remove(key);
             levelResult(root).remove("objectives");
             root.remove("settings");
         }),
         true},
        {"keys that nothing reads", spoilt([](Bundle& root) {
             // The text under "rank" has an odd type, yet the copy stays readable: the check
             // covers what the game reads, not each key it finds.
             slot(root, 1).putInt("gameVersion", 7);
             slot(root, 1).getBundle("rank")->putString("unlocked", "many");
             slot(root, 1).putBundle("future", engine::makeBundle());
         }),
         true},
        {"the counters of an online slot", spoilt([](Bundle& root) {
             slot(root, 1).putBundle(
                 "achievements",
                 std::make_shared<Bundle>(
                     Bundle{{"killedPeople", 4}, {"chickenDeaths", std::make_shared<Bundle>(Bundle{{"fire", true}})}}));
         }),
         true},
        {"the older layout, a text for each container",
         [&today] {
             const BundlePtr root = today->clone();
             // Called only for the dates it writes into the root; the value it returns is not
             // needed.
             stored(root, NEWEST_DATE);
             std::vector<std::pair<std::string, Value>> fields;
             // Packs each slot into a text of its own and leaves the other keys, such as the
             // settings, out of the record.
             for (const std::string& name : root->getAllKeys())
                 if (const BundlePtr container = name.starts_with("slot_") ? root->getBundle(name) : nullptr)
                     fields.emplace_back(name, engine::packBundle(*container));
             return Value::record({{"saves", Value::record(fields)}});
         },
         true},
    };
    // A clone again, since stored() would otherwise put the older date into the root that the
    // cases clone.
    const Value older = stored(today->clone(), OLDER_DATE);
    for (const auto& [what, newest, readable] : cases)
        EXPECT_NO_THROW(playOn(what, older, newest(), readable)) << what;
}

TEST_F(SlotContents, ASlotThatStillCannotBeReadShowsAsDamagedAndTheOthersPlay) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    // What has got past the store's check, in the device's root.
    open("menu");
    Global::localStorage()->openContainer("slot_1")->putString("levels", "oops");
    click("play_mc_3");
    wait(1000);
    EXPECT_EQ(countOf("LOADING..."), 0);
    // Containers count from 0 and labels from 1, so the damaged slot_1 is the second plate and its
    // neighbours are SLOT 1 and SLOT 3.
    EXPECT_TRUE(shows("SLOT 1") && shows("SLOT 3"));
    EXPECT_EQ(countOf("DAMAGED"), 1);

    // It opens nothing, and it can be deleted.
    const Rectangle plate = find("local.slot_1")->getBounds(&Stage::current());
    // Clicks the stage at the middle of the plate: with x 100 and a width of 200, the click lands
    // at 200.
    click({plate.x + plate.width / 2, plate.y + plate.height / 2});
    wait(500);
    EXPECT_EQ(state(), "menu");
    click("local.slot_1.delete_btn");
    wait(500);
    click("YesBtn");
    wait(1000);
    EXPECT_EQ(countOf("DAMAGED"), 0);
    // The other two slots are still in use, so exactly one plate offers a new game after the
    // deletion.
    EXPECT_EQ(countOf("NEW GAME"), 1);

    click("local.slot_2");
    EXPECT_TRUE(waitUntil([] { return state() != "menu"; })) << "the slot after it is played";
}

TEST(SiegeWeapons, ASlotMayNameEveryWeaponThatALevelCanRaiseAndNoOther) {
    const Runtime runtime;
    games::defineGameClasses();
    std::vector<std::string> raised;
    // Collects the weapon classes from the registry, so a class added there without a name in
    // SIEGE_WEAPONS fails the test, as does a name without a class.
    for (const std::string& name : engine::MetaData::getAllClassnames())
        if (engine::MetaData::extendsBaseClassname(name, "SiegeWeapon"))
            raised.push_back(name);
    std::vector<std::string> named(Global::SIEGE_WEAPONS.begin(), Global::SIEGE_WEAPONS.end());
    // Vectors compare in order, so both are sorted first. A name listed twice would still be
    // caught.
    std::ranges::sort(raised);
    std::ranges::sort(named);
    EXPECT_EQ(raised, named);
}

} // namespace
} // namespace ks::test
