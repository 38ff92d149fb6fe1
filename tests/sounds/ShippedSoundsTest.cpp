/*
 * Plays the sounds of the three packs and measures what comes out, or looks at their samples
 * directly, to catch silent sounds, bad loop joints and clipping. Loopback reports the peak heard
 * over a stretch of milliseconds.
 */
#include "platform/library/Library.h"
#include "support/Loopback.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

constexpr const char* WANDREL = "data/wandrel.pack";
constexpr const char* GAME_1 = "gamefiles/Keepsmash1BZ.pack";
constexpr const char* GAME_2 = "gamefiles/Keepsmash2BZ.pack";

class ShippedSounds : public testing::Test {
protected:
    Runtime runtime;
};

TEST_F(ShippedSounds, EachIsHeardWithinItsFirstSecond) {
    Loopback ear;
    for (const char* pack : {WANDREL, GAME_1, GAME_2}) {
        const auto library = make<Library>(pack);
        // Without this an empty pack would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(library->soundNames().empty()) << pack;
        for (const std::string& name : library->soundNames()) {
            library->sound(name)->play();
            EXPECT_GT(ear.peakOver(1000), 0.01) << name;
            // The stop and the short listen keep the rest of one sound out of the next one's peak.
            Mixer::current().stopAll();
            ear.listen(20);
        }
    }
}

TEST_F(ShippedSounds, MusicLoopsAreLongAndJoinWithoutAClickOrAGap) {
    const std::pair<const char*, const char*> tunes[] = {
        {WANDREL, "MainMenuMusic"}, {WANDREL, "MapMusic"}, {WANDREL, "LevelWinLoopMusic"}, {GAME_1, "MainMusicSnd"},
        {GAME_2, "MainMenuSnd"},    {GAME_2, "MapSnd"},    {GAME_2, "BeatGameSnd"},
    };
    for (const auto& [pack, name] : tunes) {
        const auto sound = make<Library>(pack)->sound(name);
        EXPECT_GE(sound->length(), 45'000) << name;

        const std::span<const float> stereo = sound->samples();
        const auto start = stereo.first(2000), end = stereo.last(2000);
        // Left and right samples alternate, so the last but one value is the final left sample. It
        // is compared with the first left one, where a jump would be heard as a click.
        EXPECT_LT(std::abs(start.front() - end[end.size() - 2]), 0.02) << name;
        // Silence at either end would be heard as a gap each time the tune comes round.
        EXPECT_GT(std::ranges::max(end), 0.01) << name;
        EXPECT_GT(std::ranges::max(start), 0.01) << name;
    }
}

TEST_F(ShippedSounds, ACollapseAtFullVolumeDoesNotClip) {
    Loopback ear;
    Library& library = Library::main();
    float peak = 0;
    // Twelve sounds start together every 200 ms, so longer ones pile up over the ten waves.
    for (int wave = 0; wave < 10; ++wave) {
        for (const char* name : {"Bomb1", "Bomb2", "Bomb3", "StoneBreak1", "StoneBreak2", "WoodBreak1", "WoodBreak2",
                                 "IronBreak1", "GlassBreak1", "StoneImpact1", "DeathMan2", "DeathWoman4"})
            library.sound(name)->play();
        peak = std::max(peak, ear.peakOver(200));
    }
    // The lower bound proves that the mix was loud enough for the limit below to mean something.
    EXPECT_GT(peak, 0.7);
    EXPECT_LE(peak, 1.0001);
}

} // namespace
} // namespace ks::test
