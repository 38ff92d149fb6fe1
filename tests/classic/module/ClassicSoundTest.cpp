/*
 * Checks what looping, fading, muting and stopping a named sound do to the mixer's channels, for
 * both games and their editions. The tests call a sound engine, move the clock by hand and then
 * count channels or read a volume, so nothing depends on real time.
 */
#include "classic/module/Game1Context.h"
#include "classic/module/Game2Context.h"
#include "platform/audio/Mixer.h"
#include "platform/library/Library.h"

#include <gtest/gtest.h>

namespace ks::test {
using namespace classic;

namespace {

/// Every library has these.
constexpr const char* CHIME = "LogoChime";
constexpr const char* THUD = "LogoThud";

class ClassicSounds : public testing::Test {
protected:
    static const auto& channels() { return Mixer::current().channels(); }

    Runtime runtime;
};

} // namespace

TEST_F(ClassicSounds, OnlyGameOnesBaseEditionStopsAReplacedChannel) {
    const auto base = make<Game1Context>(KPS1);
    const auto expansion = make<Game1Context>(KPS1BZ);
    const auto sequel = make<Game2Context>(KPS2);
    const struct {
        // The contexts above own these engines, so they must outlive the table.
        sound::ClassicSoundEngine& engine;
        Millis tick;
        std::size_t playing;
    } cases[] = {{base->sound(), 500, 1}, {expansion->sound(), 500, 2}, {sequel->sound(), 200, 2}};
    for (const auto& [engine, tick, playing] : cases) {
        engine.loop(CHIME, 3);
        engine.loop(CHIME);
        // Two loops in the same instant share one channel, and the second call leaves the volume
        // at 3.
        ASSERT_EQ(channels().size(), 1);
        EXPECT_EQ(channels()[0]->volume(), 3);
        runtime.advance(tick);
        engine.loop(CHIME);
        // Once the clock has moved, a repeated loop opens a new channel. KPS1 drops the old one,
        // so 1 remains; the other two keep both.
        EXPECT_EQ(channels().size(), playing);
        engine.stop(CHIME);
        // Stopping by name reaches one channel. Where two were playing, the replaced one goes on
        // until stopAll().
        EXPECT_EQ(channels().size(), playing - 1);
        engine.stopAll();
        EXPECT_TRUE(channels().empty());
    }
}

TEST_F(ClassicSounds, StopAllReachesItsEditionsClipsAndNobodyElse) {
    const auto base = make<Game2Context>(KPS2);
    const auto expansion = make<Game2Context>(KPS2BZ);
    expansion->sound().loop(THUD);
    // Played straight from the library, past the engine, yet the engine's stopAll() must still end
    // it.
    base->library().sound(THUD)->play();
    base->sound().stopAll();
    EXPECT_EQ(channels().size(), 1);
    EXPECT_TRUE(expansion->sound().isPlaying(THUD));
}

TEST_F(ClassicSounds, GameOneFadesNeverStopAndSurviveTheirChannel) {
    const auto context = make<Game1Context>(KPS1);
    auto& engine = context->sound();
    engine.loopFadeTo(CHIME, 5);
    runtime.advance(500);
    engine.loop(CHIME);
    const auto channel = channels().at(0);
    engine.fadeTo(CHIME, 0.5, 0.8, 0.4, 1);
    runtime.advance(900);
    EXPECT_EQ(channel->volume(), 0.8);
    runtime.advance(700);
    EXPECT_EQ(channel->volume(), 0.4);
    engine.fadeOutAll(0.5);
    runtime.advance(600);
    EXPECT_EQ(channel->volume(), 0);
    // A fade to 0 leaves a silent channel running.
    EXPECT_TRUE(channel->isPlaying());
}

TEST_F(ClassicSounds, GameTwoFadesFollowTheNameToANewChannel) {
    const auto context = make<Game2Context>(KPS2);
    auto& engine = context->sound();
    engine.loopFadeIn(CHIME, 0.2, 0.5);
    engine.stopAll();
    EXPECT_FALSE(engine.isPlaying(CHIME));
    // The fade outlives stopAll(): after its 0.2 seconds a channel is there at the target volume.
    runtime.advance(201);
    EXPECT_EQ(channels().at(0)->volume(), 0.5);
    engine.loopFadeIn(CHIME, 0.2);
    runtime.advance(10);
    EXPECT_EQ(channels().size(), 1);

    engine.fadeOut(CHIME, 0.3);
    // The loop replaces the channel while the fade-out is running. The fade then ends the new
    // channel, as it goes by name, and the old one stays.
    engine.loop(CHIME);
    runtime.advance(301);
    EXPECT_FALSE(engine.isPlaying(CHIME));
    EXPECT_EQ(channels().size(), 1) << "the replaced channel plays on";
}

TEST_F(ClassicSounds, UnmutingSetsTheMixerToOne) {
    Mixer::current().setVolume(0.25);
    const auto context = make<Game1Context>(KPS1);
    context->sound().unMute();
    // Without a mute before it, unMute() leaves the mixer alone. After one, it sets 1 and does not
    // bring back 0.25.
    EXPECT_EQ(Mixer::current().volume(), 0.25);
    context->sound().mute();
    context->sound().play(THUD);
    EXPECT_TRUE(channels().empty());
    context->sound().unMute();
    EXPECT_EQ(Mixer::current().volume(), 1);
}

TEST_F(ClassicSounds, AnEngineThatUsesALoaderIsSilentUntilItHasLoaded) {
    const auto engine = make<sound::KPS1_SoundEngine>(make<Library>(), nullptr, sound::KPS1_SoundEngine::Options{});
    engine->load(KPS1.path);
    engine->play(THUD);
    EXPECT_TRUE(channels().empty());
    // Loading finishes when the clock next moves, even by one millisecond.
    runtime.advance(1);
    engine->play(THUD);
    EXPECT_EQ(channels().size(), 1);
}

} // namespace ks::test
