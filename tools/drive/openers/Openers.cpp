#include "openers/Openers.h"

#include "harness/Script.h"
#include "platform/core/Error.h"

#include <fmt/format.h>

namespace ks::drive {
namespace {

constexpr std::pair<std::string_view, void (*)(std::string_view)> OPENERS[] = {
    {"clip", openClip},
};

} // namespace

void open(std::string_view what) {
    const std::string_view kind = takeWord(what);
    for (const auto& [name, opener] : OPENERS)
        if (name == kind)
            return opener(what);
    throw ArgumentError(fmt::format("There is nothing to open by the name \"{}\".", kind));
}

} // namespace ks::drive
