/*
 * Starts the game on a store that has a newest and an older copy, damages one of them in a chosen
 * way, and checks what the player is told and what the next save writes. Damage to the settings or
 * to the whole set of saves makes the older copy serve; damage to one slot takes just that slot
 * from the older copy. Each case goes through playOn, which opens the chooser, plays a slot, saves
 * and starts a level. The remaining tests cover a slot that no copy rescues, and the list of siege
 * weapons that a slot may name.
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
#include "support/SaveNotices.h"
#include "support/SlotCopies.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::Bundle;
using engine::BundlePtr;

// Slots are counted from 0 here, so the mark for none lies below them; the chooser's captions
// count from 1.
constexpr int NO_SLOT = -1;

/// Which copy serves, and which slot of it, unreadable there, is played from the older copy.
struct Outcome {
    // NEWEST also holds when one slot comes from the older copy; OLDER means that the newest copy
    // was set aside as a whole.
    enum Serves { NEWEST, OLDER } serves;
    int fromOlder = NO_SLOT;
};

/// Wandrel's slot store, with copies of what the game itself writes today.
struct SlotContents : SlotCopies {
    /// The chooser, the next save and a level, from a run that starts with the two copies.
    void playOn(const char* what, const Value& older, const Value& newest, Outcome outcome) {
        startWith(older, newest);
        // The bytes and both roots are read before the game opens the store, since opening and
        // saving may rewrite the files.
        const std::string olderBytes = readFile(previous);
        const bool setAside = outcome.serves == Outcome::OLDER;
        const bool taken = outcome.fromOlder != NO_SLOT;
        const BundlePtr served = rootOf(file);
        const BundlePtr olderRoot = rootOf(previous);
        // The newest copy may be unreadable only where it is expected to be set aside; the older
        // one must be readable in every case.
        ASSERT_TRUE((served || setAside) && olderRoot) << what;
        EXPECT_EQ(openSlots(), setAside || taken ? notices::WANDREL_LAST_SAVE_LOST : "")
            << what << ": told on the title";
        EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << what << ": and not again by the chooser";
        EXPECT_EQ(countOf("LOADING..."), 0) << what;
        // The chooser shows a day for each of three slots. A healthy newest copy gives 3 newest
        // and 0 older, a slot taken from the older copy gives 2 and 1, and a copy set aside gives
        // 0 and 3.
        EXPECT_EQ(countOf(setAside ? OLDER_DAY : NEWEST_DAY), taken ? 2 : 3) << what << ": the copy that serves";
        EXPECT_EQ(countOf(OLDER_DAY), taken ? 1 : setAside ? 3 : 0) << what << ": the slot from the older copy";
        EXPECT_EQ(countOf("DAMAGED"), 0) << what;
        EXPECT_EQ(std::filesystem::exists(file.string() + ".damaged1"), setAside) << what;

        // The next save keeps the copy that served as the one before it, and the slot taken from the older copy.
        const int played = outcome.fromOlder == 1 ? 2 : 1;
        click(fmt::format("local.{}", Global::slotContainerName(played)));
        wait(500);
        ASSERT_TRUE(Global::curSaveContainer()) << what << ": the slot opens";
        Global::save(false);
        const BundlePtr current = rootOf(file);
        ASSERT_TRUE(current) << what;
        EXPECT_TRUE(common::readableRoot(*current)) << what;
        if (const Bundle* result = firstLevelIn(*current, 0))
            EXPECT_TRUE(result->getBool("completed")) << what;
        // The copy set aside must not move into the place of the previous one, which would push
        // out the copy that served.
        if (setAside)
            EXPECT_EQ(readFile(previous), olderBytes) << what;
        if (taken) {
            // Two empty texts would be equal too, so the comparison below proves something only if
            // the older copy really holds the slot.
            EXPECT_NE(packedSlot(*olderRoot, outcome.fromOlder), "") << what;
            EXPECT_EQ(packedSlot(*current, outcome.fromOlder), packedSlot(*olderRoot, outcome.fromOlder))
                << what << ": the slot is kept as the older copy holds it";
        }

        // Its siege weapon sets up the level.
        open("level grassland_0");
        // The level's game becomes the last child of the shell and is set up over some frames, so
        // the cast may give null at first.
        EXPECT_TRUE(waitUntil([] {
            const auto game = std::dynamic_pointer_cast<games::Game>(runningShell().children().back());
            return game && game->isInitialized();
        })) << what
            << ": the level starts";
    }
};

// The cases vary only the newest copy, all against one older copy. EXPECT_NO_THROW lets the loop
// go on after an exception, and a failed ASSERT inside playOn leaves only that call.
TEST_F(SlotContents, ACopyWhoseSettingsCannotBeReadIsSetAsideAndASlotThatItCannotReadIsPlayedFromTheOlderCopy) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    using Spoil = std::function<void(Bundle&)>;
    // Each call clones today's root, so that no damage carries over to the next case. The spoil is
    // captured by value because the parameter is gone by the time the case runs.
    const auto spoilt = [&today](const Spoil& spoil) {
        return [&today, spoil] {
            const BundlePtr root = today->clone();
            spoil(*root);
            return storedRoot(root, NEWEST_DATE);
        };
    };
    /// A slot's spoil, made in the second slot.
    const auto inSecondSlot = [](SlotSpoil spoil) { return [spoil](Bundle& root) { spoil(root, 1); }; };
    const Outcome serves{Outcome::NEWEST};
    const Outcome setAside{Outcome::OLDER};
    const auto fromOlder = [](int index) { return Outcome{Outcome::NEWEST, index}; };
    const struct {
        const char* what;
        std::function<Value()> newest;
        Outcome outcome;
    } cases[] = {
        {"today's copy", spoilt([](Bundle&) {}), serves},
        {"the settings as a text", spoilt([](Bundle& root) {
             // Settings of the wrong type cost the whole copy, while the case below that removes
             // them altogether still serves.
             if (Bundle* settings = bundleIn(root, "settings"))
                 settings->putString("settings", "loud");
         }),
         setAside},
        {"the settings' container as a text", spoilt([](Bundle& root) { root.putString("settings", "loud"); }),
         setAside},
        {"no saves", [] { return Value::record(); }, setAside},
        {"saves that are null",
         [] {
             return Value::record({{"saves", nullptr}});
         },
         setAside},
        {"a catapult", spoilt(inSecondSlot(weapon("Catapult"))), serves},
        {"a ballista", spoilt(inSecondSlot(weapon("Ballista"))), serves},
        {"a cannon", spoilt(inSecondSlot(weapon("Cannon"))), serves},
        {"an older copy without the newer keys", spoilt([](Bundle& root) {
             // Absent keys are no damage: the slot must load without them.
             if (Bundle* slot = slotIn(root, 1))
                 for (const char* key : {"savedSiegeWeapon", "tutorials", "cutscenes", "treasures", "rank", "mapsData"})
                     slot->remove(key);
             if (Bundle* result = firstLevelIn(root, 0))
                 result->remove("objectives");
             root.remove("settings");
         }),
         serves},
        {"keys that nothing reads", spoilt(inSecondSlot(inSlot([](Bundle& slot) {
             // The odd number, the text under rank and the unknown bundle must all be passed over
             // without making the slot unreadable.
             slot.putInt("gameVersion", 7);
             if (Bundle* rank = bundleIn(slot, "rank"))
                 rank->putString("unlocked", "many");
             slot.putBundle("future", engine::makeBundle());
         }))),
         serves},
        {"the counters of an online slot", spoilt(inSecondSlot(inSlot([](Bundle& slot) {
             slot.putBundle("achievements", std::make_shared<Bundle>(Bundle{
                                                {"killedPeople", 4},
                                                {"chickenDeaths", std::make_shared<Bundle>(Bundle{{"fire", true}})}}));
         }))),
         serves},
        {"the older layout, a text for each container",
         [&today] {
             const BundlePtr root = today->clone();
             // The result is dropped; the call is made for what it leaves in the root, as the
             // containers packed below must show the newest day.
             storedRoot(root, NEWEST_DATE);
             std::vector<std::pair<std::string, Value>> fields;
             // Only the slots are carried over, so this layout also comes without settings.
             for (const std::string& name : root->getAllKeys())
                 if (const BundlePtr container = name.starts_with("slot_") ? root->getBundle(name) : nullptr)
                     fields.emplace_back(name, engine::packBundle(*container));
             return Value::record({{"saves", Value::record(fields)}});
         },
         serves},
    };
    const Value older = storedRoot(today->clone(), OLDER_DATE);
    for (const auto& [what, newest, outcome] : cases)
        EXPECT_NO_THROW(playOn(what, older, newest(), outcome)) << what;
    // Each way that a slot can be unreadable, in each slot of the newest copy.
    for (const auto& [kind, spoil] : SLOT_DAMAGES)
        for (int slot = 0; slot < 3; ++slot) {
            // The caption counts from 1, the damage and the expected outcome from 0: slot 0 reads
            // as "slot 1".
            const std::string what = fmt::format("{} in slot {}", kind, slot + 1);
            const BundlePtr root = today->clone();
            spoil(*root, slot);
            EXPECT_NO_THROW(playOn(what.c_str(), older, storedRoot(root, NEWEST_DATE), fromOlder(slot))) << what;
        }
}

TEST_F(SlotContents, ASlotThatStillCannotBeReadShowsAsDamagedAndTheOthersPlay) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    // What the game cannot read, in the device's root.
    open("menu");
    // The damage is done in the running game's root, after loading and before the chooser reads
    // it, so the older copy does not step in.
    const BundlePtr spoilt = Global::localStorage()->openContainer("slot_1");
    ASSERT_TRUE(spoilt);
    spoilt->putString("levels", "oops");
    click("play_mc_3");
    wait(1000);
    EXPECT_EQ(countOf("LOADING..."), 0);
    EXPECT_TRUE(shows("SLOT 1") && shows("SLOT 3"));
    EXPECT_EQ(countOf("DAMAGED"), 1);

    // It opens nothing, and it can be deleted.
    const Rectangle plate = find("local.slot_1")->getBounds(&Stage::current());
    // The middle of the plate: one at x 100 with width 80 is pressed at x 140.
    click({plate.x + plate.width / 2, plate.y + plate.height / 2});
    wait(500);
    EXPECT_EQ(state(), "menu");
    click("local.slot_1.delete_btn");
    wait(500);
    // Deleting asks first; the slot goes once this is answered.
    click("YesBtn");
    wait(1000);
    EXPECT_EQ(countOf("DAMAGED"), 0);
    // Exactly one slot is new, so the deletion left its neighbours alone.
    EXPECT_EQ(countOf("NEW GAME"), 1);

    click("local.slot_2");
    EXPECT_TRUE(waitUntil([] { return state() != "menu"; })) << "the slot after it is played";
}

// A new weapon class that is not added to SIEGE_WEAPONS fails here, and so does a listed name
// without a class.
TEST(SiegeWeapons, ASlotMayNameEveryWeaponThatALevelCanRaiseAndNoOther) {
    const Runtime runtime;
    // The class names come from what is registered, so this has to run before they are asked for.
    games::defineGameClasses();
    std::vector<std::string> raised;
    for (const std::string& name : engine::MetaData::getAllClassnames())
        if (engine::MetaData::extendsBaseClassname(name, "SiegeWeapon"))
            raised.push_back(name);
    std::vector<std::string> named(Global::SIEGE_WEAPONS.begin(), Global::SIEGE_WEAPONS.end());
    // The two lists come in orders of their own; sorted, they compare as sets.
    std::ranges::sort(raised);
    std::ranges::sort(named);
    EXPECT_EQ(raised, named);
}

} // namespace
} // namespace ks::test
