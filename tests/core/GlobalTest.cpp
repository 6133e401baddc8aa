// Tests of the global state object: start-up loading, the attribute fallback, scene survival,
// the back key, quitting and the next-phase gate.
#include "core/Global.h"

#include "CoreFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::FakeHttpClient;
using engine::Json;

const std::string kAttributesUrl = testsupport::FakeBackEnd::url("/frontend/attributes/7301");

// The skin of the crafted packages: its own and fallback addresses.
constexpr const char* kSkinWithFallback = R"({
    'name': 'Testvale', 'version': '2.0.0', 'host': 'http://127.0.0.1:1', 'manifestUrl': 'http://127.0.0.1:1/m',
    'gsUrl': 'ws://127.0.0.1:2/gs', 'packages': {'android': {'url': 'https://127.0.0.1:3/a.apk'}},
    'fallbackInfo': {'host': 'http://127.0.0.1:11', 'manifestUrl': 'http://127.0.0.1:11/m',
        'gsUrl': 'ws://127.0.0.1:12/gs', 'packages': {'android': {'url': 'https://127.0.0.1:13/a.apk'}}}
})";

class GlobalTest : public testsupport::TableSceneFixture {
protected:
    GlobalTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            owner.scenes().createRoot("Global")->addComponent<Global>();
            buildLobby(owner);
        });
    }

    void buildLobby(engine::Engine& owner)
    {
        engine::Node* lobby = owner.scenes().createRoot("Lobby");
        lobby->addComponent<RestConfiguration>();
        lobby->addComponent<SocketController>();
        loading = lobby->addComponent<CommonUiLoading>();
        lobbyPopup = lobby->addComponent<CommonUiPopup>();
    }

    // Enters the client's table scene with the lobby's table in slot 0 (focused) and a second
    // table in slot 1, bound to server channels 10 and 11; each table view has its own message
    // box, and the box created last (slot 1's) is the one the static field holds.
    void enterTablesScene()
    {
        enterTableScene();
        openTable(500, 1);
        for (int slot : {0, 1}) {
            scene.tessary->channelList.bySlot(slot)->connectChannel = 10 + slot;
        }
        scene.tessary->gameChannel = 0;
        bridge.clear();
    }

    // Loads the lobby scene and runs its first frame, in which the start-up runs.
    void startLobby()
    {
        engine.scenes().loadScene("IntroScene");
        runner.frame();
        runner.frame();
    }

    // A package of our own under a scratch root; files left out are missing.
    void usePackage(const std::string& websiteConfig, const std::string& skin, bool withColours = true)
    {
        if (!websiteConfig.empty()) {
            scratch.write("local_www/config/website-config.js", websiteConfig);
        }
        if (!skin.empty()) {
            scratch.write("local_www/skin-info/mobile-skin.json", skin);
        }
        for (const char* code : {"eng", "zho"}) {
            for (const char* file : {"ex-common-message.json", "ex-desktop-website-view-1.json",
                     "ex-desktop-website-view-2.json", "ex-game-view.json"}) {
                scratch.write(std::string("local_www/lang/") + code + "/" + file,
                    std::string(R"({"marker":{"lang":")") + code + R"("}})");
            }
        }
        if (withColours) {
            scratch.write("local_www/config/color-config.json", R"({"common":{"mainColor":"#112233"}})");
        }
        engine.services().packagedFiles().setRoot(scratch.path());
    }

    static std::string defaultWebsiteConfig()
    {
        return "var websiteConfig = {'apiHost': 'http://127.0.0.1:18080', 'agentNumber': '7301'};\n";
    }

    testsupport::FakeBackEnd backEnd{engine};
    FakeHttpClient& http = backEnd.http();
    testcore::ScratchFolder scratch;
    CommonUiLoading* loading = nullptr;
    CommonUiPopup* lobbyPopup = nullptr;
};

TEST_F(GlobalTest, StartUpReadsThePackagedFilesAndAsksTheAttributesOnce)
{
    engine::log::LogCapture log;
    testcore::ScopedForeignLocale foreignLocale;
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok(R"({"customSortOrder":[3,1,2]})"));
    startLobby();
    Global* state = Global::global;
    ASSERT_NE(state, nullptr);
    // The number culture is the invariant one from the first step on.
    std::ostringstream number;
    number << 1234.5;
    EXPECT_EQ(number.str(), "1234.5");
    EXPECT_EQ(state->websiteConfig["apiHost"].asString(), "http://127.0.0.1:18080");
    EXPECT_EQ(state->skinInfo["name"].asString(), "Mistvale");
    EXPECT_EQ(state->langDesktopWebsiteView2["global-common"]["confirm-close-application"].asString(),
        "Do you want to close %1?");
    EXPECT_EQ(state->langGameView["common"]["hour"].asString(), "hour");
    EXPECT_TRUE(state->langCommonMessage.has("WL-interrupted"));
    EXPECT_TRUE(state->langDesktopWebsiteView1.isObject());
    EXPECT_TRUE(state->colorConfig.has("gameList"));
    EXPECT_TRUE(log.contains(engine::log::Level::Info, "start-up read"));
    // The packaged skin has fallback addresses, so the request waits behind the spinner.
    EXPECT_TRUE(loading->isSpinning());
    ASSERT_EQ(http.requests().size(), 1U);
    const engine::HttpRequest& request = http.requests().front();
    EXPECT_EQ(request.url, kAttributesUrl);
    EXPECT_EQ(engine::findHeader(request.headers, "Content-Type"), "application/json");
    EXPECT_EQ(engine::findHeader(request.headers, "Authorization"), "Bearer ");
    EXPECT_DOUBLE_EQ(request.timeoutSeconds, 10.0);

    runner.frames(3);
    EXPECT_EQ(state->attributes["customSortOrder"].size(), 3U);
    EXPECT_FALSE(loading->isSpinning());
    EXPECT_TRUE(state->skinInfo.has("fallbackInfo"));
    EXPECT_EQ(state->skinInfo["host"].asString(), "http://127.0.0.1:18080");
    EXPECT_FALSE(state->isTriedToFallbackUrl);
    EXPECT_EQ(http.requests().size(), 1U);
}

TEST_F(GlobalTest, WebsiteConfigIsReadFromTheScriptAssignment)
{
    const std::vector<std::string> texts = {
        "var websiteConfig = {'apiHost': 'http://127.0.0.1:18080', 'agentNumber': '7301', "
        "'siteUrl': {'game': 'http://127.0.0.1:18080/game'}};\n",
        "var websiteConfig={\n  'apiHost':'http://127.0.0.1:18080',\n  'agentNumber':'7301',\n"
        "  'siteUrl':{'game':'http://127.0.0.1:18080/game'}\n}  \n",
    };
    Global* state = root->addComponent<Global>();
    for (const std::string& text : texts) {
        usePackage(text, kSkinWithFallback);
        state->getWebsiteConfig();
        EXPECT_EQ(state->websiteConfig["apiHost"].asString(), "http://127.0.0.1:18080") << text;
        EXPECT_EQ(state->websiteConfig["agentNumber"].asString(), "7301") << text;
        EXPECT_EQ(state->websiteConfig["siteUrl"]["game"].asString(), "http://127.0.0.1:18080/game") << text;
    }
}

TEST_F(GlobalTest, TheSkinNameChoosesTheLanguage)
{
    struct Case {
        std::string skin;
        std::string language;
    };
    const std::vector<Case> cases = {
        {"{'name': 'Oskavel'}", "zho"},
        {"{'name': 'Mistvale'}", "eng"},
        {"{'version': '1.0'}", "eng"},
    };
    for (const Case& row : cases) {
        usePackage(defaultWebsiteConfig(), row.skin);
        engine::Node* holder = engine.scenes().createRoot("Holder");
        Global* state = holder->addComponent<Global>();
        runner.frame();
        EXPECT_EQ(state->langCommonMessage["marker"]["lang"].asString(), row.language) << row.skin;
        EXPECT_EQ(state->langGameView["marker"]["lang"].asString(), row.language) << row.skin;
        holder->destroy();
        runner.frame();
    }
}

TEST_F(GlobalTest, MissingOrBrokenFilesGiveEmptyDocumentsAndStartUpGoesOn)
{
    engine::log::LogCapture log;
    usePackage(defaultWebsiteConfig(), "{'name': 'Mistvale', broken", false);
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok("{}"));
    startLobby();
    Global* state = Global::global;
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->skinInfo.isObject());
    EXPECT_EQ(state->skinInfo.size(), 0U);
    EXPECT_TRUE(state->colorConfig.isObject());
    EXPECT_EQ(state->colorConfig.size(), 0U);
    EXPECT_TRUE(log.contains("color-config.json"));
    EXPECT_TRUE(log.contains(engine::log::Level::Warn, "json: broken text"));
    // The other steps still ran.
    EXPECT_EQ(state->websiteConfig["agentNumber"].asString(), "7301");
    EXPECT_EQ(state->langGameView["marker"]["lang"].asString(), "eng");
    EXPECT_EQ(http.requests().size(), 1U);
}

TEST_F(GlobalTest, BothAttributeRequestsFailingSwitchToTheFallbackAddresses)
{
    usePackage(defaultWebsiteConfig(), kSkinWithFallback);
    startLobby();
    runner.frames(3);
    Global* state = Global::global;
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_EQ(state->skinInfo["host"].asString(), "http://127.0.0.1:11");
    EXPECT_EQ(state->skinInfo["manifestUrl"].asString(), "http://127.0.0.1:11/m");
    EXPECT_EQ(state->skinInfo["gsUrl"].asString(), "ws://127.0.0.1:12/gs");
    EXPECT_EQ(state->skinInfo["packages"]["android"]["url"].asString(), "https://127.0.0.1:13/a.apk");
    EXPECT_FALSE(state->skinInfo.has("fallbackInfo"));
    EXPECT_TRUE(state->isTriedToFallbackUrl);
    EXPECT_TRUE(state->attributes.isEmpty());
    EXPECT_FALSE(loading->isSpinning());
    EXPECT_EQ(SocketController::socketManager->gsUrl(), "ws://127.0.0.1:12/gs");
    // The retry keeps the time-out of the first request.
    EXPECT_DOUBLE_EQ(http.requests()[1].timeoutSeconds, 10.0);
    runner.advance(30);
    EXPECT_EQ(http.requests().size(), 2U);
}

TEST_F(GlobalTest, ASuccessfulRetryStoresTheAttributes)
{
    usePackage(defaultWebsiteConfig(), kSkinWithFallback);
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::withStatus(503));
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok(R"({"lobbyTitleSchedule":"Daily"})"));
    startLobby();
    runner.frames(3);
    Global* state = Global::global;
    EXPECT_EQ(state->attributes["lobbyTitleSchedule"].asString(), "Daily");
    EXPECT_TRUE(state->isTriedToFallbackUrl);
    EXPECT_FALSE(loading->isSpinning());
    EXPECT_EQ(http.requests().size(), 2U);
}

TEST_F(GlobalTest, ASilentBackEndReleasesTheSpinnerAfterTwoTimeOuts)
{
    usePackage(defaultWebsiteConfig(), kSkinWithFallback);
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::never());
    startLobby();
    runner.advance(9.9);
    EXPECT_EQ(http.requests().size(), 1U);
    runner.advance(0.2);
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_TRUE(loading->isSpinning());
    runner.advance(9.8);
    EXPECT_TRUE(loading->isSpinning());
    runner.advance(0.3);
    EXPECT_FALSE(loading->isSpinning());
    EXPECT_TRUE(Global::global->attributes.isEmpty());
}

TEST_F(GlobalTest, WithoutFallbackAFailureChangesNothing)
{
    usePackage(defaultWebsiteConfig(), "{'name': 'Plainvale', 'host': 'http://127.0.0.1:1', 'gsUrl': 'ws://x'}");
    startLobby();
    EXPECT_FALSE(loading->isSpinning());
    runner.frames(3);
    Global* state = Global::global;
    ASSERT_EQ(http.requests().size(), 1U);
    EXPECT_DOUBLE_EQ(http.requests()[0].timeoutSeconds, 0.0);
    EXPECT_TRUE(state->attributes.isEmpty());
    EXPECT_FALSE(state->isTriedToFallbackUrl);
    EXPECT_EQ(state->skinInfo["host"].asString(), "http://127.0.0.1:1");
    EXPECT_EQ(SocketController::socketManager->gsUrl(), "");
}

TEST_F(GlobalTest, ASecondGlobalIsDestroyedAndTheFirstSurvivesSceneLoads)
{
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok("{}"));
    startLobby();
    Global* first = Global::global;
    ASSERT_NE(first, nullptr);
    first->sessionToken = "kept";
    enterTableScene();
    EXPECT_EQ(Global::global, first);
    engine.scenes().loadScene("IntroScene");
    auto globals = [this] {
        int count = 0;
        for (engine::Node* node : engine.scenes().roots()) {
            count += node->getComponent<Global>() != nullptr ? 1 : 0;
        }
        return count;
    };
    // The copy the lobby brings is gone with the frame that built the scene.
    runner.frame();
    EXPECT_EQ(globals(), 1);
    runner.frames(2);
    EXPECT_EQ(Global::global, first);
    EXPECT_EQ(first->sessionToken, "kept");
    EXPECT_EQ(globals(), 1);
    // The copy did not run the start-up again (the table scene re-reads only the profile and the
    // preference document).
    const auto& requests = http.requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                  [](const engine::HttpRequest& request) { return request.url == kAttributesUrl; }),
        1);
}

TEST_F(GlobalTest, TheBackKeyAsksToCloseOnAndroidOnly)
{
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok("{}"));
    startLobby();
    engine::EventSystem& events = engine.services().events();
    events.pressBack();
    runner.frames(5);
    EXPECT_EQ(lobbyPopup->openCount(), 1);
    EXPECT_EQ(lobbyPopup->shownType(), 1000);
    EXPECT_EQ(lobbyPopup->shownMessage(), "Do you want to close Mistvale?");

    engine.services().device().setPlatformKind(engine::PlatformKind::IOS);
    events.pressBack();
    runner.frames(2);
    EXPECT_EQ(lobbyPopup->openCount(), 1);
}

TEST_F(GlobalTest, TheBackKeyAtTablesUsesTheFocusedTablesBox)
{
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok("{}"));
    startLobby();
    enterTablesScene();
    engine.services().events().pressBack();
    runner.frame();
    EXPECT_EQ(CommonUiPopup::popup, popupOf(1));
    EXPECT_EQ(popupOf(0)->openCount(), 1);
    EXPECT_EQ(popupOf(0)->shownType(), 1000);
    EXPECT_EQ(popupOf(1)->openCount(), 0);
}

TEST_F(GlobalTest, QuittingLeavesTablesOnlyInTheTableScene)
{
    http.answer("GET", kAttributesUrl, FakeHttpClient::Answer::ok("{}"));
    startLobby();
    Global::global->onApplicationQuit();
    enterTablesScene();
    EXPECT_TRUE(bridge.sent.empty());
    Global::global->onApplicationQuit();
    EXPECT_EQ(bridge.described(), (std::vector<std::string>{"Leave@10", "Leave@11"}));
}

TEST_F(GlobalTest, NextPhaseAccountsComeFromThePackagedList)
{
    Global* state = root->addComponent<Global>();
    EXPECT_FALSE(state->isNextPahseAccount());
    const Json list = Json::parse(*engine.services().packagedFiles().readText(Global::kNextPhaseAccountsPath));
    ASSERT_EQ(list["accounts"].size(), 13U);
    const std::string listed = list["accounts"][5].asString();
    state->externalId = listed;
    EXPECT_TRUE(state->isNextPahseAccount());
    std::string upper = listed;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    state->externalId = upper;
    EXPECT_FALSE(state->isNextPahseAccount());
    state->externalId = "00000000-0000-4000-8000-000000000000";
    EXPECT_FALSE(state->isNextPahseAccount());
}

TEST_F(GlobalTest, InitDataResetsTheTableBeingOpened)
{
    Global* state = root->addComponent<Global>();
    state->gameNumber = 12;
    state->tableNumber = 3;
    state->entryIndex = 1;
    state->entranceFrom = 99;
    state->playType = "Cash";
    state->isInvite = true;
    state->isRush = true;
    state->isObserved = true;
    state->isBSatellite = true;
    state->entryIndexes = Json::parse("[1,2]");
    state->selectedBigLobbyGameNumber = 7;
    state->initData();
    EXPECT_EQ(state->gameNumber, -1);
    EXPECT_EQ(state->tableNumber, -1);
    EXPECT_EQ(state->entryIndex, -1);
    EXPECT_EQ(state->entranceFrom, -1);
    EXPECT_EQ(state->playType, "");
    EXPECT_FALSE(state->isInvite || state->isRush || state->isObserved || state->isBSatellite);
    EXPECT_TRUE(state->entryIndexes.isEmpty());
    // Selections outside the table being opened stay.
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 7);
}

TEST_F(GlobalTest, LanguageNamesNeverLeaveTheLanguageFolder)
{
    engine::log::LogCapture log;
    Global* state = root->addComponent<Global>();
    state->getLangInfo("eng");
    ASSERT_TRUE(state->langGameView.has("common"));
    for (const char* code : {"../config", "..", "eng/../../local_www", "", "/etc"}) {
        state->getLangInfo(code);
        EXPECT_EQ(state->langGameView.size(), 0U) << code;
        EXPECT_EQ(state->langCommonMessage.size(), 0U) << code;
    }
    EXPECT_EQ(state->getLangWithPath("eng", "../../config/color-config.json").size(), 0U);
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "refused language file"));
    // A well-formed code without packaged files reads the English tables.
    state->getLangInfo("fra");
    EXPECT_EQ(state->langDesktopWebsiteView2["header-menu"]["options"].asString(), "Settings");
}

} // namespace
