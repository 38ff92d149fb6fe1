/*
 * Measures the CPU time of adding many listeners to one channel, of loading a castle from pasted
 * text, and of pasting ten million characters into the editors' fields. The paste benchmarks start
 * a new Runtime in each iteration, drive the interface by clicks and waits until a text field is
 * ready, and then time a single driver call. The opening functions therefore have to end with the
 * right field ready to take the paste. The samples of a run are reduced to their median, which
 * reportAtMost holds against a limit.
 */
#include "engine/dynamics/Dispatcher.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <functional>

namespace ks::bench {
namespace {

// Turns a screen that fails to appear into an error, so that a benchmark stops there and doesn't
// time clicks on something that isn't open.
void await(const std::function<bool()>& condition) {
    if (!drive::waitUntil(condition, 30'000))
        throw Error("The editor did not come up.");
}

// The action runs once between two readings of the thread's CPU clock, so what a caller does
// before or after it stays out of the figure.
template <class Action>
double cpuMillisOf(Action action) {
    const double start = threadCpuMillis();
    action();
    return threadCpuMillis() - start;
}

struct Hearer : Object {
    void hear() {}
};

/// Every block of a castle listens to its kernel, so a channel may hold thousands.
void addingListeners(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<Hearer>> hearers;
    // The hearers are made once, ahead of the iterations. The vector has to keep them alive, since
    // addListener is handed a raw pointer to each.
    for (std::size_t i = 0; i < count; ++i)
        hearers.push_back(make<Hearer>());
    std::vector<double> micros;
    for (auto _ : state) {
        // A new publisher for each iteration, so that the channel starts empty and ends with
        // exactly count listeners.
        const auto publisher = make<engine::Dispatcher>();
        // Milliseconds for the batch become microseconds for one listener: 25 ms for 50,000 gives
        // 1000 * 25 / 50,000 = 0.5. If adding searched the whole channel, this figure would grow
        // with count, which the three sizes would show.
        micros.push_back(1000 * cpuMillisOf([&] {
                             for (const auto& hearer : hearers)
                                 publisher->addListener("e", {hearer.get(), &Hearer::hear});
                         }) /
                         static_cast<double>(count));
    }
    reportAtMost(fmt::format("adding one of {} listeners", count), percentile(micros, 0.5), 1, "us");
}
BENCHMARK(addingListeners)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Iterations(5);

/// Blocks piled on one spot, in a castle's text.
std::string pile(int blocks) {
    // Two entities come first, so each block can begin with a comma. A pile of 498 blocks makes
    // 500 entities in all.
    std::string entities = R"({"classname":"Environment","targetname":"grassland"},{"classname":"Player"})";
    for (int i = 0; i < blocks; ++i)
        entities += R"(,{"classname":"Block","targetname":"wood_20x180","properties":[)"
                    R"({"key":"x","type":"double","value":700},{"key":"y","type":"double","value":-700}]})";
    // Doubled braces stand for single ones in the format string. The entities' own braces go in as
    // an argument and aren't parsed.
    return fmt::format(R"({{"properties":[{{"key":"entities","type":"bundleArray","value":[{}]}}]}})", entities);
}

// Clicks the button named by box and then the text field, which bears the same name for import and
// export, so "=EXPORT" reaches the other box by the same steps. The wait comes first because the
// clicks need the editor to be up.
void openImport(std::string_view editor, const char* box = "=IMPORT") {
    drive::open(editor);
    await([] { return drive::shows("IMPORT"); });
    drive::click(box);
    drive::click("scene_txt");
}

void pastedCastle(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    const std::string text = pile(blocks);
    std::vector<double> millis;
    for (auto _ : state) {
        // The runtime lasts for one iteration, so a load starts from a newly opened editor and not
        // from one that already holds the last pile.
        const Runtime runtime;
        openImport("editor");
        drive::paste(text);
        // Only the click that loads is timed; the editor is open and the text pasted by then.
        millis.push_back(cpuMillisOf([] { drive::click("=LOAD AS NEW DIZERO"); }));
    }
    reportAtMost(fmt::format("importing a pile of {} blocks", blocks), percentile(millis, 0.5), 1000, "ms");
}
// The most that an import takes, and twice as many, which it refuses.
BENCHMARK(pastedCastle)->Arg(498)->Arg(1000)->Iterations(3);

/// A paste of ten megabytes, until the player is told that it was refused.
void longPaste(benchmark::State& state, std::string_view editor, const std::function<void()>& openImportField) {
    // Built once, since filling the string has no part in the refusal being timed.
    const std::string text(10'000'000, 'x');
    std::vector<double> millis;
    for (auto _ : state) {
        const Runtime runtime;
        // Runs before the clock starts, so the opener's waits and clicks don't count.
        openImportField();
        millis.push_back(cpuMillisOf([&] { drive::paste(text); }));
    }
    reportAtMost(fmt::format("refusing a long paste in {}", editor), percentile(millis, 0.5), 100, "ms");
}

// Reaches a game 2 module's import box by the builder button, the L key and the import button, in
// that order. The first button is awaited; the later steps rest on fixed waits.
void openClassicImport(std::string_view module) {
    drive::open(fmt::format("module {}", module));
    await([] { return drive::find("dizeroBuilder_btn") != nullptr; });
    drive::click("dizeroBuilder_btn");
    drive::wait(400);
    drive::key("L");
    drive::wait(400);
    drive::click("import_btn");
    drive::wait(400);
}

BENCHMARK_CAPTURE(longPaste, castle, "the castle editor", [] { openImport("editor"); })->Iterations(3);
BENCHMARK_CAPTURE(longPaste, map, "the map editor", [] { openImport("map_editor"); })->Iterations(3);
// Leaves the game 1 editor open with its help box dismissed, so that the next click can go to the
// editor's own buttons.
void openGame1Editor() {
    drive::open("module Keepsmash1");
    await([] { return drive::find("buildYourOwn_btn") != nullptr; });
    drive::click("buildYourOwn_btn");
    drive::wait(600);
    drive::click("help_mc.ok_btn");
    drive::wait(300);
}

// Opens the module first and then goes to its editor by state. It polls no condition and relies on
// fixed waits, then closes the box that comes up, as openGame1Editor does.
void openGame1ExpansionEditor() {
    drive::open("module Keepsmash1BZ");
    drive::wait(1000);
    drive::open("game1_state main_editor");
    drive::wait(600);
    drive::click("generic_mc.ok_btn");
    drive::wait(300);
}

/// A game 1 editor's pop-up, with the keyboard in its field.
void openPopUpField(void (*openEditor)(), const char* button, const char* field) {
    // The order matters: the field can be clicked only once the editor's button has brought up the
    // pop-up, which is what the wait is for.
    openEditor();
    drive::click(button);
    drive::wait(600);
    drive::click(field);
}

BENCHMARK_CAPTURE(longPaste, game1, "game 1", [] {
    openPopUpField(openGame1Editor, "editor_mc.load_btn", "load_mc.input_txt");
})->Iterations(3);
// No field is clicked here, unlike in the plain game 1 case: the paste follows straight after the
// wait for the pop-up.
BENCHMARK_CAPTURE(longPaste, game1_expansion, "game 1 expansion", [] {
    openGame1ExpansionEditor();
    drive::click("editor_mc.import_btn");
    drive::wait(600);
})->Iterations(3);
BENCHMARK_CAPTURE(longPaste, game2, "game 2", [] { openClassicImport("Keepsmash2"); })->Iterations(3);
BENCHMARK_CAPTURE(longPaste, game2_expansion, "game 2 expansion", [] {
    openClassicImport("Keepsmash2BZ");
})->Iterations(3);

// The fields that show a castle's code or take its name.
BENCHMARK_CAPTURE(longPaste, castle_export, "the castle editor's export box", [] {
    openImport("editor", "=EXPORT");
})->Iterations(3);
BENCHMARK_CAPTURE(longPaste, game1_export, "game 1's export field", [] {
    openPopUpField(openGame1Editor, "editor_mc.save_btn", "save_mc.input_txt");
})->Iterations(3);
BENCHMARK_CAPTURE(longPaste, game1_expansion_name, "game 1 expansion's name field", [] {
    openPopUpField(openGame1ExpansionEditor, "editor_mc.save_btn", "name_mc.input_txt");
})->Iterations(3);

/// The camera tool's zoom box, with all it shows selected, so that a paste cut to its length would replace it.
void openZoomBox(std::string_view editor) {
    drive::open(editor);
    await([] { return drive::shows("IMPORT"); });
    drive::click("camera_tool");
    drive::click("zoom_txt");
    drive::key("Ctrl+A");
}

BENCHMARK_CAPTURE(longPaste, castle_zoom, "the castle editor's zoom box", [] { openZoomBox("editor"); })->Iterations(3);
BENCHMARK_CAPTURE(longPaste, map_zoom, "the map editor's zoom box", [] { openZoomBox("map_editor"); })->Iterations(3);

} // namespace
} // namespace ks::bench
