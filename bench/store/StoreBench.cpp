/*
 * Measures how long a store takes to open, and how much heap it holds on the way, when its current
 * copy is sound and when something odd stands in its place. The replaced `new` and `delete` keep a
 * running total of the program's heap and its peak. Each run builds a fresh save folder, opens the
 * store under a new runtime and checks the level it reads. The sound case has to run first,
 * because its memory peak is the budget for the others.
 */
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "support/Budget.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <functional>
#include <malloc.h>
#include <new>
#include <sys/stat.h>

namespace {

/// What this program has allocated and not yet freed, and the most of it since `startCounting`.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void counted(void* block) {
    // The size comes from the allocator, not from the request, so that what `delete` subtracts
    // equals what was added here.
    const std::size_t now = live += malloc_usable_size(block);
    // A failed exchange loads the current peak into `most`, so the loop ends once this total is
    // stored or another thread has stored one at least as high.
    for (std::size_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
    }
}

} // namespace

void* operator new(std::size_t size) {
    // `malloc(0)` may return null, which would look like a failure, so an empty request takes one
    // byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    counted(block);
    return block;
}

// Takes the block's size off `live` before freeing it, as the size can't be asked for afterwards.
void operator delete(void* block) noexcept {
    if (block)
        live -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace ks::bench {
namespace {

namespace fs = std::filesystem;

/// The size of the largest store that a whole campaign writes: Wandrel's slots.
constexpr std::size_t CAMPAIGN_STORE_BYTES = 2'500;
constexpr double ANSWER_BUDGET_MS = 1000;
constexpr std::uintmax_t TWO_GIB = std::uintmax_t{2} << 30;

/// A save folder whose store has a sound previous copy, and in its current copy's place whatever `replace` makes.
class Folder {
public:
    explicit Folder(const std::function<void(const fs::path&)>& replace) {
        // As the game's claim makes its save folder: a store's write never makes one.
        fs::create_directory(saves);
        {
            const Runtime writer(RuntimeOptions{.saveFolder = saves});
            // The second flush makes level 2 the current copy and leaves level 1 as the previous
            // one.
            for (const double level : {1.0, 2.0}) {
                Store::open("game", "progress")->data().set("campaign", std::string(CAMPAIGN_STORE_BYTES, 'A'));
                Store::open("game", "progress")->data().set("level", level);
                if (Store::open("game", "progress")->flush() != FlushResult::FLUSHED)
                    throw Error("The bench's store could not be written.");
            }
        }
        const fs::path file = StoreFile(saves, "game", "progress").path();
        // An empty function leaves both copies as written, which is the sound case.
        if (replace) {
            fs::remove(file);
            replace(file);
        }
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { fs::remove_all(root); }

    const fs::path root = made();
    const fs::path saves = root / "saves";

private:
    static fs::path made() {
        // `mkdtemp` writes the chosen name over the six X's in place, so `pattern` is the real
        // path afterwards.
        std::string pattern = fs::temp_directory_path() / "keepsmash-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw Error("Cannot make " + pattern);
        return pattern;
    }
};

struct Opening {
    double millis;
    double peakKilobytes;
};

/// How long opening the store takes, and the most memory that it holds on the way.
Opening open(const Folder& folder) {
    const Runtime runtime(RuntimeOptions{.saveFolder = folder.saves});
    const std::size_t before = live;
    // The peak restarts from what is live now, so earlier runs don't count: 10,240 bytes before
    // and a peak of 14,336 give 4 kB.
    peak = before;
    const auto start = std::chrono::steady_clock::now();
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    const Opening opening{taken.count(), static_cast<double>(peak - before) / 1024};
    // A missing level reads as 0 and throws, while the level of either written copy passes.
    if (store->data()["level"].intOr(0) != 1 && store->data()["level"].intOr(0) != 2)
        throw Error("The bench's store did not serve its previous copy.");
    return opening;
}

double soundStorePeakKilobytes = 0;

void soundStore(benchmark::State& state) {
    std::vector<double> millis, kilobytes;
    for (auto _ : state) {
        const Folder folder({});
        const Opening opening = open(folder);
        millis.push_back(opening.millis);
        kilobytes.push_back(opening.peakKilobytes);
    }
    soundStorePeakKilobytes = percentile(kilobytes, 1);
    reportAtMost("opening a sound store", percentile(millis, 0.5), ANSWER_BUDGET_MS, "ms");
    // Measured against itself, so it is met by definition and only shows the figure that the other
    // cases must keep to.
    reportAtMost("memory held opening a sound store", soundStorePeakKilobytes, soundStorePeakKilobytes, "kB");
}
BENCHMARK(soundStore)->Iterations(5);

/// The copy in the store's place is damaged, and the previous copy serves.
void strangeStore(benchmark::State& state, std::string_view what, const std::function<void(const fs::path&)>& make) {
    std::vector<double> millis, kilobytes;
    for (auto _ : state) {
        const Folder folder(make);
        const Opening opening = open(folder);
        millis.push_back(opening.millis);
        kilobytes.push_back(opening.peakKilobytes);
    }
    reportAtMost(fmt::format("opening a store with {} in its place", what), percentile(millis, 1), ANSWER_BUDGET_MS,
                 "ms");
    reportAtMost(fmt::format("memory held opening a store with {} in its place", what), percentile(kilobytes, 1),
                 soundStorePeakKilobytes, "kB");
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here.
BENCHMARK_CAPTURE(strangeStore, fifo, "a FIFO", [](const fs::path& file) {
    if (::mkfifo(file.c_str(), 0600) != 0)
        throw Error("Cannot make a FIFO");
})->Iterations(5);
// Reading this never reaches an end, so a reader that wants the whole file would not finish.
BENCHMARK_CAPTURE(strangeStore, zero, "a link to /dev/zero", [](const fs::path& file) {
    fs::create_symlink("/dev/zero", file);
})->Iterations(5);
BENCHMARK_CAPTURE(strangeStore, sparse, "a sparse file of 2 GiB", [](const fs::path& file) {
    writeFile(file, "");
    fs::resize_file(file, TWO_GIB);
})->Iterations(5);

} // namespace
} // namespace ks::bench
