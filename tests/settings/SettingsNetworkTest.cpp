// Every page's options through the local network's preference store and back: applied on the
// page, read again from the back-end, shown again by the page; the language through the profile.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/engine/Services.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "popups/CommonUiPopup.h"
#include "settings/AllInOptionsController.h"
#include "settings/BanGamesConfirmPopupController.h"
#include "settings/BanGamesController.h"
#include "settings/BanGamesItemController.h"
#include "settings/DisableAccountController.h"
#include "settings/DisableAccountPopupController.h"
#include "settings/GameRestrictionItemController.h"
#include "settings/GameRestrictionsController.h"
#include "settings/StakeRestrictionItemController.h"
#include "settings/BuyInAndTopUpController.h"
#include "settings/DisableGameItemController.h"
#include "settings/DisableGamesController.h"
#include "settings/GamePlayController.h"
#include "settings/PlayingToolsGamePlayController.h"
#include "settings/SettingController.h"
#include "settings/SettingsLayout.h"
#include "settings/SoundController.h"
#include "settings/SoundPrefabController.h"
#include "settings/TableDesignController.h"
#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testsettings {
namespace {

namespace layout = settings_layout;
using engine::Json;

// Logs a player in through the lobby's form against a back-end reached over HTTP, then leaves the
// window open at its main menu for the test body. A test changes a page, saves it, and calls
// reload() to swap the client's document for the stored one before the page is shown again.
// Waiting comes in two parts: frameUntil() for a condition such as a request arriving, then
// runner.advance() for the answer to be handled. Controllers fetched with page() are used again
// after their panel was hidden and reshown, so panels must not be rebuilt in between.
class SettingsNetworkTest : public testintegration::NetworkFixture {
protected:
    SettingsNetworkTest()
    {
        // Registering stores the builder; lobby stays null until SetUp() loads the scene and the
        // builder runs.
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
    }
    // The scenes go first, while the HTTP client and the settings stores below are still
    // installed. Members are destroyed after this body, so components being torn down can still
    // reach those services.
    ~SettingsNetworkTest() override { engine.scenes().destroyAll(); }

    // A fatal failure in here makes googletest skip the test body, so the tests can use lobby and
    // the signed-in state without checking them again.
    void SetUp() override
    {
        std::ifstream in(testsupport::sourceDir() / "localnet/scenarios/default.json");
        std::ostringstream text;
        text << in.rdbuf();
        // The back-end gets its starting data from this scenario file. The figures that tests
        // expect without having set them, such as the weekly limit of 500, are there from the
        // start.
        ASSERT_TRUE(network.start(Json::parse(text.str())));
        network.attach(engine);
        packageForNetwork();
        engine.scenes().loadScene("IntroScene");
        // The pointer is tested before the flag because the wait may begin before there is a
        // socket manager.
        ASSERT_TRUE(frameUntil([] { return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded; }));
        LoginButton* form = lobby->node()->getComponent<LoginButton>();
        engine::EventSystem& events = engine.services().events();
        // typeText() takes no target, so the text goes to the field that was pressed last. Each
        // field must be pressed right before its own text is typed.
        ASSERT_TRUE(events.press(form->inputId->node()));
        ASSERT_TRUE(events.typeText("pro"));
        ASSERT_TRUE(events.press(form->inputPassword->node()));
        ASSERT_TRUE(events.typeText("demo1234"));
        ASSERT_TRUE(events.press(form->loginButton->node()));
        ASSERT_TRUE(frameUntil([] { return Global::global->currentIntroView == LobbyMenu::Intro; }));
        // The sound and responsible gaming pages are open to next-phase accounts alone; with
        // another account those tests would fail later and less clearly.
        ASSERT_TRUE(Global::global->isNextPahseAccount());
        // The answers the log-in asked for come in first.
        runner.advance(1.0);
        lobby->OnClickSettings();
        runner.frames(1);
    }

    SettingController* settings() const { return lobby->settingView->getComponent<SettingController>(); }
    // Includes inactive nodes, since most pages are hidden at the moment a test looks them up.
    engine::Node* at(std::string_view path) const { return lobby->settingView->find(path, engine::Lookup::IncludeInactive); }
    bool press(std::string_view path)
    {
        engine::Node* found = at(path);
        // False both when the path leads nowhere and when the event system refuses the press, so a
        // test can also use it to show that a button is out of reach.
        const bool pressed = found != nullptr && engine.services().events().press(found);
        runner.frames(1);
        return pressed;
    }
    template <class T>
    T* page(std::string_view name) const
    {
        // The path is not checked for null, so the name must be that of a panel in the window; the
        // layout constants serve for this.
        return at(name)->getComponent<T>();
    }
    engine::Toggle* toggle(std::string_view path) const { return at(path)->getComponent<engine::Toggle>(); }
    // Counts what has reached the back-end since the network started. Callers compare it with an
    // earlier count and not with a fixed number.
    int puts() const
    {
        int count = 0;
        for (const auto& request : network.requests()) {
            // The conditional binds more loosely than the && before it, so one is added when
            // method and path both match.
            count += request.method == "PUT" && request.path == "/frontend/preference" ? 1 : 0;
        }
        return count;
    }
    // Presses a page's Apply and waits until the back-end has taken the document.
    void apply(std::string_view panel)
    {
        // Taken before the press, or a fast save could already be in the count and the wait would
        // look for one more.
        const int before = puts();
        ASSERT_TRUE(press(std::string(panel) + "/" + std::string(layout::kApplyButton)));
        ASSERT_TRUE(frameUntil([&] { return puts() == before + 1; }));
        // The count rises when the request arrives at the back-end. The client still has to
        // receive the answer and act on it.
        runner.advance(0.5);
    }
    // Forgets the document the client holds and reads the back-end's.
    void reload()
    {
        // Emptied first, so that the check for general at the end can succeed only with a document
        // that has just been read.
        Global::global->preference = Json::object();
        bool done = false;
        // finally() runs after success and failure alike, so done means just that the call has
        // ended. Whether it worked is told by the document.
        RestConfiguration::restConfiguration->getPreferenceAll().finally([&done] { done = true; });
        ASSERT_TRUE(frameUntil([&] { return done; }));
        ASSERT_TRUE(Global::global->preference.has("general"));
    }
    // Leaves a page and enters one again through the window's own handlers, which is when pages
    // take up the document. The two handlers may belong to different pages, provided both hang
    // under the same menu.
    void reshow(void (SettingController::*back)(), void (SettingController::*into)())
    {
        (settings()->*back)();
        (settings()->*into)();
        runner.frames(1);
    }

    // Puts a curl-based client into the engine's services for the life of the fixture, so requests
    // travel over HTTP to the local network.
    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
};

TEST_F(SettingsNetworkTest, TheTableDesignAndGamePlayPagesRoundTrip)
{
    settings()->OnClickTableDesignSetting();
    ASSERT_TRUE(press("TableDesign/Body/FullColor/Switch"));
    apply(layout::kTableDesign);
    settings()->OnClickTableDesignBackButton();
    settings()->OnClickPlayingExperienceSetting();
    settings()->OnClickGamePlay();
    ASSERT_TRUE(press("GamePlay/Body/Contents/Animations/Switch"));
    ASSERT_TRUE(press("GamePlay/Body/Contents/ShowOpponentsAvatarHighlight/Switch"));
    apply(layout::kGamePlay);
    auto* gamePlay = page<GamePlayController>(layout::kGamePlay);
    gamePlay->OnClickColorButton();
    gamePlay->picker()->choose(engine::Color::fromBytes(0x33, 0x66, 0x99));
    // The colour is saved by the picker's own OK button and not by Apply, so apply() cannot be
    // used and the same count and wait are written out here.
    const int before = puts();
    ASSERT_TRUE(press("GamePlay/PickerPanel/OkButton"));
    ASSERT_TRUE(frameUntil([&] { return puts() == before + 1; }));
    runner.advance(0.5);

    reload();
    // Pressing the FullColor switch is stored as the word full under mobileThemes, not as a true
    // or false value.
    EXPECT_EQ(Global::global->preference["mobileThemes"]["cardDeckColor"].asString(), "full");
    reshow(&SettingController::OnClickGamePlayBackBtn, &SettingController::OnClickGamePlay);
    EXPECT_FALSE(gamePlay->option("Animations")->isOn());
    EXPECT_FALSE(gamePlay->option("ShowOpponentsAvatarHighlight")->isOn());
    // Not touched by the test: it shows that saving two options leaves a neighbour as it was.
    EXPECT_TRUE(gamePlay->option("ShowRabbitCam")->isOn());
    // The three bytes chosen above, 0x33, 0x66 and 0x99, come back as their hexadecimal digits in
    // order.
    EXPECT_EQ(gamePlay->previewColor().toHtmlRgb(), "#336699");
    settings()->OnClickGamePlayBackBtn();
    settings()->OnClickPlayingExperienceBackButton();
    settings()->OnClickTableDesignSetting();
    EXPECT_TRUE(page<TableDesignController>(layout::kTableDesign)->cardDeck("FullColor")->isOn());
}

TEST_F(SettingsNetworkTest, ThePlayingToolsAllInAndBuyInPagesRoundTrip)
{
    settings()->OnClickPlayingToolsSetting();
    settings()->OnClickPlayingToolsGamePlay();
    ASSERT_TRUE(press("PlayingToolsGamePlay/Body/Contents/SortHoleCards/Switch"));
    auto* tools = page<PlayingToolsGamePlayController>(layout::kPlayingToolsGamePlay);
    tools->dropDown()->show();
    // Options are counted from zero, so index 3 is the fourth one, whose text is 4; that text is
    // what is checked after the reload.
    tools->dropDown()->chooseOption(3);
    apply(layout::kPlayingToolsGamePlay);
    settings()->OnClickPlayingToolsGamePlayBackBtn();

    settings()->OnClickAllinOptionsSetting();
    // This switch starts on, so the press turns it off, while the two after it start off and are
    // turned on. The checks at the end expect off, on, on.
    ASSERT_TRUE(press("AllinOptions/Body/Contents/UseAllinSuspense/Switch"));
    ASSERT_TRUE(press("AllinOptions/Body/Contents/AlwaysRunItTwice/Switch"));
    ASSERT_TRUE(press("AllinOptions/Body/Contents/NeverPlayItSafe/Switch"));
    apply(layout::kAllinOptions);
    settings()->OnClickAllinOptionsSettingBackBtn();

    settings()->OnClickBuyInAndTopUp();
    auto* buyIn = page<BuyInAndTopUpController>(layout::kBuyInAndTopUp);
    for (const char* name : {"isAutoBuyIn", "BuyInNLPL", "BuyInBigBlinds", "isAutoTopUp", "TopUpFixedLimit"}) {
        ASSERT_TRUE(press(std::string("BuyInAndTopUp/Body/Contents/") + name + "/Switch")) << name;
    }
    engine::InputField* blinds = buyIn->field("buyInNLPL");
    // Goes through a whole edit, from select to deselect, as a player's typing would, instead of
    // just replacing the text.
    blinds->select();
    blinds->setText("35");
    blinds->deselect();
    apply(layout::kBuyInAndTopUp);

    reload();
    reshow(&SettingController::OnClickBuyInAndTopUpBackBtn, &SettingController::OnClickBuyInAndTopUp);
    EXPECT_TRUE(buyIn->toggle("isAutoBuyIn")->isOn());
    EXPECT_TRUE(buyIn->toggle("BuyInNLPL")->isOn());
    EXPECT_TRUE(buyIn->toggle("BuyInBigBlinds")->isOn());
    EXPECT_TRUE(buyIn->toggle("isAutoTopUp")->isOn());
    EXPECT_TRUE(buyIn->toggle("TopUpFixedLimit")->isOn());
    // The other top-up choice stays off when TopUpFixedLimit is chosen.
    EXPECT_FALSE(buyIn->toggle("TopUpNLPL")->isOn());
    EXPECT_EQ(buyIn->field("buyInNLPL")->text(), "35");
    // The page now shows what is stored, so there is nothing to apply.
    EXPECT_FALSE(buyIn->isApplyOn());
    // Goes from one page straight to its sibling: both are entries of PlayingTools, so the back
    // handler of the first lands on the menu that leads to the second.
    reshow(&SettingController::OnClickBuyInAndTopUpBackBtn, &SettingController::OnClickPlayingToolsGamePlay);
    EXPECT_TRUE(tools->option("SortHoleCards")->isOn());
    EXPECT_EQ(tools->dropDown()->selectedText(), "4");
    // The all-in page loads once; Cancel reads the document again.
    reshow(&SettingController::OnClickPlayingToolsGamePlayBackBtn, &SettingController::OnClickAllinOptionsSetting);
    auto* allIn = page<AllInOptionsController>(layout::kAllinOptions);
    ASSERT_TRUE(press("AllinOptions/ButtonGroup/CancelButton"));
    EXPECT_FALSE(allIn->toggleAt(AllInOptionsController::kSuspense)->isOn());
    EXPECT_TRUE(allIn->toggleAt(AllInOptionsController::kAlwaysRunItTwice)->isOn());
    EXPECT_TRUE(allIn->toggleAt(AllInOptionsController::kNeverPlayItSafe)->isOn());
    EXPECT_FALSE(allIn->isAppliable);
}

TEST_F(SettingsNetworkTest, TheSoundAndHiddenGamesPagesRoundTrip)
{
    settings()->OnClickPlayingExperienceSetting();
    settings()->OnClickSoundsSetting();
    auto* sounds = page<SoundController>(layout::kSoundsSetting);
    // Index 2 is the option named Western Cowboy, which is the text expected after the reload.
    sounds->row("fold")->dropdown()->setValue(2);
    sounds->row("check")->slider()->setValue(35);
    sounds->masterVolumeSlider()->setValue(60);
    apply(layout::kSoundsSetting);
    // The page reads the back-end's copy after its save.
    EXPECT_TRUE(frameUntil([&] { return sounds->changedValues.empty(); }));
    settings()->OnClickSoundsSettingBackButton();
    settings()->OnClickPlayingExperienceBackButton();

    settings()->OnClickResponsibleGaming("responsibleGaming");
    settings()->OnClickResponsibleGaming("disableGames");
    ASSERT_TRUE(press("DisableGamesPanel/Body/Contents/GameListBox/casino/Switch"));
    apply(layout::kDisableGamesPanel);
    // The save also reaches the lobby's own record of hidden games, without waiting for the page
    // to be shown again.
    EXPECT_TRUE(lobby->disableGames["casino"].asBool());

    reload();
    settings()->OnClickBackButton("disableGames");
    settings()->OnClickResponsibleGaming("disableGames");
    runner.frames(1);
    auto* hidden = page<DisableGamesController>(layout::kDisableGamesPanel);
    EXPECT_TRUE(hidden->row("casino")->toggleBtn()->isOn());
    // The slot row was left alone and guards against a save that hides more than the chosen group.
    EXPECT_FALSE(hidden->row("slot")->toggleBtn()->isOn());
    settings()->OnClickBackButton("disableGames");
    settings()->OnClickBackButton("responsibleGaming");
    settings()->OnClickPlayingExperienceSetting();
    settings()->OnClickSoundsSetting();
    EXPECT_EQ(sounds->row("fold")->dropdown()->selectedText(), "Western Cowboy");
    EXPECT_EQ(sounds->row("check")->slider()->value(), 35);
    EXPECT_EQ(sounds->masterVolume(), 60);
}

TEST_F(SettingsNetworkTest, TheLanguageChoiceIsKeptInTheProfile)
{
    settings()->OnClickPlayingExperienceSetting();
    settings()->OnClickLanguageSetting();
    ASSERT_TRUE(press("LanguageSetting/Body/Contents/zho"));
    // The client's profile takes the new language after the back-end has accepted it, so this wait
    // covers the save as well.
    ASSERT_TRUE(frameUntil([] { return Global::global->profile["language"].asString() == "zho"; }));
    runner.advance(0.5);
    EXPECT_EQ(at("MainSetting/Header/Title")->getComponent<engine::Text>()->text(), "设置");
    Json profile;
    // Asks the back-end afresh, because the client's own copy was already changed by the choice
    // and would prove nothing about what is stored.
    restAccount::raccount->getProfile().then([&profile](const Json& answer) { profile = answer; });
    ASSERT_TRUE(frameUntil([&] { return !profile.isEmpty(); }));
    EXPECT_EQ(profile["language"].asString(), "zho");
    // The save sends the language alone, so finding the id still there shows that the rest of the
    // stored profile was kept.
    EXPECT_EQ(profile["externalId"].asString(), "566bf9d7-c55a-45f8-91a6-e55e9b9b1325");
}

TEST_F(SettingsNetworkTest, ThePlayerExcludesAGroupSetsLimitsAndClosesTheAccount)
{
    // The back-end's document now, read as the pages read it.
    const auto restrictionsNow = [this](std::string* failure = nullptr) {
        Json answer;
        bool done = false;
        RestConfiguration::restConfiguration->getPlayRestriction()
            .then([&](const Json& document) { answer = document; })
            .catchError([&](const engine::Error& error) {
                // Callers that expect an answer pass no string; they get an empty document when
                // the read fails.
                if (failure != nullptr) {
                    *failure = error.message;
                }
            })
            .finally([&done] { done = true; });
        // An EXPECT, because googletest's fatal assertions can be used only in functions that
        // return void and this one returns the document.
        EXPECT_TRUE(frameUntil([&done] { return done; }));
        return answer;
    };
    int puts = 0;
    const auto restrictionPuts = [this] {
        int count = 0;
        for (const auto& request : network.requests()) {
            count += request.method == "PUT" && request.path == "/frontend/play-restriction" ? 1 : 0;
        }
        return count;
    };
    settings()->OnClickResponsibleGaming("responsibleGaming");
    settings()->OnClickResponsibleGaming("banGames");
    auto* banGames = page<BanGamesController>(layout::kBanGamesPanel);
    // Waits for the row and for the document: a row may be there before the restrictions have been
    // read. The null test comes first so that the wait can start before the rows are built.
    ASSERT_TRUE(frameUntil([&] { return banGames->row("Poker") != nullptr && banGames->model().playRestrictionData["games"].isObject(); }));
    runner.advance(0.5);
    banGames->row("Poker")->dayInput()->setText("7");
    ASSERT_TRUE(press("BanGamesPanel/Body/Contents/Rows/Poker/Temporary/Normal/OkButton"));
    // The row's OK button does not send the request by itself. The popup takes this word first,
    // and its action button then sends the exclusion.
    banGames->confirmPopup()->confirmWordInput()->setText("restrict");
    ASSERT_TRUE(press("BanGamesPanel/ConfirmPopup/Panel/ActionButton"));
    ASSERT_TRUE(frameUntil([&] { return restrictionPuts() == ++puts; }));
    runner.advance(0.5);
    EXPECT_EQ(banGames->row("Poker")->remainingText(), "7");
    // A running exclusion cannot be asked for again from its row.
    EXPECT_FALSE(press("BanGamesPanel/Body/Contents/Rows/Poker/Temporary/Normal/OkButton"));
    const Json excluded = restrictionsNow()["games"]["Poker"];
    // The seven days typed into the row are stored as an ISO 8601 duration, P7D, together with the
    // time in dateTime.
    EXPECT_EQ(excluded["duration"].asString(), "P7D");
    EXPECT_TRUE(excluded["dateTime"].isString());
    settings()->OnClickBackButton("banGames");

    settings()->OnClickResponsibleGaming("gameRestrictions");
    auto* limits = page<GameRestrictionsController>(layout::kGameRestrictionPanel);
    // The weekly row is filled from the stored limit, so seeing 500 in it shows that the document
    // has arrived and the page can be edited.
    ASSERT_TRUE(frameUntil([&] { return limits->spendingRow("P7D") != nullptr && limits->spendingRow("P7D")->restrictionInput()->text() == "500"; }));
    EXPECT_EQ(at("GameRestrictionPanel/Body/Contents/SpendingRows/P7D/Balance/Value")->getComponent<engine::Text>()->text(), "$320");
    limits->spendingRow("P1D")->restrictionInput()->setText("40");
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/SpendingRows/P1D/Amount/OkButton"));
    ASSERT_TRUE(frameUntil([&] { return restrictionPuts() == ++puts; }));
    runner.advance(0.5);
    limits->stakeRow("Cash")->restrictionInput()->setText("25");
    ASSERT_TRUE(press("GameRestrictionPanel/Body/Contents/StakeRows/Cash/Amount/OkButton"));
    ASSERT_TRUE(frameUntil([&] { return restrictionPuts() == ++puts; }));
    runner.advance(0.5);
    const Json document = restrictionsNow();
    // Amounts are stored in hundredths: 40 typed into the daily row becomes 4000, and 25 for Cash
    // becomes 2500.
    EXPECT_EQ(document["debits"]["P1D"]["max"]["value"].asInt(), 4000);
    // The weekly limit and the SitGo buy-in were not edited. Their values, 50000 for the 500 shown
    // and 5000, prove that saving one row keeps the others.
    EXPECT_EQ(document["debits"]["P7D"]["max"]["value"].asInt(), 50000);
    EXPECT_EQ(document["stakes"]["Cash"]["maxStake"]["value"].asInt(), 2500);
    EXPECT_EQ(document["stakes"]["SitGo"]["buyIn"]["value"].asInt(), 5000);
    EXPECT_EQ(limits->spendingRow("P1D")->restrictionInput()->text(), "40");
    settings()->OnClickBackButton("gameRestrictions");

    settings()->OnClickResponsibleGaming("disableAccount");
    runner.frames(1);
    auto* account = page<DisableAccountController>(layout::kDisableAccountPanel);
    // Closing the account takes two steps as well: this word before the page's button, then a
    // reason in the popup, whose action button sends it.
    account->daInput()->setText("disable");
    ASSERT_TRUE(press("DisableAccountPanel/Body/Contents/DisableButton"));
    account->reasonPopup()->reasonMsgInput()->setText("taking a break");
    ASSERT_TRUE(press("DisableAccountPanel/ReasonPopup/Panel/ActionButton"));
    ASSERT_TRUE(frameUntil([] { return CommonUiPopup::popup->isOpened; }));
    EXPECT_NE(CommonUiPopup::popup->shownMessage().find("Your account is closed"), std::string::npos);
    std::string failure;
    // With the account closed the back-end refuses the read, so the document is dropped and the
    // error's message, the status 403, is what counts.
    restrictionsNow(&failure);
    EXPECT_EQ(failure, "403");
}

} // namespace
} // namespace testsettings
