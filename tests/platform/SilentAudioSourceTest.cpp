// Tests of the silent audio source's playback state under the frame advance, and the clip manifest.
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SilentAudioSource.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks a sound source that produces no audio but keeps the playback state of a real one, moved
// on only by explicit advance calls. A clip supplies the length against which the position is
// stopped, wrapped or clamped, and most tests share this two-second one. The mixer passes one
// advance on to the sources it made, and the manifest reader fills the clip table from text lines
// of a path and a length.
const AudioClip kTwoSeconds{"Audio/Default/suspense", "suspense", 2.0};

TEST(SilentAudioSourceTest, ANonLoopingClipStopsAndRewindsAtItsEnd)
{
    SilentAudioSource source;
    source.setClip(kTwoSeconds);
    source.play();
    source.advance(1.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 1.5);
    // 1.5 + 0.5 lands exactly on the clip's length, and that already counts as the end.
    source.advance(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
}

TEST(SilentAudioSourceTest, ALoopingClipWrapsAround)
{
    SilentAudioSource source;
    source.setClip(kTwoSeconds);
    source.setLoop(true);
    source.play();
    // 2.5 seconds wrap once and leave 0.5. The later 5.5 bring that to 6.0, three whole lengths,
    // so the position is 0.0 and the loop goes on.
    source.advance(2.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    source.advance(5.5);
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    EXPECT_TRUE(source.isPlaying());
}

TEST(SilentAudioSourceTest, PauseKeepsThePositionAndPlayRestartsFromTheBeginning)
{
    SilentAudioSource source;
    source.setClip(kTwoSeconds);
    source.play();
    source.advance(0.75);
    source.pause();
    // Time passed while paused is ignored, however much of it there is.
    source.advance(10.0);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.75);

    source.unpause();
    source.advance(0.25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 1.0);

    // Unlike unpause, play starts over from zero even when the clip is already running.
    source.play();
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    source.stop();
    // Pausing a stopped source has no effect, so a later unpause has nothing to resume.
    source.pause();
    EXPECT_FALSE(source.isPaused());
}

TEST(SilentAudioSourceTest, MutedSourcesKeepPlayingAndSettingsAreClamped)
{
    SilentAudioSource source;
    source.setClip(kTwoSeconds);
    source.setMute(true);
    source.play();
    source.advance(1.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 1.0);

    // The position is held between zero and the clip's length: 9.0 becomes 2.0 and -1.0 becomes
    // 0.0. The volume is held between 0 and 1 in the same way.
    source.setTime(9.0);
    EXPECT_DOUBLE_EQ(source.time(), 2.0);
    source.setTime(-1.0);
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.setVolume(-0.5f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST(SilentAudioSourceTest, ClipsWithoutLengthOrNoClipNeverPlay)
{
    log::LogCapture capture;
    SilentAudioSource source;
    source.play();
    EXPECT_FALSE(source.isPlaying());

    const AudioClips clips;
    // An unknown path still yields a clip, but with length zero and a logged warning, and play
    // then refuses it.
    source.setClip(clips.clip("Audio/Default/Unknown"));
    EXPECT_TRUE(capture.contains(log::Level::Warn, "unknown"));
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.length(), 0.0);

    source.setClip(kTwoSeconds);
    source.play();
    // Taking the clip away in mid-play stops the source.
    source.setClip(std::nullopt);
    EXPECT_FALSE(source.isPlaying());
}

TEST(SilentAudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn)
{
    SilentAudioSource source;
    source.setClip(kTwoSeconds);
    source.play();
    source.playOneShot(AudioClip{"Audio/Default/Check", "Check", 0.5}, 0.8f);
    // The half-second shot is still active at 0.4 and ends at 0.4 + 0.1, while the main clip is
    // only a quarter through.
    source.advance(0.4);
    EXPECT_EQ(source.activeOneShots().size(), 1u);
    source.advance(0.1);
    EXPECT_TRUE(source.activeOneShots().empty());
    // The list of started shots is a history: it keeps the entry, with its volume, after the shot
    // has ended.
    ASSERT_EQ(source.startedOneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source.startedOneShots()[0].volumeScale, 0.8f);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioMixerTest, AdvancesEveryLiveSourceAndForgetsReleasedOnes)
{
    AudioMixer mixer;
    auto kept = mixer.createSource();
    auto released = mixer.createSource();
    kept->setClip(kTwoSeconds);
    kept->play();
    // The caller owns the source. Dropping the handle is enough for the mixer to leave it out of
    // the count.
    released.reset();
    mixer.advance(0.5);
    EXPECT_DOUBLE_EQ(kept->time(), 0.5);
    EXPECT_EQ(mixer.liveSourceCount(), 1u);
}

TEST(AudioClipsTest, ManifestListsClipsByFolderAndSkipsMalformedLines)
{
    AudioClips clips;
    log::LogCapture capture;
    const int read = clips.loadManifest(
        "# clip lengths\n"
        "Audio/Default/Check 0.42\n"
        "Audio/Default/Bet\t1.5\r\n"
        "\n"
        "Audio/Default/Broken seconds\n"
        "Audio/Default/Negative -1\n"
        "Audio/Classic/Check 0.3\n"
        "Audio/Default/Nested/Deep 1\n");
    EXPECT_EQ(read, 4);
    EXPECT_TRUE(capture.contains(log::Level::Warn, "line 5"));
    EXPECT_TRUE(capture.contains(log::Level::Warn, "line 6"));

    const auto defaults = clips.clipsIn("Audio/Default");
    // Only clips directly in the folder are listed, so Nested/Deep is missing. They come sorted by
    // name, which puts Bet before Check although the manifest has them the other way round.
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[0].name, "Bet");
    // Bet's line uses a tab and ends in a carriage return; neither may spoil the name or the
    // number.
    EXPECT_DOUBLE_EQ(defaults[0].length, 1.5);
    EXPECT_EQ(defaults[1].resourcePath, "Audio/Default/Check");
    EXPECT_EQ(clips.find("Audio/Classic/Check")->length, 0.3);
    EXPECT_FALSE(clips.find("Audio/Classic/Bet"));
}

} // namespace
} // namespace engine
