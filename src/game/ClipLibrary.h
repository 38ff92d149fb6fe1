#pragma once

#include "utils/LibraryLoader.h"

#include <functional>
#include <memory>
#include <string_view>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::game {

/// Makes a classic edition's clips by name; owned by its context. Only that edition's own art is found, so a name
/// from a castle code can make nothing else.
class ClipLibrary : public utils::LibraryLoader {
public:
    /// Makes instances of one clip. Empty where there is none.
    using ClipClass = std::function<std::shared_ptr<MovieClip>()>;

    ClipLibrary(std::shared_ptr<Library> library, bool isExpansion)
        : library(std::move(library)), isExpansion(isExpansion) {}

    /// For a name that the edition lacks, an expansion throws an `Error` and a base edition gives null.
    std::shared_ptr<MovieClip> getMC(std::string_view name) const;
    /// In a base edition this is `getMC`; in an expansion, an instance of `getClass`.
    std::shared_ptr<MovieClip> get(std::string_view name) const;
    /// From the library loaded at run time, so empty without one. Throws an `Error` for a name that it lacks.
    ClipClass getClass(std::string_view name) const;

protected:
    /// While there is a loader, a further load only reports completion.
    void begin(std::function<std::string()> read) override;

private:
    std::shared_ptr<Library> library;
    bool isExpansion;
};

} // namespace ks::game
