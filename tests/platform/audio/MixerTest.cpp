/*
 * Checks the timing, looping, volume and mixing of sound channels. Some tests have no device, so
 * the runtime's clock alone moves the channels on; others listen through a loopback device and
 * read the samples it renders. Their sounds are WAV files built in memory, where the level of a
 * sample tells which part is playing. Playing a sound gives a channel that the mixer holds until
 * it completes or is stopped.
 */
#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/tween/Tweener.h"
#include "support/Loopback.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

constexpr int RATE = SoundDevice::LOOPBACK_RATE;

/// A mono WAV file that holds each level for `step`, so that what is heard tells where the sound is.
std::shared_ptr<Sound> staircase(std::vector<float> levels, Millis step) {
    std::vector<float> samples;
    for (const float level : levels)
        samples.insert(samples.end(), size_t(RATE * step / MILLIS_PER_SECOND), level);
    const auto size = uint32_t(samples.size() * sizeof(float));
    // Copies the integer's own bytes, which suits WAV only on a little-endian machine.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Pairs of 16-bit fields share a word, the first in the low half: format 3 (float) with 1
    // channel, then the rate, the bytes per second, and 4 bytes per frame with 32 bits per sample.
    const std::string floatMono = word(3 | 1 << 16) + word(RATE) + word(RATE * 4) + word(4 | 32 << 16);
    // The RIFF size leaves out the first 8 bytes of the file, so it is 36 bytes of header plus the
    // samples.
    return make<Sound>("staircase", "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + floatMono + "data" + word(size) +
                                        std::string(reinterpret_cast<const char*>(samples.data()), size));
}

class MixerTest : public testing::Test {
protected:
    // Declared before mixer, so that the runtime already exists when Mixer::current() is called.
    Runtime runtime;
    Mixer& mixer = Mixer::current();
};

TEST_F(MixerTest, ChannelsCompleteByTheClockWithoutADevice) {
    // The sound lasts 500. Two loops from 200 take 2 * 300 = 600, zero or negative loops play
    // once, and a negative start counts as 0. A start past the end completes after 1, even when
    // endless.
    const struct {
        Millis start;
        int loops;
        Millis lasts;
    } cases[] = {{0, 0, 500}, {0, 1, 500}, {0, 3, 1500}, {200, 2, 600}, {-5, -1, 500}, {900, Sound::ENDLESS, 1}};
    for (const auto [start, loops, lasts] : cases) {
        int completions = 0;
        Sound::silence("test", 500)->play(start, loops)->onComplete = unowned([&] { ++completions; });
        // Stops one short of the end, so that a completion that comes too early is caught as well.
        runtime.advance(lasts - 1);
        EXPECT_EQ(completions, 0) << start << " " << loops;
        runtime.advance(1);
        EXPECT_EQ(completions, 1) << start << " " << loops;
        EXPECT_TRUE(mixer.channels().empty());
    }
}

TEST_F(MixerTest, StoppingFreesChannelsAndGivesNoCompletion) {
    const auto sound = Sound::silence("test", 500);
    const auto endless = sound->play(100, Sound::ENDLESS);
    // Each loop from 100 to 500 takes 400, so 4050 is ten loops and 50 more, which puts the
    // position at 150.
    runtime.advance(4050);
    EXPECT_EQ(endless->position(), 150);
    // Plays until no channel is free. The endless one already holds a place, so the total is the
    // maximum.
    while (const auto channel = sound->play())
        channel->onComplete = unowned([] { FAIL(); });
    EXPECT_EQ(mixer.channels().size(), Mixer::MAX_CHANNELS);

    mixer.channels().back()->stop();
    EXPECT_TRUE(sound->play());
    mixer.stopAll();
    runtime.advance(1000);
    EXPECT_FALSE(endless->isPlaying());
    EXPECT_EQ(endless->position(), 150);
    EXPECT_TRUE(mixer.channels().empty());
}

TEST_F(MixerTest, LoopsRepeatFromTheirOffsetWithoutAGap) {
    Loopback ear;
    for (const Millis step : {100, 1500}) { // kept decoded, and streamed
        // Starts at the second level and plays twice, which gives 0.2, 0.3, 0.2, 0.3 and then
        // silence.
        staircase({0.1f, 0.2f, 0.3f}, step)->play(step, 2);
        const std::vector<float> heard = ear.listen(step * 5);
        const auto stepFrames = size_t(RATE * step / MILLIS_PER_SECOND);
        const float expected[] = {0.2f, 0.3f, 0.2f, 0.3f, 0};
        for (size_t index = 0; index < std::size(expected); ++index)
            EXPECT_NEAR(heard[index * stepFrames + stepFrames / 2], expected[index], 0.005) << step << " " << index;
        // The smallest sample from the middle of the first step to the middle of the fourth; a gap
        // of even one sample at the loop would pull it down.
        EXPECT_GT(*std::min_element(&heard[stepFrames / 2], &heard[stepFrames * 7 / 2]), 0.19);
    }
}

TEST_F(MixerTest, ChannelAndMixerVolumesMultiplyEvenAboveOne) {
    Loopback ear;
    const auto channel = staircase({0.1f}, 100)->play(0, Sound::ENDLESS);
    // What is heard is 0.1 times both volumes, so 3 and 0.25 give 0.075. A negative volume is
    // silent but is still reported as it was set.
    const struct {
        double channel, mixer, heard;
    } cases[] = {{1, 1, 0.1}, {3, 1, 0.3}, {0.5, 1, 0.05}, {3, 0.25, 0.075}, {-1, 1, 0}, {1, 0, 0}, {1, 1, 0.1}};
    for (const auto& volumes : cases) {
        channel->setVolume(volumes.channel);
        mixer.setVolume(volumes.mixer);
        EXPECT_NEAR(ear.listen(500).back(), volumes.heard, 0.003);
        EXPECT_EQ(channel->volume(), volumes.channel);
    }
    channel->stop();
    EXPECT_EQ(ear.listen(100).back(), 0);
}

TEST_F(MixerTest, ADelayedFadeIsHeardToFallEvenlyToSilence) {
    Loopback ear;
    const auto channel = staircase({0.4f}, 100)->play(0, Sound::ENDLESS);
    const TweenTrack volume{"volume", [&] { return channel->volume(); }, [&](double to) { channel->setVolume(to); }, 0};
    Tweener::main().animate(channel, 2, {volume}, {.delay = 0.5, .ease = Ease::linear});
    // The first half second is the delay and keeps 0.4. The fade then takes 2 seconds, so each
    // further half second lowers the level by 0.1.
    for (const double level : {0.4, 0.3, 0.2, 0.1, 0.0})
        EXPECT_NEAR(ear.listen(500).back(), level, 0.015);
    EXPECT_EQ(ear.listen(100).back(), 0);
}

TEST_F(MixerTest, ALoopResumesAfterTheGameHasStalled) {
    SoundDevice& device = mixer.openLoopback();
    staircase({0.1f}, 100)->play(0, Sound::ENDLESS);
    // Five seconds are rendered while the game's clock stands still, and the loop runs dry. Once
    // the clock moves on, it must be heard again.
    EXPECT_EQ(device.render(5 * RATE).back(), 0);
    runtime.advance(100);
    EXPECT_NEAR(device.render(RATE / 10).back(), 0.1, 0.003);
}

TEST_F(MixerTest, ManyLoudSoundsAtOnceDoNotClip) {
    Loopback ear;
    const auto loud = staircase({0.8f, -0.8f, 0.8f, -0.8f}, 10);
    // Fills every free channel. Their plain sum would go far beyond 1, yet the peak must stay
    // within it without the sound being turned down to almost nothing.
    while (loud->play(0, 10)) {
    }
    const float peak = ear.peakOver(500);
    EXPECT_GT(peak, 0.5);
    EXPECT_LE(peak, 1);
}

TEST_F(MixerTest, ADamagedSoundIsAnErrorThatNamesIt) {
    // One input is empty, and the other has the opening mark of an Ogg file with no valid content
    // after it.
    for (const std::string bytes : {"", "OggS and then nothing of the kind"}) {
        try {
            make<Sound>("Bomb1", bytes);
            ADD_FAILURE();
        } catch (const ParseError& error) {
            EXPECT_STREQ(error.what(), "The sound Bomb1 is damaged.");
        }
    }
}

} // namespace
} // namespace ks::test
