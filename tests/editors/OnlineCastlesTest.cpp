/*
 * These tests cover saving, loading, sharing and copying castles with a fake online service in
 * place of the real one. The fixture logs in and places one block, so every test starts with a
 * castle of three entities. Dialogs are opened by calling OnlineCastles directly and then worked
 * with clicks. Results are read from the cloud storage, from what the service received, or from
 * the scene.
 */
#include "editors/castle/OnlineCastles.h"

#include "common/Global.h"
#include "editors/EditorJourney.h"
#include "engine/common/PackedBundle.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/display/BitmapData.h"
#include "platform/host/Host.h"
#include "support/FakeOnlineService.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using editors::OnlineCastles;

class SavedCastles : public EditorJourney {
protected:
    // The order matters: castle() needs a showing editor, and the service and storage must be in
    // place before the login reports back to OnlineCastles. The wait gives that answer time to
    // arrive.
    SavedCastles() {
        openEditor("editor");
        Global::vzi() = service;
        Global::cloudStorage() = make<engine::CloudStorageDevice2>("castles", service);
        service->showLogin({castle().online, &OnlineCastles::handleVZILogin});
        wait(100);
        pick("STRUCTURE", "wood_20x60");
        placeAt({300, -300});
    }

    static OnlineCastles& online() { return *castle().online; }

    // Takes a member function, so one helper opens any of the dialogs, and waits for it to be laid
    // out before the first click.
    static void show(void (OnlineCastles::*dialog)()) {
        (online().*dialog)();
        waitFrames();
    }

    static void saveAs(std::string_view name) {
        show(&OnlineCastles::showSave);
        fillIn("name_txt", name);
        click("=SAVE");
    }

    // Gives null for a name that isn't saved, which the tests use to check for absence.
    static engine::BundlePtr record(std::string_view name) {
        return Global::cloudStorage()->openContainer("global")->getBundle("editorSaves")->getBundle(name);
    }

    static size_t entitiesIn(const engine::Bundle& record) {
        return record.getBundle("data")->bundles("entities").size();
    }

    // Initialised before the constructor's body runs, which already hands it to the globals.
    std::shared_ptr<FakeOnlineService> service = std::make_shared<FakeOnlineService>();
};

TEST_F(SavedCastles, ASaveNeedsANameAndAsksBeforeItOverwrites) {
    saveAs("");
    EXPECT_TRUE(shows("Please enter a name"));
    saveAs("Keep");
    ASSERT_TRUE(record("Keep"));
    EXPECT_EQ(record("Keep")->getString("name"), "Keep");
    EXPECT_EQ(record("Keep")->getString("player"), "Ada");
    EXPECT_EQ(record("Keep")->getString("date"), Global::getDateFormatted());
    // The record can be read at once, but the service receives the data later, so this has to
    // wait.
    EXPECT_TRUE(waitUntil([&] { return !service->userData.empty(); }));

    placeAt({400, -300});
    show(&OnlineCastles::showSave);
    // No name is typed this time: the dialog still offers "Keep", which leads to the question
    // about overwriting.
    click("=SAVE");
    EXPECT_TRUE(shows("ARE YOU SURE?"));
    click("=NO");
    // Still three, although the scene already has four: NO left the old record alone. The save
    // dialog also stays open, so SAVE can be clicked again.
    EXPECT_EQ(entitiesIn(*record("Keep")), 3u);
    click("=SAVE");
    click("=YES");
    EXPECT_EQ(entitiesIn(*record("Keep")), 4u);
    EXPECT_FALSE(editor().dialogBox);
}

TEST_F(SavedCastles, EachNameKeepsItsOwnCastleUntilItIsDeleted) {
    saveAs("Small");
    placeAt({400, -300});
    saveAs("Large");
    EXPECT_EQ(record("Small")->getString("name"), "Small");

    show(&OnlineCastles::showLoad);
    // Nothing is selected in the list yet, so there is nothing to open.
    EXPECT_FALSE(isUsable("=OPEN"));
    click("=Large");
    click("=DELETE");
    click("=YES");
    EXPECT_FALSE(record("Large"));
    EXPECT_FALSE(shows("Large"));

    click("=Small");
    click("=OPEN");
    click("=YES");
    // The scene held two blocks before; "Small" was saved with one.
    EXPECT_EQ(placed("Block").size(), 1u);
}

TEST_F(SavedCastles, ACodeLoadsInBothFormatsAndADamagedOneChangesNothing) {
    for (const auto format : {OnlineCastles::CodeFormat::Json, OnlineCastles::CodeFormat::Bytes}) {
        // A separate name for each format, so the second round isn't stopped by the question about
        // overwriting.
        saveAs(format == OnlineCastles::CodeFormat::Json ? "Text" : "Bytes");
        online().copyCode(format);
        const std::string code = Host::current().clipboard();
        placeAt({400, -300});
        // Half a code must be refused before the scene is touched, so both blocks remain. The
        // whole code then brings back the single block, which is also where the next round starts.
        EXPECT_FALSE(online().loadCode(code.substr(0, code.size() / 2), format));
        EXPECT_EQ(placed("Block").size(), 2u);
        EXPECT_TRUE(online().loadCode(code, format));
        EXPECT_EQ(placed("Block").size(), 1u);
    }
}

TEST_F(SavedCastles, AShareIsSubmittedAndItsOutcomeShown) {
    const auto share = [] {
        show(&OnlineCastles::showShare);
        fillIn("name_txt", "Folly");
        click("=SHARE");
        wait(100);
    };
    // Only the first submission fails, so the same steps show the failure first and success the
    // second time.
    service->failuresLeft = 1;
    share();
    EXPECT_TRUE(shows("Failed to submit game share. Reason: offline"));
    click("=OK");

    share();
    EXPECT_TRUE(shows("SUCCESS!"));
    const engine::BundlePtr payload = engine::unpackBundle(service->shares.at(0).data);
    EXPECT_EQ(payload->getString("player"), "Ada");
    EXPECT_EQ(entitiesIn(*payload), 3u);
    // A pixel of 0 would mean that nothing was drawn there.
    EXPECT_NE(service->lastThumbnail->getPixel(60, 10), 0u) << "the sky";

    open("shares");
    ASSERT_TRUE(comesToShow("Folly"));
    // The pointer goes to the row first, and the play button is clicked from there.
    move("=Folly");
    click("play_btn");
    ASSERT_TRUE(reaches("game"));
    // The shared castle reaches the game with the same three entities that were submitted.
    EXPECT_EQ(entitiesIn(*runningShell().flow.shareBundle), 3u);
}

TEST_F(SavedCastles, AfterALogoutNothingIsSaved) {
    show(&OnlineCastles::showSave);
    fillIn("name_txt", "Keep");
    // The login state changes while the dialog is already open, so it is the check at the SAVE
    // click that has to refuse.
    online().handleVZILogin({{.success = true}, false});
    click("=SAVE");
    EXPECT_TRUE(shows("You must be logged in"));
    EXPECT_FALSE(record("Keep"));
}

} // namespace
} // namespace ks::test
