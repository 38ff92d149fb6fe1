// usage: keepsmash-fuzz --reader=NAME CORPUS_FOLDER [libFuzzer's options]

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "readers/Readers.h"

#include <cstdlib>
#include <fmt/format.h>

namespace {

// Set once at start-up and read for each input after that.
const ks::fuzz::Reader* chosen = nullptr;

} // namespace

// Needs both the reader and the corpus argument, since the second is used below without another
// check.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const ks::fuzz::Reader& reader : ks::fuzz::readers())
        if (*argc > 2 && (*argv)[1] == fmt::format("--reader={}", reader.name))
            chosen = &reader;
    if (!chosen) {
        for (const ks::fuzz::Reader& reader : ks::fuzz::readers())
            fmt::print(stderr, "keepsmash-fuzz --reader={} CORPUS_FOLDER\n", reader.name);
        std::exit(2);
    }
    // A regular file here is a single input to run again, so no sample is written. Otherwise the
    // sample gives the fuzzer a well-formed start. It is made inside a runtime of its own, which
    // ends with this block.
    if (const std::filesystem::path corpus = (*argv)[2]; !std::filesystem::is_regular_file(corpus)) {
        const ks::Runtime runtime;
        std::filesystem::create_directories(corpus);
        ks::writeFile(corpus / "sample", chosen->sample());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    ks::fuzz::feed(*chosen, {bytes, size});
    return 0;
}
