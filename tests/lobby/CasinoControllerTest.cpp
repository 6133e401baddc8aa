// The casino view: its entries by the hidden game types, their logos by language, and the page
// each opens in the browser.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/CasinoController.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiLoading.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::FakeHttpClient;
using engine::Json;

// Enters a lobby and looks at the casino view's component after planting the hidden-games record,
// the language or a web answer in the fixture's shared objects. The tests that plant state do so
// before calling show(), because they read the entries as the view leaves them when it is switched
// on again. The last test follows one click from the request body through the answer to the
// browser.
class CasinoControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        casino = lobby->casinoView->getComponent<CasinoController>();
    }

    void show()
    {
        // The view goes off first, so that the next line is a real change from inactive to active
        // whatever state an earlier step left.
        lobby->casinoView->setActive(false);
        lobby->casinoView->setActive(true);
    }

    CasinoController* casino = nullptr;
};

TEST_F(CasinoControllerTest, EntriesHideByTheHiddenGameTypes)
{
    // True hides and false keeps: casino takes away the classic entry, slot leaves the slots one,
    // and the live dealer entry stays without a key of its own here.
    state->preference.set("disableGames", Json::parse(R"({"casino": true, "slot": false})"));
    show();
    EXPECT_FALSE(casino->classic->activeSelf());
    EXPECT_TRUE(casino->slots->activeSelf());
    EXPECT_TRUE(casino->liveDealer->activeSelf());
}

TEST_F(CasinoControllerTest, LogosComeFromThePictureSetOfTheLanguage)
{
    state->profile.set("language", "zho");
    show();
    EXPECT_EQ(casino->classic->getComponent<engine::Image>()->sprite(), "Casino/Casino_zho/Btn_Casino");
    EXPECT_EQ(casino->slots->getComponent<engine::Image>()->sprite(), "Casino/Casino_zho/Btn_Tagmoor");
    EXPECT_EQ(casino->liveDealer->getComponent<engine::Image>()->sprite(), "Casino/Casino_zho/Btn_LiveDealer");
    EXPECT_EQ(CasinoController::pictureSetFor("eng"), "Casino/Casino");
    EXPECT_EQ(CasinoController::pictureSetFor(""), "Casino/Casino");
    // A language that is no code never reaches the resource path.
    EXPECT_EQ(CasinoController::pictureSetFor("../../secrets"), "Casino/Casino");
}

TEST_F(CasinoControllerTest, AnEntryAsksItsPageAddressAndOpensItInTheBrowser)
{
    http.answer("POST", "http://127.0.0.1:18080/site/vesk-page", FakeHttpClient::Answer::ok(R"({"url": "https://example.org/slots"})"));
    show();
    // The spinner is checked before any frame runs, so the click itself has to start it; the
    // answer is taken up in the three frames that follow, which also stop it.
    casino->onClickCasinoBtn("slots");
    EXPECT_TRUE(CommonUiLoading::loading->isSpinning());
    runner.frames(3);
    EXPECT_EQ(Json::parse(http.lastRequest()->body)["SectionAcronym"].asString(), "WQZ");
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.org/slots"}));
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());

    // Emptying the log lets the last check speak for the second click alone. The name "poker" has
    // no page here, so no request may go out.
    http.clearRequests();
    casino->onClickCasinoBtn("poker");
    runner.frames(3);
    EXPECT_TRUE(http.requests().empty());
}

} // namespace
} // namespace testlobby
