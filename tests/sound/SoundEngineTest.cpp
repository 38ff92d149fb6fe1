/*
 * Checks the sound engine through the mixer's channels and volumes, so silent sounds are enough.
 * The fixture creates the engine and registers two sounds of 1000 ms, and the tests move time on
 * with runtime.advance(). That takes milliseconds, while fades and delays are given in seconds.
 */
#include "sound/SoundEngine.h"

#include "game/GameSettings.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace ks::test {
using sound::SoundEngine;

namespace {

class Sounds : public testing::Test {
protected:
    Sounds() {
        SoundEngine::create(200, 0.25);
        SoundEngine::setSoundAsset("Music", Sound::silence("Music", 1000));
        SoundEngine::setSoundAsset("Thud", Sound::silence("Thud", 1000));
    }

    static const auto& channels() { return Mixer::current().channels(); }

    // As a member it is built before the constructor's body runs, so the engine is created with a
    // runtime already in place.
    Runtime runtime;
};

} // namespace

TEST_F(Sounds, MusicFadesInToExactlyOneAndFadesOutToAStop) {
    SoundEngine::loop("Music", {.repeat = 2, .fadeTime = 0.5});
    const auto channel = channels().at(0);
    EXPECT_EQ(channel->volume(), 0);
    // Half of the 0.5 s fade, hence a volume of 0.5.
    runtime.advance(250);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    runtime.advance(5000);
    EXPECT_EQ(channel->volume(), 1);

    SoundEngine::fadeOut("Music", 0.5);
    runtime.advance(500);
    // At exactly 500 ms the sound still counts as playing; the stop comes with the next step of
    // time.
    EXPECT_TRUE(SoundEngine::isPlaying("Music"));
    runtime.advance(10);
    EXPECT_EQ(channel->volume(), 0);
    EXPECT_FALSE(SoundEngine::isPlaying("Music"));
}

TEST_F(Sounds, ANameStartsOnceATickAndStartsPlaySideBySide) {
    // Ticks are 200 ms long and do not run from the last start: at 199 the second start is
    // dropped, and at 200 a new one is already allowed.
    runtime.advance(199);
    SoundEngine::play("Thud");
    SoundEngine::play("Thud", {.fadeTime = 1});
    EXPECT_EQ(channels().size(), 1);
    runtime.advance(1);
    SoundEngine::play("Thud", {.volume = 0.5, .startVolume = 0.2});
    EXPECT_EQ(channels().at(1)->volume(), 0.2);
    SoundEngine::stop("Thud");
    EXPECT_TRUE(channels().empty());
}

TEST_F(Sounds, AWaitingStartIgnoresFadesButNotStop) {
    SoundEngine::play("Thud", {.volume = 0.5, .delay = 2});
    SoundEngine::play("Music", {.delay = 2});
    // Both sounds are still waiting, so this fade finds nothing to act on. Thud later starts at
    // its full 0.5, while Music, which was stopped, never does.
    SoundEngine::fadeOutAll(0);
    SoundEngine::stop("Music");
    runtime.advance(1990);
    EXPECT_TRUE(channels().empty());
    runtime.advance(100);
    ASSERT_EQ(channels().size(), 1);
    EXPECT_EQ(channels()[0]->volume(), 0.5);

    SoundEngine::fadeOut("Thud", 1, 2);
    runtime.advance(2500);
    EXPECT_TRUE(channels().empty()) << "a sound that ended during a fade's wait must not start again";
}

TEST_F(Sounds, WhileMutedOnlyStopAllActs) {
    SoundEngine::loop("Music");
    SoundEngine::mute();
    SoundEngine::play("Thud");
    SoundEngine::stop("Music");
    EXPECT_EQ(Mixer::current().volume(), 0);
    // The one channel is the looping Music: the muted play added none and the muted stop removed
    // none, even though isPlaying() answers false.
    EXPECT_EQ(channels().size(), 1);
    EXPECT_FALSE(SoundEngine::isPlaying("Music"));
    // Started past the engine, to show that stopAll() clears the whole mixer and not just the
    // engine's own sounds.
    Sound::silence("Foreign", 1000)->play();
    SoundEngine::stopAll();
    EXPECT_TRUE(channels().empty());
    SoundEngine::unMute();
    EXPECT_EQ(Mixer::current().volume(), 0.25);
}

TEST_F(Sounds, ComingBackFromTheBackgroundKeepsThePlayersMute) {
    game::GameSettings::toggleSound();
    SoundEngine::mute();
    // The player's toggle outlasts this pair, so the volume stays 0 until the toggle is switched
    // back.
    SoundEngine::unMute();
    EXPECT_EQ(Mixer::current().volume(), 0);
    game::GameSettings::toggleSound();
    EXPECT_EQ(Mixer::current().volume(), 1);
}

TEST_F(Sounds, NamesComeFromTheLibraryAndUnknownOnesAreSilent) {
    SoundEngine::play("LogoThud");
    SoundEngine::play("NoSuchSound");
    EXPECT_EQ(channels().size(), 1);
    EXPECT_EQ(SoundEngine::instance().missingSounds(), std::set<std::string>{"NoSuchSound"});
    // The fixture has already created the engine, and a second one is refused.
    EXPECT_THROW(SoundEngine::create(), Error);
}

} // namespace ks::test
