/*
 * A path or a block of bytes becomes a function that yields the bytes, and `begin` hands it to a
 * timer of zero delay, so listeners added right after the call still hear the outcome. `finish`
 * then reads, builds the library and reports.
 */
#include "utils/LibraryLoader.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/library/Library.h"
#include "platform/library/Pack.h"

namespace ks::utils {

void LibraryLoader::load(const std::filesystem::path& path) {
    begin([path] { return readFile(programFolder() / path); });
}

void LibraryLoader::loadBytes(std::string bytes) {
    begin([bytes = std::move(bytes)] { return bytes; });
}

void LibraryLoader::unload() {
    Runtime::current().clearTimer(std::exchange(pending, {}));
    loaded.reset();
}

void LibraryLoader::begin(std::function<std::string()> read) {
    unload();
    pending = Runtime::current().setTimeout(0, {this, [this, read = std::move(read)] { finish(read); }});
}

bool LibraryLoader::hasLoader() const {
    return loaded || pending != TimerId{};
}

void LibraryLoader::finish(const std::function<std::string()>& read) {
    // The timer has fired, so its id is dropped before anything can fail: a listener to `IO_ERROR`
    // then finds `hasLoader` false.
    pending = {};
    std::size_t size = 0;
    try {
        std::string bytes = read();
        size = bytes.size();
        loaded = make<Library>(std::make_shared<const Pack>("of a loaded library", std::move(bytes)));
    } catch (const Error& error) {
        dispatchEvent(TextEvent(IO_ERROR, error.what()));
        return;
    }
    dispatchEvent(Progress(size));
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace ks::utils
