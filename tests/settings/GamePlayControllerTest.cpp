// The game-play page: its switches, the avatar-highlight row, and the colour picker's field, OK
// and Cancel.
#include "tests/settings/SettingsFixture.h"

#include "platform/ui/ColorPicker.h"
#include "platform/ui/InputField.h"
#include "settings/GamePlayController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

class GamePlayControllerTest : public SettingsFixture {
protected:
    // Opens the window, goes through the playing-experience menu to the page and runs one frame.
    // The account and stored values have to be set before, as the page takes its rows and switches
    // from them.
    void show()
    {
        open();
        settings()->OnClickPlayingExperienceSetting();
        settings()->OnClickGamePlay();
        runner.frames(1);
    }
    GamePlayController* page() const { return at(layout::kGamePlay)->getComponent<GamePlayController>(); }
    bool pressOption(const char* name) { return press(std::string("GamePlay/Body/Contents/") + name + "/Switch"); }
    // Opens the picker and types the digits into its field, replacing what it held.
    void type(const std::string& digits)
    {
        engine::InputField* field = page()->picker()->hexField();
        // Emptying the field makes the new digits replace the old ones. Selecting it comes before
        // the typing because typed text goes through the event system to the selected field. Each
        // test that types has pressed the colour button beforehand.
        field->setText("");
        field->select();
        engine.services().events().typeText(digits);
    }
    // Reads the colour from the saved document, not from the page's working copy, so it changes
    // only after a successful save.
    std::string storedColour() const
    {
        return state->preference["general"]["game-options"]["custom-opponent-avatar-highlight-color"].asString();
    }
};

TEST_F(GamePlayControllerTest, SwitchesFollowTheDocumentAndEachChangeRunsTheDifferenceTest)
{
    // The option is stored as the text "False" and not as a boolean; the page must read it as off,
    // though it is a text that is not empty.
    state->preference["general"]["other-options"].set("show-grivel-points", "False");
    show();
    EXPECT_TRUE(page()->option("ShowRabbitCam")->isOn());
    EXPECT_FALSE(page()->option("GrivelPoints")->isOn());
    EXPECT_FALSE(page()->isApplyOn());
    ASSERT_TRUE(pressOption("GrivelPoints"));
    EXPECT_TRUE(page()->isApplyOn());
    // After the press the working copy holds a real boolean in place of the text.
    EXPECT_TRUE(page()->generalOptionsData["other-options"]["show-grivel-points"].asBool());
    ASSERT_TRUE(pressOption("GrivelPoints"));
    // Stored as the text "False", the switch back writes false: the same text.
    EXPECT_FALSE(page()->isApplyOn());
    ASSERT_TRUE(pressOption("Animations"));
    EXPECT_TRUE(page()->isApplyOn());
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kApplyButton)));
    settle();
    EXPECT_FALSE(state->preference["general"]["game-options"]["show-animations"].asBool());
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(GamePlayControllerTest, TheAvatarHighlightRowIsForNextPhaseAccountsButItsMemberIsAlwaysSent)
{
    show();
    // The fixture's account does not see this row, but its member is part of the general section,
    // which is sent as a whole. The save below therefore still carries its stored value, true.
    EXPECT_FALSE(at("GamePlay/Body/Contents/ShowOpponentsAvatarHighlight")->activeSelf());
    ASSERT_TRUE(pressOption("ShowRabbitCam"));
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kApplyButton)));
    settle();
    ASSERT_EQ(sentPreferences().size(), 1U);
    EXPECT_TRUE(sentPreferences()[0]["general"]["game-options"]["show-opponents-avatar-highlight"].asBool());
}

TEST_F(GamePlayControllerTest, NextPhaseAccountsSeeTheAvatarHighlightRow)
{
    state->externalId = kNextPhaseAccount;
    show();
    EXPECT_TRUE(at("GamePlay/Body/Contents/ShowOpponentsAvatarHighlight")->activeSelf());
}

TEST_F(GamePlayControllerTest, OkTurnsOnForASixthDigitThatChangesTheColourAndOffForTheStoredOne)
{
    show();
    ASSERT_TRUE(press("GamePlay/Body/Contents/AvatarHighlightColor/ColorButton"));
    EXPECT_TRUE(page()->isPickerShown());
    EXPECT_EQ(page()->picker()->hexField()->text(), "cbcbcb");
    EXPECT_FALSE(page()->isOkOn());
    // Five digits are not yet a colour, so OK stays off until the sixth is there.
    type("12ab4");
    EXPECT_FALSE(page()->isOkOn());
    type("12AB45");
    EXPECT_TRUE(page()->isOkOn());
    // The preview gives its colour in upper case with a leading #, while the field holds the
    // digits without one.
    EXPECT_EQ(page()->previewColor().toHtmlRgb(), "#12AB45");
    // The stored colour is cbcbcb. Upper-case digits give the same colour, so the comparison must
    // ignore case and OK goes off again.
    type("CBCBCB");
    EXPECT_FALSE(page()->isOkOn());
    // A swatch writes its colour into the field.
    page()->picker()->choose(engine::Color::kRed);
    EXPECT_EQ(page()->picker()->hexField()->text(), "ff0000");
    EXPECT_TRUE(page()->isOkOn());
    // The field does not touch Apply.
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(GamePlayControllerTest, OkSavesTheColourWithTheSwitchesChangedBefore)
{
    show();
    ASSERT_TRUE(pressOption("ShowRabbitCam"));
    ASSERT_TRUE(press("GamePlay/Body/Contents/AvatarHighlightColor/ColorButton"));
    type("336699");
    // OK saves at once, without Apply, and sends the whole general section. The rabbit-cam switch
    // changed earlier goes with it, which is why one save is expected and why both buttons are off
    // afterwards.
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kPickerOkButton)));
    settle();
    EXPECT_FALSE(page()->isPickerShown());
    ASSERT_EQ(sentPreferences().size(), 1U);
    EXPECT_EQ(sentPreferences()[0]["general"]["game-options"]["custom-opponent-avatar-highlight-color"].asString(), "#336699");
    EXPECT_FALSE(sentPreferences()[0]["general"]["game-options"]["show-rabbit-cam"].asBool());
    EXPECT_EQ(storedColour(), "#336699");
    EXPECT_FALSE(page()->isOkOn());
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(GamePlayControllerTest, CancellingThePickerPutsTheStoredColourBackSoApplyDoesNotSaveIt)
{
    show();
    ASSERT_TRUE(press("GamePlay/Body/Contents/AvatarHighlightColor/ColorButton"));
    type("336699");
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kPickerCancelButton)));
    EXPECT_FALSE(page()->isPickerShown());
    // Cancel has to undo two things: the preview and the value in the working copy. The copy gets
    // the stored text back in its own lower case, so that it also compares equal to the document.
    EXPECT_EQ(page()->previewColor().toHtmlRgb(), "#CBCBCB");
    EXPECT_EQ(page()->generalOptionsData["game-options"]["custom-opponent-avatar-highlight-color"].asString(), "#cbcbcb");
    // An unrelated change makes Apply available. If Cancel had left 336699 in the working copy,
    // this save would carry it out unnoticed.
    ASSERT_TRUE(pressOption("Animations"));
    ASSERT_TRUE(press(inPanel(layout::kGamePlay, layout::kApplyButton)));
    settle();
    ASSERT_EQ(sentPreferences().size(), 1U);
    EXPECT_EQ(sentPreferences()[0]["general"]["game-options"]["custom-opponent-avatar-highlight-color"].asString(), "#cbcbcb");
}

TEST_F(GamePlayControllerTest, AnUnreadableStoredColourOpensThePickerAtTransparentBlack)
{
    // "red-ish" cannot be read as a colour. The picker must still open, starting from black with
    // 000000 in its field, and not fail or show the unreadable text.
    state->preference["general"]["game-options"].set("custom-opponent-avatar-highlight-color", "red-ish");
    show();
    page()->OnClickColorButton();
    EXPECT_EQ(page()->picker()->start(), engine::Color::kBlack);
    EXPECT_EQ(page()->picker()->hexField()->text(), "000000");
}

} // namespace
} // namespace testsettings
