/*
 * Drives the castle editor of both editions through clicks, drags, keys and pastes, and judges the
 * result by the exported code, the store and the clipboard. The fixture launches an edition,
 * enters its editor and dismisses the welcome pop-up, after which its helpers import codes and
 * give names. Waits let fades and battle openings finish, so their lengths matter. The sharing
 * cases put a fake online service behind a VZI wrapper, which has to be connected before the
 * editor is entered. The final test uses that wrapper without the editor.
 */
#include "classic/game1/editor/Editor.h"
#include "../ModuleFixture.h"
#include "classic/game1/castle/DizeroCode.h"
#include "classic/game1/shell/VZI.h"
#include "platform/core/Error.h"
#include "platform/host/Host.h"
#include "support/FakeOnlineService.h"

namespace ks::classic::game1 {
namespace {

using namespace drive;

class Game1Editor : public ModuleFixture {
protected:
    // Launches afresh each time, so a second call within one test acts as a new run on the same
    // store.
    void enter(const Edition& edition) {
        launch(edition);
        if (edition.isExpansion)
            main().changeState(Main::EDITOR);
        else
            click("buildYourOwn_btn");
        wait(600);
        answer(edition.isExpansion ? "generic_mc.ok_btn" : "help_mc.ok_btn");
    }

    // The cast holds only while the editor is the last child of the main object, so call this just
    // in the editor's state.
    std::string code() const { return static_cast<Editor&>(*main().children().back()).exportStr(); }
    // A closed pop-up still exists but is parked above the stage at a negative y, so finding it is
    // not enough.
    static bool isOpen(const char* popUp) { return find(popUp)->y() > 0; }

    static void fill(const std::string& popUp, std::string_view text) {
        click(popUp + ".input_txt");
        // Selects what the field holds, so that the paste replaces it instead of adding to it.
        key("Ctrl+A");
        paste(text);
    }

    // The editions name their buttons differently, but both take the code in load_mc.
    void importCode(std::string_view text) const {
        const bool expansion = root->edition().isExpansion;
        click(expansion ? "editor_mc.import_btn" : "editor_mc.load_btn");
        fill("load_mc", text);
        answer(expansion ? "load_mc.import_btn" : "load_mc.ok_btn");
    }

    static void giveName(const char* button, std::string_view name) {
        click(button);
        fill("name_mc", name);
        answer("name_mc.ok_btn");
    }

    /// Gives the expansion a wrapper that will obtain the service a little later.
    void connect(const std::shared_ptr<test::FakeOnlineService>& service) const {
        // The service arrives after 5 ms, as a real one would arrive late. The timer is tied to
        // the wrapper that it calls.
        const auto obtain = [service](VZI& wrapper) {
            Runtime::current().setTimeout(5, {&wrapper, [&wrapper, service] { wrapper.provide(service); }});
        };
        static_cast<MainKPS1BZ&>(main()).connect(make<VZI>(VZI::Options{.obtain = obtain}));
        wait(100);
    }
};

TEST_F(Game1Editor, ACodeSurvivesImportTestAndExportAndABadOneChangesNothing) {
    const std::string castle = "2~w_w:400,364|c_k:450.5,380|";
    enter(BASE);
    importCode(castle);
    click("testEdit_mc");
    // Outlasts the battle's opening, so that the key press counts as a shot.
    wait(5300);
    key("Space");
    wait(2500);
    // The label and the count are two fields, read here as one string.
    EXPECT_EQ(textOf("label_txt") + textOf("shotsLeft_txt"), "SHOTS TAKEN1");
    click("testEdit_mc");
    wait(600);

    // The last is a pile of pieces on one spot, which would take the test battle seconds a frame.
    std::string pile = "2~";
    // Counting up to and including the limit makes one piece too many.
    for (size_t i = 0; i <= DizeroCode::MOST_IMPORTED_PIECES; ++i)
        pile += "w_w:400,364|";
    for (const std::string& bad : {std::string("9~"), pile}) {
        importCode(bad);
        EXPECT_TRUE(isOpen("load_mc"));
        EXPECT_TRUE(textOf("load_mc.input_txt").starts_with("BAD DIZERO DATA! \n"));
        answer("load_mc.cancel_btn");
    }
    click("editor_mc.save_btn");
    answer("save_mc.copy_btn");
    // The clipboard holds the first castle, so neither refused code replaced it.
    EXPECT_EQ(Host::current().clipboard(), castle);
}

// The stage shows the castle at 0.6 of its size, with its origin at y 230. A click at 300,410
// therefore gives 300 / 0.6 = 500 and (410 - 230) / 0.6 = 300.
TEST_F(Game1Editor, ClicksPlaceDragsMoveAndShiftRemoves) {
    enter(BASE);
    click({300, 410});
    click("f4");
    click({401, 350});
    // Neither this click nor the one at 600,300 after the change of tab places a piece, as the
    // code below shows.
    click({400, 520});
    click("tab2");
    click({600, 300});
    click("b0");
    EXPECT_EQ(code(), "1~w_w:500,300|f_s:668.35,200|");

    // Thirty pixels each way on the stage are 50 units in the castle, so 500,300 becomes 550,350.
    drag({300, 410}, {330, 440});
    click("tab1");
    click({600, 410});
    EXPECT_EQ(code(), "1~w_w:550,350|f_s:668.35,200|c_k:1000,300|");
    keyDown("Shift");
    click({401, 350});
    // Hits no piece. With Shift held it neither removes nor places one.
    click({500, 200});
    keyUp("Shift");
    EXPECT_EQ(code(), "1~w_w:550,350|c_k:1000,300|");
    // Clearing takes the pieces but keeps the number in front of the tilde.
    click("clear_btn");
    EXPECT_EQ(code(), "1~");
}

/// The expansion's pop-up, closed while it still fades in, shows whole before it fades out.
TEST_F(Game1Editor, APopUpClosedAsItAppearsFadesOutFromItsEditionsStart) {
    for (const auto& [edition, opener, closer, shown] :
         {std::tuple(&BONANZO, "editor_mc.clear_btn", "clear_mc.no_btn", true),
          std::tuple(&BASE, "editor_mc.load_btn", "load_mc.cancel_btn", false)}) {
        enter(*edition);
        click(opener);
        wait(100);
        // Taken before the close, so that the same object can be followed through its fade.
        const auto popUp = find(closer)->parent();
        EXPECT_LT(popUp->alpha(), 0.3);
        click(closer);
        wait(20);
        // At 20 ms after the click the expansion's pop-up has jumped to nearly full opacity, while
        // the base edition's fades on from the faint state it had reached.
        EXPECT_EQ(popUp->alpha() > 0.8, shown) << edition->clipPrefix;
        wait(250);
        EXPECT_LT(popUp->y(), 0);
    }
}

TEST_F(Game1Editor, TheExpansionsPiecesComeOutOfThePaletteAndGoBackIn) {
    enter(BONANZO);
    // By the scale used for clicks, a drop at y 480 would be about 417, but the piece comes to
    // rest at 364.
    drag("w1", {300, 480});
    click({420, 290});
    click("w2");
    EXPECT_EQ(code(), "Dizero 0~0~w_s:500,364|w_s:700,100|");
    // Dropping a piece back over the palette removes it.
    drag({420, 290}, {100, 290});
    importCode("A~B~1,3,5~0~w_w:1,2|");
    EXPECT_EQ(textOf("title_txt"), "BAD DIZERO DATA");
    // The notice is still up, so this click places nothing.
    click({250, 150});
    EXPECT_EQ(code(), "Dizero 0~0~w_s:500,364|");

    // A pile of pieces on one spot, which would take the test battle seconds a frame.
    answer("generic_mc.ok_btn");
    std::string pile = "Pile~0~";
    for (size_t i = 0; i <= DizeroCode::MOST_IMPORTED_PIECES; ++i)
        pile += "w_w:400,364|";
    importCode(pile);
    EXPECT_EQ(textOf("title_txt"), "BAD DIZERO DATA");
    EXPECT_EQ(code(), "Dizero 0~0~w_s:500,364|");
}

TEST_F(Game1Editor, SavedCastlesOutliveTheRunAndNoneIsOverwrittenUnasked) {
    enter(BONANZO);
    click({300, 290});
    giveName("editor_mc.save_btn", "A~B");
    // Lands while the save pop-up is open and adds no piece, as both stored castles show.
    click({400, 300});
    answer("save_mc.cancel_btn");
    giveName("editor_mc.save_btn", "Dizero 2");
    answer("save_mc.cancel_btn");

    // A second launch, so what is read next comes from the store and not from the last editor.
    enter(BONANZO);
    EXPECT_EQ(store().getData("castles").toJson(), R"(["AB~0~w_w:500,100|","Dizero 2~0~w_w:500,100|"])");
    // The name offered for a new castle steps past the "Dizero 2" that was just stored.
    EXPECT_EQ(code(), "Dizero 3~0~");
    click("editor_mc.load_btn");
    answer("save_mc.edit_btn");
    EXPECT_EQ(code(), "AB~0~w_w:500,100|");

    // Adds a piece at 600,100 to the castle opened from the store. Saving it under its own name
    // updates that entry, and the erasing below takes out the other one.
    click({360, 290});
    giveName("editor_mc.save_btn", "AB");
    click("=Dizero 2");
    click("erase_btn");
    EXPECT_EQ(store().getData("castles").toJson(), R"(["AB~0~w_w:500,100|w_w:600,100|"])");
}

TEST_F(Game1Editor, AFullNameFieldReplacesItsLastCharacter) {
    enter(BONANZO);
    click("editor_mc.save_btn");
    // The field holds 25 characters. The x still fits as the last one, and the y then replaces it.
    fill("name_mc", std::string(24, 'a'));
    type("x");
    type("y");
    EXPECT_EQ(textOf("name_mc.input_txt"), std::string(24, 'a') + "y");
}

TEST_F(Game1Editor, SharingIsUnavailableWithoutAService) {
    enter(BONANZO);
    giveName("share_btn", "Mine");
    wait(500);
    EXPECT_EQ(textOf("title_txt"), "SHARING UNAVAILABLE");
    EXPECT_TRUE(isOpen("generic_mc") && !isOpen("shareWait_mc"));
}

TEST_F(Game1Editor, WithAServiceALinkedCastleOpensAndSharingGivesALink) {
    const auto service = std::make_shared<test::FakeOnlineService>();
    // The share's own name wins over the name inside its data, and loses its tilde on the way.
    service->linkedShare = GameShare{.name = "Gi~ft", .data = "Old~3~w_w:500,364|"};
    launch(BONANZO);
    // Has to come before the change of state, since the linked castle is already in the editor
    // right after it. That is why this test does not use enter().
    connect(service);
    main().changeState(Main::EDITOR);
    EXPECT_EQ(code(), "Gift~3~w_w:500,364|");
    EXPECT_EQ(textOf("title_txt"), "WELCOME");
    wait(600);
    answer("generic_mc.ok_btn");

    giveName("share_btn", "Mine");
    wait(500);
    answer("share_mc.copy_btn");
    // Stops the test when nothing was shared, because the lines below index the first share.
    ASSERT_EQ(service->shares.size(), 1u);
    EXPECT_EQ(service->shares[0].data, "Mine~3~w_w:500,364|");
    EXPECT_EQ(Host::current().clipboard(), service->shares[0].url);
}

TEST_F(Game1Editor, AShareAnsweredAfterTheEditorIsLeftChangesNothing) {
    const auto service = std::make_shared<test::FakeOnlineService>();
    launch(BONANZO);
    connect(service);
    main().changeState(Main::EDITOR);
    wait(600);
    answer("generic_mc.ok_btn");
    // Long enough to leave the editor by its menu while the answer is still on its way.
    service->latency = 1000;
    giveName("share_btn", "Mine");
    ASSERT_TRUE(isOpen("shareWait_mc"));
    click("menuOpen_mc");
    wait(600);
    click("mainMenu_mc");
    ASSERT_EQ(main().state(), Main::MENU);
    wait(1500);
    // The share did reach the service, so the late answer really came and was ignored.
    EXPECT_EQ(service->shares.size(), 1u);
    EXPECT_EQ(main().state(), Main::MENU);
    EXPECT_TRUE(find("newGame_btn"));
    EXPECT_FALSE(find("share_mc"));
}

// The first wrapper's service throws on starting, which gives "error". The second has a working
// service but is not the first wrapper. Both must still answer their callers with "no" straight
// away, so that no caller waits for ever.
TEST(VZI, AnswersAtOnceWithFailureUnlessItIsTheFirstAndItsServiceStarted) {
    struct Broken : test::FakeOnlineService {
        void init(const std::string&, const std::string&, Answer<OnlineReply>, bool) override { throw Error("no"); }
    };
    Runtime runtime;
    std::string log;
    const auto wrap = [&](std::shared_ptr<OnlineService> service) {
        return Stage::current().addChild(make<VZI>(VZI::Options{
            .onError = unowned([&] { log += "error "; }), .obtain = [=](VZI& wrapper) { wrapper.provide(service); }}));
    };
    const auto first = wrap(std::make_shared<Broken>());
    const auto second = wrap(std::make_shared<test::FakeOnlineService>());
    for (const auto& wrapper : {first, second})
        wrapper->shareGameData("A", "A~0~",
                               unowned([&](const GameShareReply& reply) { log += reply.success ? "yes " : "no "; }));
    EXPECT_EQ(log, "error no no ");
    EXPECT_EQ(VZI::getInstance(), first);
    EXPECT_EQ(second->version(), "");
}

} // namespace
} // namespace ks::classic::game1
