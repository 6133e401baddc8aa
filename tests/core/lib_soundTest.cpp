// Tests of the sound manager: clip table, the table-on-screen rule, the looping suspense and the
// sound preference arithmetic.
#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "core/CoreHooks.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Services.h"
#include "tests/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The fixture logs in with this external id, and onPreferenceSet takes sound settings while it is
// set; the incomplete-settings test swaps in another id and expects the volume to stay put.
constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

// Every test starts with a fresh manager, table 1 on screen and two packaged sound sets, and
// observes playback through the manager's own queries while the fixture's runner moves time
// forward.
class LibSoundTest : public testcore::CoreFixture {
protected:
    LibSoundTest()
    {
        engine::AudioClips& clips = engine.services().audioClips();
        // The clips last 2 seconds: advancing 0.5 stays inside a clip, while advancing 2.5 runs
        // past its end, so only a looping sound can still be playing then.
        for (const char* name : {"Check", "Bet", "YourTurn", "silent", "suspense", "Mb_Bg", "FoldingCard"}) {
            clips.setClip(std::string("Audio/Default/") + name, 2.0);
        }
        // A second packaged set with only some of the clips.
        clips.setClip("Audio/Classic/Check", 1.0);
        clips.setClip("Audio/Classic/YourTurn", 1.5);
        // The hook reads the member at each call, so a test changes the table on screen by
        // assigning focused, and an empty optional means that no table is shown.
        CoreHooks::of(engine).focusedTable = [this] { return focused; };
        sound = root->createChild("Sound")->addComponent<lib_sound>();
        state->externalId = kNextPhaseAccount;
    }
    static engine::Json preference(const char* sounds)
    {
        // The argument must itself be valid JSON, since it is pasted in as the value of "sounds";
        // a plain string therefore needs its own quotes.
        return engine::Json::parse(std::string(R"({"sounds":)") + sounds + "}");
    }

    std::optional<int32_t> focused = 1;
    lib_sound* sound = nullptr;
};

TEST_F(LibSoundTest, SoundsSharingAClipShareOneSourceAndUnknownNumbersPlayNothing)
{
    // Equal source pointers mean that one playback position, volume and clip serve both numbers,
    // so acting on one sound acts on the other.
    EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_BET), sound->sourceOf(inc_mode::SOUND_BBLIND));
    EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_YOURTURN), sound->sourceOf(inc_mode::SOUND_USERTURN));
    EXPECT_NE(sound->sourceOf(inc_mode::SOUND_BET), sound->sourceOf(inc_mode::SOUND_CHECK));
    // Number 4 has no clip; "Slots-Win" is not packaged here.
    EXPECT_EQ(sound->sourceOf(4), nullptr);
    EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_SLOT_WIN), nullptr);
    // Playing a number without a source must simply return, and its length below reads as zero
    // rather than failing.
    sound->playSound(1, 4);
    sound->playSoundForLobby(inc_mode::SOUND_SLOT_WIN);
    EXPECT_EQ(sound->getSoundLength(inc_mode::SOUND_SLOT_WIN), 0.0);

    sound->playSound(1, inc_mode::SOUND_CALL);
    runner.advance(0.5);
    // Half a second into the call sound, the raise sound starts the same source again, so the
    // position read through the call number drops from 0.5 to 0 and the bet number reports playing
    // as well.
    sound->playSound(1, inc_mode::SOUND_RAISE);
    EXPECT_DOUBLE_EQ(sound->getSoundTime(inc_mode::SOUND_CALL), 0.0) << "the shared clip restarts";
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_BET));
}

TEST_F(LibSoundTest, OnlyTheTableOnScreenIsHeardExceptTheMysteryBountyBackground)
{
    // The first argument is the table asking for the sound; table 2 is not the focused table 1, so
    // its request leaves the source idle.
    sound->playSound(2, inc_mode::SOUND_CHECK);
    EXPECT_FALSE(sound->isSoundPlaying(inc_mode::SOUND_CHECK));
    sound->playSound(1, inc_mode::SOUND_CHECK);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_CHECK));

    // Table 3 is not on screen either, yet this one sound is exempt from the rule.
    sound->playSound(3, inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND));

    // Outside the table scene no table is on screen; the lobby's slot machine still plays.
    focused.reset();
    // Table 1 was heard a moment ago, but with no focused table even its request is refused; the
    // lobby call below takes no table number and so bypasses the check.
    sound->playSound(1, inc_mode::SOUND_FOLIDINGCARD);
    EXPECT_FALSE(sound->isSoundPlaying(inc_mode::SOUND_FOLIDINGCARD));
    sound->playSoundForLobby(inc_mode::SOUND_FOLIDINGCARD);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_FOLIDINGCARD));
}

TEST_F(LibSoundTest, TheSuspenseLoopsResumesAfterAPauseAndRestartsAfterAForcedStop)
{
    sound->playSound(1, inc_mode::SOUND_ALL_IN_SUSPENSE);
    EXPECT_TRUE(sound->isSoundLooping(inc_mode::SOUND_ALL_IN_SUSPENSE));
    // At 2.5 seconds a 2-second clip played once would have ended; the loop has wrapped and stands
    // near 0.5.
    runner.advance(2.5);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE)) << "it wraps around";
    sound->pauseSound(inc_mode::SOUND_ALL_IN_SUSPENSE);
    // The position is kept before time moves on, so the later comparison also proves that a paused
    // sound does not advance during the extra second.
    const double pausedAt = sound->getSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE);
    EXPECT_GT(pausedAt, 0.0);
    runner.advance(1.0);

    sound->playSound(1, inc_mode::SOUND_ALL_IN_SUSPENSE);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE));
    EXPECT_DOUBLE_EQ(sound->getSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE), pausedAt);

    // The forced stop has a sound number of its own but acts on the suspense source. Unlike a
    // pause it drops the position, so the next play begins at 0.
    sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP);
    EXPECT_FALSE(sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE));
    sound->playSound(1, inc_mode::SOUND_ALL_IN_SUSPENSE);
    EXPECT_DOUBLE_EQ(sound->getSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE), 0.0);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE));

    // Stopped and moved to a position, it starts from there.
    sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP);
    // The position is set while the sound is stopped, and playSound must keep it instead of
    // rewinding as it does for the shared bet clip.
    sound->setSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE, 1.25);
    sound->playSound(1, inc_mode::SOUND_ALL_IN_SUSPENSE);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE));
    EXPECT_DOUBLE_EQ(sound->getSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE), 1.25);
}

TEST_F(LibSoundTest, MutingKeepsTheSoundRunningAndTheKeyTableNamesClips)
{
    sound->playSound(1, inc_mode::SOUND_CHECK);
    // Muting must not pause or stop the source: half a second later it is still playing and its
    // position has moved.
    sound->muteSound(inc_mode::SOUND_CHECK);
    runner.advance(0.5);
    EXPECT_TRUE(sound->isSoundPlaying(inc_mode::SOUND_CHECK));
    EXPECT_GT(sound->getSoundTime(inc_mode::SOUND_CHECK), 0.0);

    EXPECT_EQ(sound->getAudioClipNameByKey("check"), "Check");
    EXPECT_EQ(sound->getAudioClipNameByKey("user-turn"), "YourTurn");
    EXPECT_EQ(sound->getAudioClipNameByKey("no-such-key"), std::nullopt);
}

TEST_F(LibSoundTest, APreferenceVolumeIsScaledByTheMasterVolume)
{
    const engine::Json document = preference(R"({"master-volume": 50,
        "sound-list-v2": {"check": {"target": "Default", "volume": 50}}})");
    // Both numbers are percentages and multiply: 50 / 100 * 50 / 100 gives 0.25 for the check
    // sound.
    sound->onPreferenceSet(document);
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.25F);
    // A sound without a preference key plays at master / 100, previews too.
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_SILENT), 0.5F);
    EXPECT_FLOAT_EQ(lib_sound::getVolumeByAudioSource(*sound->audioSourceForOneShot), 0.5F);

    // Volumes must be computed from the document, not from the current volume; scaling what is
    // already there would give 0.125 for the check sound on the second pass.
    sound->onPreferenceSet(document);
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.25F) << "applying twice equals applying once";
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_SILENT), 0.5F);
}

TEST_F(LibSoundTest, APreferenceChoosesTheSoundSetAndTheLaterOfTwoKeysSharingAClipDecides)
{
    // The keys begin-turn and user-turn both lead to the YourTurn clip and thus to one source. The
    // entry for user-turn comes second and wins, giving the Classic clip at 0.4 instead of the
    // Default one at 0.1.
    sound->onPreferenceSet(preference(R"({"master-volume": 100, "sound-list-v2": {
        "check": {"target": "Classic", "volume": 80},
        "begin-turn": {"target": "Default", "volume": 10},
        "user-turn": {"target": "Classic", "volume": 40},
        "fold": {"target": "Classic", "volume": 100}}})"));
    EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_CHECK)->clip()->resourcePath, "Audio/Classic/Check");
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.8F);
    EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_YOURTURN)->clip()->resourcePath, "Audio/Classic/YourTurn");
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_YOURTURN), 0.4F);
    // The Classic set has no fold clip: the sound is silent.
    EXPECT_FALSE(sound->sourceOf(inc_mode::SOUND_FOLIDINGCARD)->clip().has_value());
    // The source still exists without a clip, so playing it must be harmless and leave it not
    // playing.
    sound->playSound(1, inc_mode::SOUND_FOLIDINGCARD);
    EXPECT_FALSE(sound->isSoundPlaying(inc_mode::SOUND_FOLIDINGCARD));
}

TEST_F(LibSoundTest, ASoundSetNameThatIsNoPackagedFolderPlaysTheDefaultSet)
{
    // The target becomes part of a resource path, so it must name a packaged set exactly. Relative
    // steps are not resolved, even where they would lead to an existing set.
    for (const char* target : {"../Classic", "Classic/../Default", "/etc", "Missing", ""}) {
        SCOPED_TRACE(target);
        engine::Json document = preference(R"({"master-volume": 100, "sound-list-v2": {"check": {"volume": 70}}})");
        document["sounds"]["sound-list-v2"]["check"].set("target", target);
        sound->onPreferenceSet(document);
        EXPECT_EQ(sound->sourceOf(inc_mode::SOUND_CHECK)->clip()->resourcePath, "Audio/Default/Check");
        // Only the choice of set falls back; the entry's volume still applies, 70 / 100 at full
        // master volume.
        EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.7F);
    }
}

TEST_F(LibSoundTest, IncompleteSoundSettingsAndOtherAccountsChangeNothing)
{
    // A starting volume of 0.3 matches no result the documents below could produce, so any partly
    // applied setting would show.
    sound->setVolume(inc_mode::SOUND_CHECK, 0.3F);
    // Settings count only when they hold both the master volume and the sound list; the last case
    // is a string where an object is expected.
    for (const char* sounds : {R"({"master-volume": 10})", R"({"sound-list-v2": {}})", R"("none")"}) {
        SCOPED_TRACE(sounds);
        sound->onPreferenceSet(preference(sounds));
        EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.3F);
    }
    sound->onPreferenceSet(engine::Json::parse(R"({"general": {}})"));
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.3F);

    // This document has both required keys, unlike those above, so the account id alone is what
    // keeps it from being applied.
    state->externalId = "not-a-next-phase-account";
    sound->onPreferenceSet(preference(R"({"master-volume": 10, "sound-list-v2": {}})"));
    EXPECT_FLOAT_EQ(sound->getVolume(inc_mode::SOUND_CHECK), 0.3F);
}

TEST_F(LibSoundTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads)
{
    engine::Node* second = root->createChild("Sound2");
    second->addComponent<lib_sound>();
    // The check waits for one frame, by which time the second manager has removed its component;
    // its node stays, which is why it can still be queried.
    runner.frame();
    EXPECT_EQ(lib_sound::sound, sound);
    EXPECT_EQ(second->getComponent<lib_sound>(), nullptr);
    EXPECT_TRUE(root->survivesSceneLoad());
}

} // namespace
