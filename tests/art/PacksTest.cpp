/*
 * Loads each of five packs, makes a clip of every symbol name in it and steps that clip from frame
 * 1 to its last. A symbol passes if at least one of its frames holds a child.
 */
#include "platform/core/Runtime.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

TEST(Packs, EverySymbolOfEveryGameCanBeMadeAndSteppedThrough) {
    for (const char* file : {"data/wandrel.pack", "gamefiles/Keepsmash1.pack", "gamefiles/Keepsmash1BZ.pack",
                             "gamefiles/Keepsmash2.pack", "gamefiles/Keepsmash2BZ.pack"}) {
        // Declared before the library, so that the library is destroyed while its runtime still
        // exists.
        const Runtime runtime;
        const auto library = make<Library>(file);
        for (const std::string& symbol : library->symbolNames()) {
            const auto clip = library->createClip(symbol);
            bool hasContent = false;
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                // One filled frame is enough, so a clip may begin or end empty.
                hasContent = hasContent || clip->numChildren() > 0;
            }
            EXPECT_TRUE(hasContent) << symbol << " in " << file;
            clip->destroy();
        }
    }
}

} // namespace
} // namespace ks::test
