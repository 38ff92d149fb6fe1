#pragma once

namespace ks::inline platform {
class Library;
}

namespace ks::classic::game2 {

/// The behaviour that some clips of the base edition have by themselves.
struct Game2ClipScripts {
    static void install(Library& library);
};

} // namespace ks::classic::game2
