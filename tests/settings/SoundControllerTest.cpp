// The sound page: the change list, Apply to all, Cancel, the save of a copy with the reload, the
// preview's volume, and changes tracked by each row's own key.
#include "tests/settings/SettingsFixture.h"

#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/SilentAudioSource.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "settings/SoundController.h"
#include "settings/SoundPrefabController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// Drives the page through its real controls, with rows addressed by sound key. A control's change
// is tracked as "key:control", and Apply is on while such changes are pending.
class SoundControllerTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Set before show() opens the window, so no reopening is needed for the account to take
        // effect.
        state->externalId = kNextPhaseAccount;
    }
    // The page takes its stored values when it is shown, so a test that needs other themes,
    // volumes or labels writes them into the state before calling this.
    void show()
    {
        open();
        settings()->OnClickPlayingExperienceSetting();
        settings()->OnClickSoundsSetting();
        runner.frames(1);
    }
    SoundController* page() const { return at(layout::kSoundsSetting)->getComponent<SoundController>(); }
    // Gives null for a key without a row, such as "user-turn". The theme and volume helpers use
    // the result unchecked and need a key that has one.
    SoundPrefabController* row(const char* key) const { return page()->row(key); }
    // The index follows the dropdown's order: 0 is "Default", 1 is "Outer Space" and 2 is "Western
    // Cowboy".
    void theme(const char* key, int index) { row(key)->dropdown()->setValue(index); }
    void volume(const char* key, float value) { row(key)->slider()->setValue(value); }
    engine::Json sounds(const engine::Json& document) const { return document["sounds"]["sound-list-v2"]; }
    // The back-end answers the reload after a save with the document that was sent.
    void answerReloadWithWhatWasSent()
    {
        // Call this after the save has been sent and before settle(), so the answer is in place
        // for the reload. With nothing sent, back() would have no element to return.
        ASSERT_FALSE(sentPreferences().empty());
        backEnd.answer("GET", "/frontend/preference", engine::FakeHttpClient::Answer::ok(sentPreferences().back().dump()));
    }
    bool isApplyOn() const { return at(inPanel(layout::kSoundsSetting, layout::kApplyButton))->getComponent<engine::Button>()->interactable(); }
};

TEST_F(SoundControllerTest, TheSixteenRowsShowTheStoredThemesAndVolumes)
{
    state->preference["sounds"]["sound-list-v2"]["chip-gather"].set("target", "Western Cowboy");
    state->preference["sounds"]["sound-list-v2"]["fold"].set("volume", 30);
    show();
    // Fatal, because the next check indexes the eighth row.
    ASSERT_EQ(page()->rows().size(), 16U);
    EXPECT_EQ(page()->rows()[7]->audioClipName, "chip-gather");
    EXPECT_EQ(row("chip-gather")->dropdown()->selectedText(), "Western Cowboy");
    EXPECT_EQ(row("fold")->slider()->value(), 30);
    EXPECT_EQ(textOf("SoundsSetting/Body/Contents/Rows/chip-gather/Label"), "Chips to the winner");
    EXPECT_EQ(page()->masterVolume(), 100);
    EXPECT_FALSE(isApplyOn());
    // The stored list has a "user-turn" entry, but the page makes no row for it.
    EXPECT_EQ(row("user-turn"), nullptr);
}

TEST_F(SoundControllerTest, ChangingAControlAndChangingItBackLeavesNothingToApply)
{
    show();
    theme("check", 1);
    EXPECT_EQ(page()->changedValues, std::vector<std::string>{"check:dropdown"});
    EXPECT_TRUE(isApplyOn());
    // Returning to the stored value takes the entry out again. The volumes below do the same: 60
    // and 40 are changes, 100 is the stored value.
    theme("check", 0);
    volume("fold", 60);
    volume("fold", 100);
    page()->masterVolumeSlider()->setValue(40);
    EXPECT_TRUE(isApplyOn());
    page()->masterVolumeSlider()->setValue(100);
    EXPECT_TRUE(page()->changedValues.empty());
    EXPECT_FALSE(isApplyOn());
}

TEST_F(SoundControllerTest, OnlyTheMasterVolumeChangedSavesOnlyTheMasterVolume)
{
    show();
    page()->masterVolumeSlider()->setValue(55);
    ASSERT_TRUE(press(inPanel(layout::kSoundsSetting, layout::kApplyButton)));
    ASSERT_EQ(sentPreferences().size(), 1U);
    const engine::Json sent = sentPreferences()[0];
    // The dump shows the type as well as the value: a string would appear in quotes and a fraction
    // with its decimals.
    EXPECT_EQ(sent["sounds"]["master-volume"].dump(), "55");
    // Comparing the whole list catches a theme or volume rewritten by a save that should touch
    // just the master volume.
    EXPECT_EQ(sounds(sent).dump(), sounds(state->preference).dump());
}

TEST_F(SoundControllerTest, ApplyToAllTracksEveryRowThatChangesAndTheSaveWritesTheirThemes)
{
    // This row already has the theme applied to the others below, so 15 of the 16 rows change and
    // it must not be tracked.
    state->preference["sounds"]["sound-list-v2"]["bomb-pot"].set("target", "Outer Space");
    show();
    page()->changeAllSoundsToDropdown()->setValue(1);
    ASSERT_TRUE(press("SoundsSetting/Body/Contents/ChangeAll/ApplyToAllButton"));
    EXPECT_EQ(page()->changedValues.size(), 15U);
    page()->OnApplyBtnClicked();
    // The reload is scripted with the sent document, so the page's new baseline is what was saved.
    answerReloadWithWhatWasSent();
    settle();
    const engine::Json sent = sentPreferences()[0];
    for (std::string_view entry : SoundController::SOUNDS) {
        EXPECT_EQ(sounds(sent)[SoundController::keyOf(entry)]["target"].asString(), "Outer Space") << entry;
    }
    // "user-turn" has no row and goes along unchanged.
    EXPECT_EQ(sounds(sent)["user-turn"]["target"].asString(), "Default");
    // The reloaded document is the shared one; the rows keep their controls as the stored values.
    EXPECT_EQ(sounds(state->preference)["check"]["target"].asString(), "Outer Space");
    EXPECT_TRUE(page()->changedValues.empty());
    EXPECT_FALSE(isApplyOn());
    // "Default" was the stored theme before the save. It counts as a change now, which shows that
    // the comparison moved to the reloaded values.
    theme("check", 0);
    EXPECT_EQ(page()->changedValues, std::vector<std::string>{"check:dropdown"});
}

TEST_F(SoundControllerTest, CancelPutsEveryControlBack)
{
    show();
    // One change of each kind, a theme, a row's volume and the master volume, so that Cancel has
    // to restore all three.
    theme("fold", 2);
    volume("check", 10);
    page()->masterVolumeSlider()->setValue(20);
    ASSERT_TRUE(press(inPanel(layout::kSoundsSetting, layout::kCancelButton)));
    EXPECT_EQ(row("fold")->dropdown()->selectedText(), "Default");
    EXPECT_EQ(row("check")->slider()->value(), 100);
    EXPECT_EQ(page()->masterVolume(), 100);
    EXPECT_TRUE(page()->changedValues.empty());
    EXPECT_FALSE(isApplyOn());
}

TEST_F(SoundControllerTest, EachChangeIsWrittenByItsOwnRowWhateverTheLabelsContain)
{
    // One label contains the other.
    state->langDesktopWebsiteView1["table-options_new"].set("check", "Chip");
    // With the labels "Chip" and "Chip sound", matching changes by label text could take one row
    // for the other; the keys "check" and "chips" stay distinct.
    state->langDesktopWebsiteView1["table-options_new"].set("chips", "Chip sound");
    show();
    theme("chips", 2);
    volume("check", 25);
    ASSERT_TRUE(press(inPanel(layout::kSoundsSetting, layout::kApplyButton)));
    const engine::Json sent = sentPreferences()[0];
    EXPECT_EQ(sounds(sent)["chips"]["target"].asString(), "Western Cowboy");
    // The halves left alone are checked too: "check" keeps its theme and "chips" its volume, so
    // neither change leaked into the other row.
    EXPECT_EQ(sounds(sent)["check"]["target"].asString(), "Default");
    EXPECT_EQ(sounds(sent)["check"]["volume"].dump(), "25");
    EXPECT_EQ(sounds(sent)["chips"]["volume"].dump(), "100");
}

TEST_F(SoundControllerTest, AFailedSaveKeepsTheChangesToApplyAgain)
{
    show();
    failSaves(503);
    theme("fold", 1);
    ASSERT_TRUE(press(inPanel(layout::kSoundsSetting, layout::kApplyButton)));
    settle();
    EXPECT_EQ(page()->changedValues, std::vector<std::string>{"fold:dropdown"});
    EXPECT_TRUE(isApplyOn());
    // The edit went into a copy, so the shared document still has the old theme after the failure.
    EXPECT_EQ(sounds(state->preference)["fold"]["target"].asString(), "Default");
    // The reload follows a successful save, so none is requested here.
    EXPECT_EQ(requestsTo("GET", "/frontend/preference"), 0);
}

TEST_F(SoundControllerTest, ThePreviewPlaysTheThemesClipAtTheRowsAndTheMastersVolume)
{
    // Registers a clip for this one theme. "Western Cowboy" gets none, which the last step relies
    // on.
    engine.services().audioClips().setClip("Audio/Outer Space/Check", 0.45);
    show();
    theme("check", 1);
    volume("check", 40);
    page()->masterVolumeSlider()->setValue(50);
    ASSERT_TRUE(press("SoundsSetting/Body/Contents/Rows/check/PlayButton"));
    // The sound player's source is the silent one, which records what it was asked to play.
    auto* source = dynamic_cast<engine::SilentAudioSource*>(lib_sound::sound->audioSourceForOneShot.get());
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->startedOneShots().size(), 1U);
    EXPECT_EQ(source->startedOneShots()[0].clip.resourcePath, "Audio/Outer Space/Check");
    // The row's 40 of 100 times the master's 50 of 100 gives 0.2. Nothing was applied, so the
    // preview uses the controls' current values.
    EXPECT_FLOAT_EQ(source->startedOneShots()[0].volumeScale, 0.2F);
    // A theme without the clip plays nothing.
    theme("check", 2);
    ASSERT_TRUE(press("SoundsSetting/Body/Contents/Rows/check/PlayButton"));
    // The record is cumulative, so a count still at 1 means that the second press started nothing.
    EXPECT_EQ(source->startedOneShots().size(), 1U);
}

} // namespace
} // namespace testsettings
