/*
 * Tests the parts a classic module stands on: its start, sleep and wake hooks, the save store and
 * the clip library. Events and loads go through a real runtime, and the save tests use a scratch
 * folder, so what is read back has been through the disk.
 */
#include "classic/module/Module.h"

#include "classic/module/Game1Context.h"
#include "classic/module/Game2Context.h"
#include "classic/module/ModuleEvents.h"
#include "debug/Debug.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/library/MovieClip.h"
#include "support/ScratchFolder.h"
#include "utils/Compressor.h"

#include <gtest/gtest.h>

namespace ks::test {
using namespace classic;

namespace {

// Writes down the lifecycle hooks in the order they arrive, so one string comparison checks both
// their order and their number.
class TracedModule : public Module {
public:
    explicit TracedModule(const ModuleEdition& edition) : Module(make<Game2Context>(edition)) {}

    std::string trace;

private:
    void onFirstShown() override { trace += "start "; }
    void onSleep() override { trace += "sleep "; }
    void onWake() override { trace += "wake "; }
};

// Opens the store under a fixed name. Both runs of a restart test must use the same one to find
// the same data.
utils::SaveUtil& openedStore(ModuleContext& context) {
    context.store().init("keepsmash-2");
    return context.store();
}

} // namespace

TEST(Module, StartsOnceAndHearsOnlyItsOwnEdition) {
    Runtime runtime;
    Stage& stage = Stage::current();
    const auto module = stage.addChild(make<TracedModule>(*ModuleEdition::find("Keepsmash2")));
    stage.dispatchEvent(Event("gotoSleepKPS2"));
    module->removeFromParent();
    // Meant for the other edition, so it must leave no trace. Putting the module back on the stage
    // must not add a second "start" either.
    stage.dispatchEvent(Event("wakeFromSleepKPS2BZ"));
    stage.addChild(module);
    stage.dispatchEvent(Event("wakeFromSleepKPS2"));
    EXPECT_EQ(module->trace, "start sleep wake ");

    std::string heard;
    stage.addEventListener(ModuleEvents::MEDAL_DATA, unowned([&](TextEvent& event) { heard += event.text; }));
    stage.addEventListener(KPS2.exitEvent, unowned([&] { heard += " exit"; }));
    Module::reportMedal("KPS2_castles", 12);
    module->requestExit();
    EXPECT_EQ(heard, "KPS2_castles,12 exit");
}

TEST(SaveUtil, ACodeSurvivesARestartInItsOwnEditionOnly) {
    const ScratchFolder saves;
    const std::string castle = "Château d'Œuf 🏰, with a moat and a drawbridge";
    {
        Runtime runtime({.saveFolder = saves.path});
        const auto context = make<Game2Context>(KPS2);
        openedStore(*context).setData("code", utils::Compressor::compress(castle).value());
        context->store().save();
        // Set after save(), so it must be gone in the next run: ending a runtime does not write
        // the store.
        context->store().setData("unsaved", 1);
    }
    // The first runtime has ended with its block, so this one has to read the saves from the
    // folder.
    Runtime runtime({.saveFolder = saves.path});
    const auto base = make<Game2Context>(KPS2);
    std::string code = openedStore(*base).getData("code").toText();
    // Line breaks inside a code must not matter when it is read. The second offset counts the two
    // characters that the first insertion added.
    EXPECT_EQ(utils::Compressor::uncompress(code.insert(9, "\r\n").insert(22, "\n ")), castle);
    EXPECT_FALSE(base->store().exists("unsaved"));
    EXPECT_FALSE(openedStore(*make<Game2Context>(KPS2BZ)).hasData());
}

TEST(SaveUtil, ValuesAreLiveAndFalseOnesCountAsAbsent) {
    Runtime runtime;
    utils::SaveUtil store("Module");
    // Data set before init() does not reach the opened store.
    store.setData("early", 1);
    store.init("progress");
    EXPECT_FALSE(store.hasData());
    store.setData("zero", 0);
    store.setDataFromObject(Value::record({{"castles", Value::list()}}));
    // getData() hands out the stored value itself, so pushing to the list or setting a key on the
    // record changes the store without another setData().
    store.getData("castles").push("keep");
    store.getData().set("won", true);
    // The key is stored, as the JSON below shows, but a value of 0 counts as absent here.
    EXPECT_FALSE(store.exists("zero"));
    EXPECT_EQ(store.getData().toJson(), R"({"zero":0,"castles":["keep"],"won":true})");
    store.clear();
    EXPECT_FALSE(store.hasData());
}

TEST(SaveUtil, ARefusedWriteLogsAWarning) {
    const ScratchFolder scratch;
    Runtime runtime({.saveFolder = scratch.path / "saves"});
    const auto context = make<Game2Context>(KPS2);
    openedStore(*context).setData("level", 3);
    std::filesystem::remove_all(runtime.saveFolder);
    // A plain file now has the folder's path, so nothing can be written beneath it. The folder has
    // to go first to free the path.
    writeFile(runtime.saveFolder, "a file where the folder should be");

    std::string logged;
    debug::Debug::setOutputCallback(unowned([&](const std::string& message) { logged += message; }));
    testing::internal::CaptureStderr();
    context->store().save();
    EXPECT_EQ(logged, "WARNING: The progress of Keepsmash2 could not be saved: the disk refused it. ");
    // Standard error outlasts the run and its console.
    const std::string standardError = testing::internal::GetCapturedStderr();
    // Other lines may come before it on standard error, so just the ending is compared.
    EXPECT_TRUE(standardError.ends_with("\nThe progress of Keepsmash2 could not be saved: the disk refused it.\n"))
        << standardError;
}

TEST(ClipLibrary, FindsOnlyTheEditionsOwnArt) {
    Runtime runtime;
    const auto base = make<Game1Context>(KPS1);
    EXPECT_EQ(base->clips().getMC("QVLogo")->symbol(), "QVLogo");
    EXPECT_EQ(base->clips().getMC("CursorXGraphic"), nullptr);
    EXPECT_THROW(make<Game1Context>(KPS1BZ)->clips().getMC("CursorXGraphic"), Error);
}

TEST(ClipLibrary, AFailedLoadLeavesRoomForTheNext) {
    Runtime runtime;
    const auto context = make<Game1Context>(KPS1BZ);
    game::ClipLibrary& clips = context->clips();
    std::string heard;
    clips.addEventListener(Event::COMPLETE, unowned([&] { heard += "complete "; }));
    clips.addEventListener(game::ClipLibrary::IO_ERROR, unowned([&] { heard += "error "; }));

    for (const char* garbage : {"", "no library at all"}) {
        clips.loadBytes(garbage);
        runtime.advance(1);
    }
    EXPECT_FALSE(clips.getClass("CursorXGraphic"));
    clips.load("data/wandrel.pack");
    // load() reports nothing until the clock moves, so the text still holds just the two errors.
    EXPECT_EQ(heard, "error error ");
    // A second load while the first is pending reports its own completion, and the first pack's
    // art is still found.
    clips.load("ignored.pack");
    runtime.advance(1);
    EXPECT_EQ(heard, "error error complete complete ");
    EXPECT_EQ(clips.get("CursorXGraphic")->symbol(), "CursorXGraphic");
    EXPECT_THROW(clips.get("Nothing"), Error);
    clips.unload();
    // After unload() a lookup gives null, whereas a loaded library throws for a name it lacks.
    EXPECT_EQ(clips.get("CursorXGraphic"), nullptr);
}

} // namespace ks::test
