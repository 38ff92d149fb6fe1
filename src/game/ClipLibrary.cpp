/*
 * Makes clips from two sources: `getMC` uses the library given at construction, `getClass` the one
 * loaded at run time, and `get` picks between them by edition.
 */
#include "game/ClipLibrary.h"

#include "platform/core/Error.h"
#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::game {

std::shared_ptr<MovieClip> ClipLibrary::getMC(std::string_view name) const {
    // An expansion skips the check, so a missing name goes on to `createClip` instead of giving
    // null.
    return isExpansion || library->hasSymbol(name) ? library->createClip(name) : nullptr;
}

std::shared_ptr<MovieClip> ClipLibrary::get(std::string_view name) const {
    if (!isExpansion)
        return getMC(name);
    try {
        const ClipClass create = getClass(name);
        return create ? create() : nullptr;
    } catch (const Error& error) {
        throw ArgumentError(fmt::format("Please verify if {} exists.\n{}", name, error.what()));
    }
}

ClipLibrary::ClipClass ClipLibrary::getClass(std::string_view name) const {
    if (!loadedLibrary() || name.empty())
        return {};
    if (!loadedLibrary()->hasSymbol(name))
        throw ArgumentError(fmt::format("The loaded library has no clip named {}.", name));
    // The function may outlive this call, so it holds the library and its own copy of the name.
    return [source = shared(loadedLibrary()), name = std::string(name)] { return source->createClip(name); };
}

void ClipLibrary::begin(std::function<std::string()> read) {
    // `read` is not called in this case.
    if (hasLoader())
        dispatchEvent(Event(Event::COMPLETE));
    else
        LibraryLoader::begin(std::move(read));
}

} // namespace ks::game
