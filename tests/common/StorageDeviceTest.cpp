/*
 * Drives the storage devices through load, sync and unload and pins the code that each outcome
 * reports, from the in-memory and local devices to the two online ones. An operation answers
 * through callbacks that write one shared outcome, and time moves only when a test advances the
 * runtime, so a test can look at a device halfway through a request. Local data is checked in the
 * store's own entries and online data in the fake service's map. A device must be loaded before
 * its containers can be opened or synced, and unloaded before it can load again. Faults are
 * injected through a faulty disk or a count of failures left in the service.
 */
#include "engine/environment/CloudStorageDevice.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "engine/environment/StoredRoot.h"
#include "platform/core/Error.h"
#include "platform/store/Store.h"
#include "support/FakeOnlineService.h"
#include "support/FaultyDisk.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace ks::test {
namespace {

using namespace engine;

// Negative, so that an operation that has not answered yet cannot be mistaken for DONE or for one
// of the error codes, which are 101 and up in these tests.
constexpr int PENDING = -1;
constexpr int DONE = 0;

// A scratch save folder, a runtime on it and a local device named "dev", new for each test. The
// online fixture builds on it, so its tests can also look into the local store.
class Devices : public testing::Test {
protected:
    using Operation = void (StorageDevice::*)(StorageDevice::OnComplete, StorageDevice::OnError);

    /// Starts an operation and gives `outcome` after `wait`.
    int run(StorageDevice& device, Operation operation, Millis wait = 0) {
        // Reset first, or the answer of the operation before would pass for this one's. The
        // callbacks hold the fixture and not this call, so an answer that comes after the return
        // still lands in `outcome` when a test advances the runtime further.
        outcome = PENDING;
        (device.*operation)(unowned([this] { outcome = DONE; }), unowned([this](int code) { outcome = code; }));
        runtime.advance(wait);
        return outcome;
    }

    // The same data that the local device reads and writes, so a test can plant an entry before a
    // load or inspect one after a sync without a file between.
    static Value& entries() { return Store::open(LocalStorageDevice::STORE_MODULE, "dev")->data(); }

    // The order of these members matters: the runtime is given the folder's path, and the device
    // is made while the runtime is up. They are destroyed in reverse, so the folder goes last.
    ScratchFolder folder;
    Runtime runtime{{.saveFolder = folder.path}};
    int outcome = PENDING;
    std::shared_ptr<LocalStorageDevice> local = make<LocalStorageDevice>("dev");
};

TEST_F(Devices, OperationsOutOfTurnGiveTheirCodes) {
    for (const auto& device : {make<StorageDevice>("dev"), std::shared_ptr<StorageDevice>(local)}) {
        // Before a load, sync and unload answer 101 through the error callback, while creating a
        // container throws; a second load answers 102.
        EXPECT_EQ(run(*device, &StorageDevice::sync), 101);
        EXPECT_EQ(run(*device, &StorageDevice::unload), 101);
        EXPECT_THROW(device->createContainer("a"), Error);
        EXPECT_EQ(run(*device, &StorageDevice::load), DONE);
        EXPECT_EQ(run(*device, &StorageDevice::load), 102);

        device->createContainer("a")->putInt("n", 7);
        EXPECT_EQ(run(*device, &StorageDevice::sync), DONE);
        EXPECT_EQ(run(*device, &StorageDevice::unload), DONE);
        // Unloading drops the containers from memory but not what the sync stored: the load that
        // follows brings back n = 7.
        EXPECT_FALSE(device->containerExists("a"));
        device->load();
        EXPECT_EQ(device->openContainer("a")->getInt("n"), 7);
        EXPECT_FALSE(device->openContainer("b"));
        // Creating a container under a name that is taken replaces it with an empty one; opening
        // is the way to keep what it holds.
        EXPECT_TRUE(device->createContainer("a")->isEmpty());
    }
}

TEST_F(Devices, AnUnloadedDeviceNamesTheContainerOperationThatItRefuses) {
    const struct {
        std::function<void(StorageDevice&)> operation;
        std::string message;
    } cases[] = {
        {[](StorageDevice& device) { device.createContainer("a"); },
         "Failed to create container. Storage device not loaded."},
        {[](StorageDevice& device) { device.openContainer("a"); },
         "Failed to open container. Storage device not loaded."},
        {[](StorageDevice& device) { device.deleteContainer("a"); },
         "Failed to delete container. Storage device not loaded."},
    };
    for (const auto& device : {make<StorageDevice>("dev"), std::shared_ptr<StorageDevice>(local)}) {
        for (const auto& [operation, message] : cases) {
            try {
                operation(*device);
                ADD_FAILURE() << "no error for: " << message;
            } catch (const Error& error) {
                EXPECT_EQ(error.what(), message);
            }
        }
        // The two queries do not throw on an unloaded device; they answer as if it were empty.
        EXPECT_FALSE(device->containerExists("a"));
        EXPECT_TRUE(device->getContainerNames().empty());
    }
}

TEST_F(Devices, BothStoredLayoutsAreRead) {
    // Python's b64encode of the raw DEFLATE stream of the binary record of {n: int 7}.
    const std::string text = "Y2BgZGDMY2VgYGAHAA==";
    // In the layout that is written, the whole root is one text under "save". In the other, each
    // container has its own text under its own name, as slot_1 below. A sync after loading the
    // second kind rewrites the entry in the first.
    EXPECT_TRUE(decodeRoot(Value::record({{"save", text}}))->equals({{"n", 7}}));
    EXPECT_EQ((*encodeRoot({{"n", 7}}))["save"].toText(), text);

    entries().set("saves", Value::record({{"slot_1", text}}));
    local->load();
    EXPECT_EQ(local->openContainer("slot_1")->getInt("n"), 7);
    local->sync();
    EXPECT_EQ(entries()["saves"].members().at(0).first, "save");
}

TEST_F(Devices, BadDataLeavesTheDeviceUnloadedAndTheEntryAlone) {

    // Eight of the twenty characters are still whole base64, so the cut is only found when the
    // data inside is unpacked.
    const std::string good = (*encodeRoot({{"n", 7}}))["save"].toText();
    for (const Value& entry : {Value::record({{"save", good.substr(0, 8)}}), Value::record({{"slot_0", ""}}),
                               Value::record({{"save", "Y2AAAA=="}}), Value("text")}) {
        entries().set("saves", entry);
        EXPECT_EQ(run(*local, &StorageDevice::load), 203) << entry.toJson();
        // A sync here would replace the entry that could not be read, so the device must still
        // count as not loaded.
        EXPECT_EQ(run(*local, &StorageDevice::sync), 101);
    }

    // No entry at all is not bad data: the device loads empty. The 70,000 characters then make the
    // sync fail with 203, and nothing may be stored in part.
    entries().erase("saves");
    EXPECT_EQ(run(*local, &StorageDevice::load), DONE);
    local->createContainer("a")->putString("long", std::string(70'000, 'x'));
    EXPECT_EQ(run(*local, &StorageDevice::sync), 203);
    EXPECT_FALSE(entries().has("saves"));
}

// A container that the copy that serves cannot read is taken from the other copy and written at once, so that the
// copy that the next opening reads holds it; a write that the disk refuses there is heard with the code of a sync.
TEST(DeviceCopies, AContainerTakenFromTheOtherCopyIsWrittenAtOnceOrItsRefusalHeard) {
    // Values of the root that are not containers pass. A container passes only if its "ok" is a
    // bool, so {"ok": true} is readable and {"ok": "no"} is not.
    const auto readable = [](const Bundle& root, std::string_view name) {
        return root.getType(name) != DataType::BUNDLE || root.getBundle(name)->getType("ok") == DataType::BOOL;
    };
    const auto stored = [](Bundle root) { return Value::record({{"saves", *encodeRoot(root)}}); };
    const struct {
        const char* disk;
        bool full;
        bool readOnly;
        int heard;
    } rows[] = {{"sound", false, false, DONE}, {"full", true, false, 204}, {"read-only", false, true, 202}};
    for (const auto& [disk, full, readOnly, heard] : rows) {
        SCOPED_TRACE(disk);
        const ScratchFolder folder;
        Runtime runtime{{.saveFolder = folder.path}};
        // The second save pushes the first into the previous copy, so the current copy holds the
        // unreadable slot and the previous one the readable slot.
        StoreFile copies(folder.path, LocalStorageDevice::STORE_MODULE, "dev");
        copies.save(stored({{"slot", makeBundle({{"ok", true}})}}));
        copies.save(stored({{"slot", makeBundle({{"ok", "no"}})}}));
        // Installed only after both copies are saved, so that the faults strike the write made
        // during the load and not the preparation.
        FaultyDisk& faults = FaultyDisk::install();
        faults.full = full;
        faults.readOnly = readOnly;

        const auto device = make<LocalStorageDevice>("dev", LocalStorageDevice::AcceptsRoot{}, readable);
        int refused = DONE;
        device->onRefusedWriteBack = unowned([&refused](int code) { refused = code; });
        device->load();
        // A refused write does not fail the load: the container is served from memory, and the
        // refusal is heard only through onRefusedWriteBack.
        EXPECT_TRUE(device->isLoaded());
        EXPECT_TRUE(device->openContainer("slot")->getBool("ok")) << "taken from the other copy";
        EXPECT_EQ(refused, heard);
        EXPECT_EQ(device->takeDamage(), StoreDamage::LAST_SAVE_LOST);

        // Read afresh from the folder, since the device's own memory would show the readable slot
        // even where the write was refused.
        const std::optional<Value> current =
            StoreFile(folder.path, LocalStorageDevice::STORE_MODULE, "dev").load().data;
        ASSERT_TRUE(current);
        const BundlePtr root = decodeRoot((*current)["saves"]);
        ASSERT_TRUE(root);
        EXPECT_EQ(readable(*root, "slot"), heard == DONE) << "in the copy that the next opening reads";
    }
}

/// The parameter is the generation of the service's calls.
class OnlineDevices : public Devices, public testing::WithParamInterface<int> {
protected:
    // The device's name, the user's name and a suffix; for the user Bob the same device would use
    // devBob_saves.
    static constexpr const char* KEY = "devAda_saves";

    // A null service is allowed here; the refusal comes at load, with 301.
    std::shared_ptr<OnlineStorageDevice> makeDevice(std::shared_ptr<OnlineService> service) const {
        if (GetParam() == 1)
            return make<CloudStorageDevice>("dev", service);
        return make<CloudStorageDevice2>("dev", service);
    }

    /// A stored root that has one container, named `owner`; a stamp of 0 is none.
    static Value copy(const char* owner, double stamp) {
        // The container's name tells afterwards whose copy won.
        Bundle root{{owner, makeBundle()}};
        if (stamp > 0)
            root.putDouble(StorageDevice::KEY_SYNC_TIME, stamp);
        return *encodeRoot(root);
    }

    // Declared before the device, whose initialiser passes it on.
    std::shared_ptr<FakeOnlineService> online = std::make_shared<FakeOnlineService>();
    std::shared_ptr<OnlineStorageDevice> device = makeDevice(online);
};

INSTANTIATE_TEST_SUITE_P(Generation, OnlineDevices, testing::Values(1, 2));

TEST_P(OnlineDevices, LoadingBringsBothCopiesToTheNewer) {
    // The larger stamp wins: 1000 against 999 keeps the local copy. On a tie, 999 against 999, the
    // online copy wins. No stamp counts as older than any, so 1 beats none, and two copies without
    // stamps go to the online one.
    const struct {
        Value local, online;
        std::string_view state;
        bool keepsLocal;
    } cases[] = {
        {{}, {}, "inSync", true},
        {copy("same", 5), copy("same", 5), "inSync", true},
        {copy("mine", 5), {}, "pendingUpload", true},
        {{}, copy("theirs", 5), "cloudOnly", false},
        {copy("mine", 1000), copy("theirs", 999), "outOfSync", true},
        {copy("mine", 999), copy("theirs", 999), "outOfSync", false},
        {copy("mine", 1), copy("theirs", 0), "outOfSync", true},
        {copy("mine", 0), copy("theirs", 0), "outOfSync", false},
    };
    for (const auto& row : cases) {
        entries().set(KEY, row.local);
        online->userData[KEY] = row.online;
        // After 50 ms the comparison is made and its state can be seen, but only equal copies are
        // done; the others need part of the next 200 ms.
        EXPECT_EQ(run(*device, &StorageDevice::load, 50), row.state == "inSync" ? DONE : PENDING);
        EXPECT_EQ(device->state(), row.state);
        runtime.advance(200);
        EXPECT_EQ(outcome, DONE);
        EXPECT_EQ(device->state(), "inSync");
        EXPECT_EQ(entries()[KEY], row.keepsLocal ? row.local : row.online);
        EXPECT_EQ(online->userData[KEY], entries()[KEY]);
        EXPECT_EQ(device->containerExists("theirs"), !row.keepsLocal);
        // Without this the next row's load would be refused with 102.
        device->unload();
    }
    EXPECT_EQ(online->calls[0], std::string(GetParam() == 1 ? "retrieveUserData " : "retrieveStorage ") + KEY);
}

TEST_P(OnlineDevices, TheOwnerMayChooseBetweenTheCopies) {
    entries().set(KEY, copy("mine", 1));
    online->userData[KEY] = copy("theirs", 2);
    // The choice overrides the stamps: the local copy is older, 1 against 2, and still replaces
    // the online one.
    device->onOutOfSync = [](const BundlePtr& mine, const BundlePtr&) { return mine; };
    EXPECT_EQ(run(*device, &StorageDevice::load, 300), DONE);
    EXPECT_EQ(online->userData[KEY], copy("mine", 1));

    device->unload();
    online->userData[KEY] = copy("theirs", 2);
    // The owner must return one of the two bundles it was given. An equal clone is neither, and
    // the load throws.
    device->onOutOfSync = [](const BundlePtr& mine, const BundlePtr&) { return mine->clone(); };
    EXPECT_THROW(run(*device, &StorageDevice::load, 300), Error);
}

TEST_P(OnlineDevices, ARequestIsRetriedFiveTimes) {
    for (const Operation operation : {&StorageDevice::load, &StorageDevice::sync}) {
        // Six failures use up the first try and its five retries, giving 302; with five, the sixth
        // call succeeds. Either way six calls are made, and 500 ms is too short for them all.
        for (const int failures : {6, 5}) {
            online->calls.clear();
            online->failuresLeft = failures;
            EXPECT_EQ(run(*device, operation, 500), PENDING);
            runtime.advance(500);
            EXPECT_EQ(outcome, failures == 6 ? 302 : DONE);
            EXPECT_EQ(online->calls.size(), 6u);
        }
    }
}

TEST_P(OnlineDevices, AFailedUploadIsMadeUpForByTheNextLoad) {
    online->userData[KEY] = copy("theirs", 1);
    run(*device, &StorageDevice::load, 300);
    device->createContainer("fresh");
    // Enough to defeat the first try and every retry. The container must then have reached the
    // local copy, the only place from which the load after the unload can send it.
    online->failuresLeft = 6;
    EXPECT_EQ(run(*device, &StorageDevice::sync, 1000), 302);
    device->unload();
    EXPECT_EQ(run(*device, &StorageDevice::load, 300), DONE);
    EXPECT_TRUE(decodeRoot(online->userData[KEY])->contains("fresh"));
}

TEST_P(OnlineDevices, OneUsersRetryIsNeverSentAsAnothers) {
    run(*device, &StorageDevice::load, 300);
    online->failuresLeft = 1;
    // Stops after the first try has failed, with its retry still waiting when the user changes.
    run(*device, &StorageDevice::sync, 50);
    device->unload();
    online->user.username = "Bob";
    EXPECT_EQ(run(*device, &StorageDevice::load, 1000), DONE);
    // Bob has nothing in either copy, so his own load uploads nothing; an entry under his key
    // could only come from the retry left over from the other user.
    EXPECT_FALSE(online->userData.contains("devBob_saves"));
}

TEST_P(OnlineDevices, RefusalsGiveTheirCodes) {
    EXPECT_EQ(run(*makeDevice(nullptr), &StorageDevice::load), 301);
    online->loggedIn = false;
    EXPECT_EQ(run(*device, &StorageDevice::load), 303);
    // Neither refusal may reach the service.
    EXPECT_TRUE(online->calls.empty());

    online->loggedIn = true;
    online->userData[KEY] = Value::record({{"save", "noise"}});
    EXPECT_EQ(run(*device, &StorageDevice::load, 300), 203);

    online->userData.clear();
    // Left under way, as no time passes before the second load, which gets 103. The 300 ms then
    // let the first one finish, so the device is loaded for the syncs below.
    device->load();
    EXPECT_EQ(run(*device, &StorageDevice::load, 300), 103);
    device->allowSyncOverride = false;
    // The first sync is still under way when the second starts; with the override off, the second
    // is refused with 104.
    device->sync();
    EXPECT_EQ(run(*device, &StorageDevice::sync, 300), 104);
}

} // namespace
} // namespace ks::test
