/*
 * Pairs each input format of the game with a sample of it and a function that reads it, for a
 * fuzzer to drive. feed builds a runtime, hands the input to one reader and takes an Error as a
 * proper refusal; other exceptions escape and count as faults. Many readers go on to use or write
 * back what they read, so that damage which parsing let through still comes to light. Samples are
 * made by the game's own writers where it has them, and need a runtime too.
 */
#include "readers/Readers.h"

#include "classic/module/ModuleEdition.h"
#include "readers/ClassicEditors.h"

#include "classic/game1/Edition.h"
#include "classic/game1/castle/DizeroCode.h"
#include "classic/game2/enums/DizeroCode.h"
#include "common/Global.h"
#include "common/campaign/CsvTable.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapData.h"
#include "common/campaign/MapsData.h"
#include "common/saves/SlotFormat.h"
#include "editors/scene/SceneEditor.h"
#include "engine/assets/Assets.h"
#include "engine/common/BundleByteArraySerializer.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/common/BundleXMLSerializer.h"
#include "engine/environment/StoredRoot.h"
#include "games/Rehearsal.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"
#include "platform/library/Library.h"
#include "platform/store/StoreFile.h"
#include "shell/Main.h"

#include <unistd.h>

namespace ks::fuzz {
namespace {

using common::Global;
using engine::BundleByteArraySerializer;
using engine::BundleObjectSerializer;
using engine::BundlePtr;
using engine::BundleXMLSerializer;

constexpr const char* GAME2_CASTLE = R"({"n":"Fort","p":"","c":["bss,550,660,2,3,90","king,550,600,1,1,0"],)"
                                     R"("t":[10,20.5,30],"l":["tg","mg","bg","wc","id"],"r":["rw","rb"],"o":3})";

// Keeps the first line with its newline. That line alone has to define level 0, which sampleLevel
// asks for next.
std::string levelTable() {
    const std::string table = Library::main().text("Assets_CampaignLevelsCSV");
    return table.substr(0, table.find('\n') + 1);
}

// Also leaves the level in the global table, which sampleSlot and readSlot depend on.
BundlePtr sampleLevel() {
    Global::levels().addFromCSV(levelTable());
    return Global::levels().getLevelByID(0)->getCodeAsBundle();
}

// Marks a level and a tutorial as done, so that the slot has some progress to carry.
BundlePtr sampleSlot() {
    sampleLevel();
    Global::levels().getLevelByID(0)->setCompleted(true);
    Global::tutorialsPlayed().putBool("TutorialTrebuchet", true);
    const BundlePtr slot = engine::makeBundle();
    common::writeSlot(*slot);
    return slot;
}

std::string toBytes(const BundlePtr& bundle) {
    const std::vector<uint8_t> bytes = BundleByteArraySerializer::serialize(*bundle);
    return {bytes.begin(), bytes.end()};
}

BundlePtr fromBytes(std::string_view input) {
    return BundleByteArraySerializer::deserialize({reinterpret_cast<const uint8_t*>(input.data()), input.size()});
}

/// What was read in one form must be writable in all.
void rewrite(const BundlePtr& bundle) {
    // The results are dropped, as only a failure to write matters.
    BundleObjectSerializer::toJson(*bundle);
    BundleXMLSerializer::serialize(*bundle);
    toBytes(bundle);
}

template <class Action>
auto withStoreFile(Action action) {
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("keepsmash-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Runs on a throw as well, which is common with damaged input. The action's result is already
    // made by then, so it must not refer to files in the folder.
    const ScopeExit tidy([&] { std::filesystem::remove_all(folder); });
    return action(StoreFile(folder, "main", "store"));
}

std::string sampleStore() {
    return withStoreFile([](StoreFile file) {
        file.save(*engine::encodeRoot(*sampleSlot()));
        return readFile(file.path());
    });
}

void readStore(std::string_view input) {
    withStoreFile([input](StoreFile file) {
        // Written past the store's own save, so that load meets the raw input.
        writeFile(file.path(), input);
        return file.load();
    });
}

void readSlot(std::string_view input) {
    sampleLevel();
    common::readSlot(*fromBytes(input));
}

// One text goes to both tables, so if the levels refuse it by throwing, the maps do not see it.
// The totals then go over whatever rows were accepted.
void readTables(std::string_view input) {
    Global::levels().addFromCSV(input);
    Global::mapsData().addFromCSV(input);
    Global::levels().totalBlockCount("Block");
    Global::mapsData().totalObjectives();
}

void playLevel(std::string_view input) {
    // Kept as one expression, so that the parsed bundle lives until run returns.
    games::Rehearsal(*BundleObjectSerializer::fromJson(input)).run(3);
}

void readGame1Code(std::string_view input) {
    using namespace classic::game1;
    DizeroCode::renamed(input, DizeroCode::getDizeroName(input));
    // The length decides, so a given input takes the same path each time. The reader's own sample
    // has 33 characters and skips this step. Inputs of odd length reach the editor form even where
    // the table form would have thrown.
    if (input.size() % 2 == 0)
        DizeroCode::fromTableEntry(input);
    // Read as one edition and written as the other, which exercises the conversion between them.
    DizeroCode::fromEditorCode(input, BONANZO).toEditorCode(BASE);
}

void readGame2Code(std::string_view input) {
    classic::game2::DizeroCode code;
    // A false result is a quiet refusal, after which there is nothing worth writing back.
    if (code.isCodeCompressed(input) ? code.fromCompressedString(input) : code.fromString(input))
        code.toCompressedString();
}

editors::SceneEditor& openEditor(std::string_view screen) {
    drive::open(screen);
    editors::SceneEditor* shown = nullptr;
    const bool cameUp = drive::waitUntil([&shown] {
        // An editor counts as up only once it has a current tool. The pointer is overwritten for
        // each child, so it means something only when the loop returns true.
        for (const auto& child : drive::runningShell().children())
            if ((shown = dynamic_cast<editors::SceneEditor*>(child.get())) && !shown->curTool().empty())
                return true;
        return false;
    });
    if (!cameUp)
        throw std::logic_error("No editor came up.");
    return *shown;
}

std::string sampleMap() {
    drive::runningShell();
    // Row 0 is passed over, and the first cell of row 1 names the map. The shell is started
    // beforehand so that the global map data can be asked for it.
    const std::vector<common::CsvRecord> table = common::readCsv(engine::Assets::MapsCSV.text());
    std::string text = BundleObjectSerializer::toJson(*Global::mapsData().getMap(table.at(1)[0])->getCodeAsBundle());
    drive::runningShell().shutDown();
    return text;
}

/// What the editors' IMPORT does with a pasted text, and what the editor then does with the scene.
void importInto(std::string_view screen, std::string_view input) {
    editors::SceneEditor& editor = openEditor(screen);
    // Declared after the editor is open, so that a refusal below also shuts the shell down. The
    // editor reference must not be used after that.
    const ScopeExit quit([] { drive::runningShell().shutDown(); });
    if (!editor.tryRestore(*BundleObjectSerializer::fromJson(input)))
        throw Error("The editor refused the scene.");
    drive::waitFrames(3);
    // The restored scene must be writable again, and must survive a step back and forward. redo
    // comes straight after undo, so that it has a step to repeat.
    BundleObjectSerializer::toJson(*editor.snapshot());
    editor.undo();
    editor.redo();
    drive::waitFrames(1);
}

// The name is what --reader= is matched against, so renaming an entry changes the command line.
// The sample must be in the form that the read function beside it takes. The functions capture
// nothing and run only when called, by which time a runtime exists.
constexpr Reader READERS[] = {
    {"bundle_xml", [] { return BundleXMLSerializer::serialize(*sampleLevel()).toString(); },
     [](std::string_view input) { rewrite(BundleXMLSerializer::fromText(input)); }},
    {"bundle_json", [] { return BundleObjectSerializer::toJson(*sampleLevel()); },
     [](std::string_view input) { rewrite(BundleObjectSerializer::fromJson(input)); }},
    {"bundle_bytes", [] { return toBytes(sampleLevel()); }, [](std::string_view input) { rewrite(fromBytes(input)); }},
    {"store", sampleStore, readStore},
    {"stored_root", [] { return engine::encodeRoot(*sampleSlot())->toJson(); },
     [](std::string_view input) { engine::decodeRoot(Value::fromJson(input)); }},
    {"slot", [] { return toBytes(sampleSlot()); }, readSlot},
    {"tables", levelTable, readTables},
    {"level", [] { return BundleObjectSerializer::toJson(*sampleLevel()); }, playLevel},
    {"game1_code", [] { return std::string("Fort~4~w_w:400,364|c_k:450.5,380|"); }, readGame1Code},
    {"game2_code", [] { return std::string(GAME2_CASTLE); }, readGame2Code},
    {"castle_import", [] { return BundleObjectSerializer::toJson(*sampleLevel()); },
     [](std::string_view input) { importInto("editor", input); }},
    {"map_import", sampleMap, [](std::string_view input) { importInto("map_editor", input); }},
    {"game1_editor", [] { return game1EditorSample(classic::KPS1); },
     [](std::string_view input) { importIntoGame1Editor(classic::KPS1, input); }},
    {"game1_bz_editor", [] { return game1EditorSample(classic::KPS1BZ); },
     [](std::string_view input) { importIntoGame1Editor(classic::KPS1BZ, input); }},
    {"game2_builder", game2BuilderSample, [](std::string_view input) { importIntoGame2Builder(classic::KPS2, input); }},
    {"game2_bz_builder", game2BuilderSample,
     [](std::string_view input) { importIntoGame2Builder(classic::KPS2BZ, input); }},
};

} // namespace

std::span<const Reader> readers() {
    // The table is static, so a pointer to one of its entries stays valid for the whole run.
    return READERS;
}

void feed(const Reader& reader, std::string_view input) {
    // Built anew for each input and gone before the next one. It stands outside the try, so a
    // failure to start it is not mistaken for a refusal.
    const Runtime runtime;
    try {
        reader.read(input);
    } catch (const Error&) {
        // A refusal is a sound answer.
    }
}

} // namespace ks::fuzz
