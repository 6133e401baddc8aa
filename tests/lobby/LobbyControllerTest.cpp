// The lobby root's view switch: the per-view steps, the login switch, the intro groups, the site
// pages with their page-address answers, the fallback after a failed request and the back button.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/IntroViewController.h"
#include "lobby/LobbyPageGeometry.h"
#include "lobby/SideNaviController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "platform/ui/Toggle.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace testlobby {
namespace {

namespace layout = lobby_layout;
using engine::Json;

// The views the switch hides and shows, by their layout names.
const std::vector<std::string_view> kViews = {layout::kIntroView, layout::kCashGamesView, layout::kJackpotsView,
    layout::kCasinoView, layout::kMessageCenterView, layout::kMyTournamentsView, layout::kTournamentGamesView,
    layout::kBigLobbyView, layout::kLoginView};

// The tests switch views on a running lobby and then read the nodes, the global state and two
// records: sent for the bridge's messages and the connector page for its scripts. Page addresses
// are mostly handed straight to onPageAddress with the current switch id, so that only the test
// with the slow back-end has to wait for one.
class LobbyControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        // A switch from the home view, as most switches are.
        lobby->setActiveView(LobbyMenu::Intro);
        // Entering the lobby and switching home may leave messages and scripts of their own;
        // clearing both records last lets a test count from zero.
        sent.sent.clear();
        connectorPage()->clearScripts();
    }

    // A set makes the comparison independent of order, and collecting every shown view lets a test
    // notice one that stayed open by mistake as well as one that is missing.
    std::set<std::string_view> shownViews() const
    {
        std::set<std::string_view> shown;
        for (std::string_view view : kViews) {
            if (isShown(view)) {
                shown.insert(view);
            }
        }
        return shown;
    }

    // Both read the button's own flag, not whether it can be seen: at Login the back button counts
    // as shown although the header around it is hidden.
    bool backShown() const { return header()->backButton->activeSelf(); }
    bool multitableShown() const { return header()->MultitableButton->activeSelf(); }

    // The id of the request the last switch made, as the page-address answer carries it.
    uint64_t request() const { return lobby->viewSwitchId(); }

    // The answer has the shape {"url": ...}; onPageAddress treats an object without url as a
    // failure.
    Json answerWith(const std::string& url) const
    {
        Json answer = Json::object();
        answer.set("url", url);
        return answer;
    }
};

// What one switch has to leave behind. The side navigation button needs no member, since it is
// expected to be the opposite of back.
struct ViewStep {
    LobbyMenu view;
    std::set<std::string_view> shown;
    bool header;
    bool footer;
    bool back;
    bool multitable;
};

TEST_F(LobbyControllerTest, EveryViewShowsItsObjectsHeaderAndButtonsInTheTableOrder)
{
    // The expected views are those straight after the switch, before a page address has been
    // handed over; that is why pages such as Cashier still list the home view here.
    const std::vector<ViewStep> steps = {
        {LobbyMenu::None, {}, true, true, true, false},
        {LobbyMenu::Login, {layout::kLoginView}, false, false, true, false},
        {LobbyMenu::CreateAccount, {}, true, false, true, false},
        {LobbyMenu::ForgotPassword, {}, true, false, true, false},
        {LobbyMenu::Intro, {layout::kIntroView}, true, true, false, true},
        {LobbyMenu::CashGamesIntro, {layout::kIntroView}, true, true, true, true},
        {LobbyMenu::OmahaGamesIntro, {layout::kIntroView}, true, true, true, true},
        {LobbyMenu::CashGames, {layout::kCashGamesView}, true, true, true, true},
        {LobbyMenu::OmahaGames, {layout::kCashGamesView}, true, true, true, true},
        {LobbyMenu::FleetorGames, {layout::kCashGamesView}, true, true, true, true},
        {LobbyMenu::TournamentGamesIntro, {layout::kIntroView}, true, true, true, true},
        {LobbyMenu::TournamentGames, {layout::kTournamentGamesView}, true, true, true, true},
        {LobbyMenu::SngGames, {layout::kTournamentGamesView}, true, true, true, true},
        {LobbyMenu::Jackpots, {layout::kJackpotsView}, true, true, true, false},
        {LobbyMenu::MessageCenter, {layout::kMessageCenterView}, true, true, true, false},
        {LobbyMenu::MyTournaments, {layout::kMyTournamentsView}, true, true, true, false},
        {LobbyMenu::BigLobby, {layout::kBigLobbyView}, true, false, true, false},
        // The browser pages hide the home view until their address arrives; sports keeps it.
        {LobbyMenu::Casino, {}, true, true, true, false},
        {LobbyMenu::Sports, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Velocor, {}, true, true, true, false},
        {LobbyMenu::Cindrel, {}, true, true, true, false},
        // The account pages open over the view underneath.
        {LobbyMenu::Deposit, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Profile, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Cashier, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Refer, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Rewards, {layout::kIntroView}, true, true, true, false},
        {LobbyMenu::Promotions, {}, true, true, true, false},
        {LobbyMenu::Help, {}, true, true, true, false},
        {LobbyMenu::SpinToGeInInfo, {layout::kIntroView}, true, true, true, false},
    };
    for (const ViewStep& step : steps) {
        SCOPED_TRACE(std::string(lobbyMenuName(step.view)));
        // Each row starts from home again, because several switches leave the view beneath
        // untouched and would otherwise show whatever the previous row had opened.
        lobby->setActiveView(LobbyMenu::Intro);
        lobby->setActiveView(step.view);
        EXPECT_EQ(shownViews(), step.shown);
        EXPECT_EQ(lobby->headerView->activeSelf(), step.header);
        EXPECT_EQ(lobby->footerView->activeSelf(), step.footer);
        EXPECT_EQ(backShown(), step.back);
        EXPECT_EQ(header()->sideNaviButton->activeSelf(), !step.back);
        EXPECT_EQ(multitableShown(), step.multitable);
        EXPECT_EQ(state->targetIntroView, step.view);
        EXPECT_EQ(state->currentIntroView, step.view);
        // Landscape is allowed for sports alone; the rows after it show that the next switch takes
        // it away again.
        EXPECT_EQ(engine.services().display().autorotation().landscapeLeft, step.view == LobbyMenu::Sports);
        EXPECT_EQ(engine.services().display().autorotation().landscapeRight, step.view == LobbyMenu::Sports);
    }
}

TEST_F(LobbyControllerTest, OnlyPagesThatCoverTheViewKeepTheBridgesHalfReceivedPieces)
{
    lobby->setActiveView(LobbyMenu::CashGames);
    EXPECT_EQ(connectorPage()->countScript("window.cleanSplitStringsForWebView();"), 1);
    lobby->setActiveView(LobbyMenu::Deposit);
    lobby->setActiveView(LobbyMenu::SpinToGeInInfo);
    EXPECT_EQ(connectorPage()->countScript("window.cleanSplitStringsForWebView();"), 1);

    // The first switch after the table scene skips it once and consumes the flag.
    state->isFromGC = true;
    // The set flag suppresses the clean-up for this one switch, so the count stays at 1 although
    // the jackpots replace the view.
    lobby->setActiveView(LobbyMenu::Jackpots);
    EXPECT_FALSE(state->isFromGC);
    EXPECT_EQ(connectorPage()->countScript("window.cleanSplitStringsForWebView();"), 1);
    lobby->setActiveView(LobbyMenu::Intro);
    // The flag is used up, so this switch runs the script again and the count goes from 1 to 2.
    EXPECT_EQ(connectorPage()->countScript("window.cleanSplitStringsForWebView();"), 2);
}

TEST_F(LobbyControllerTest, TheLoginSwitchLogsOutEndsTheBackEndSessionAndKeepsOnlyRememberedInputs)
{
    // Two different tokens, so that the header checked below shows which of them the log-out
    // request uses.
    state->sessionToken = "session-1";
    state->internalToken = "internal-1";
    state->playerRestrictions = Json::parse(R"({"games": {"temporary": {"Poker": true}}})");
    bridge->isConnected = true;
    form()->inputId->setText("alice");
    form()->inputPassword->setText("s3cret");
    auto* navigation = lobby->sideNaviVew->getComponent<SideNaviController>();
    navigation->openSideNavigation();
    runner.frames(10);

    lobby->setActiveView(LobbyMenu::Login);
    EXPECT_TRUE(state->sessionToken.empty());
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_TRUE(state->playerRestrictions.isEmpty());
    EXPECT_FALSE(bridge->isConnected);
    EXPECT_EQ(connectorPage()->countScript("window.closeCoreServer()"), 1);
    // The side navigation slides out and hides.
    EXPECT_FALSE(navigation->isOpened);
    runner.frames(10);
    EXPECT_FALSE(lobby->sideNaviVew->activeSelf());
    EXPECT_EQ(form()->inputId->text(), "");
    EXPECT_EQ(form()->inputPassword->text(), "");
    // The log-out request carries the token the player held.
    ASSERT_EQ(requestsTo("POST", "/frontend/logout"), 1);
    // The state has lost the token by now, so the request must have taken it before the switch
    // cleared it.
    EXPECT_EQ(engine::findHeader(http.lastRequest()->headers, "Authorization").value_or(""), "Bearer internal-1");

    // Logged out already: nothing more to end; remembered inputs stay.
    form()->isRememberPassword->setIsOn(true);
    form()->inputId->setText("alice");
    lobby->setActiveView(LobbyMenu::Login);
    // Both tokens are already empty, so the count stays at 1 instead of reaching 2.
    EXPECT_EQ(requestsTo("POST", "/frontend/logout"), 1);
    EXPECT_EQ(form()->inputId->text(), "alice");
}

TEST_F(LobbyControllerTest, IntroGroupsChooseWhatTheHomeViewShowsAndAskTheLiveCounts)
{
    auto* intro = lobby->introView->getComponent<IntroViewController>();
    // Leftovers of an earlier selection; the switches below differ in which of them they clear.
    state->selectedPlayView = LobbyMenu::CashGames;
    state->selecedLimitType = "No Limit";
    state->selectedTournamentCategory = TournamentCategory::Steps;

    lobby->setActiveView(LobbyMenu::TournamentGamesIntro);
    EXPECT_FALSE(intro->mainIntroCategory1->activeSelf());
    EXPECT_FALSE(intro->cashGamesIntroGroup->activeSelf());
    EXPECT_TRUE(intro->tournamentGamesIntroGroup->activeSelf());
    // The tournament group clears the tournament category but leaves the cash limit, which the
    // cash group clears in its turn.
    EXPECT_EQ(state->selectedTournamentCategory, TournamentCategory::None);
    EXPECT_EQ(state->selecedLimitType, "No Limit");

    lobby->setActiveView(LobbyMenu::CashGamesIntro);
    EXPECT_TRUE(intro->cashGamesIntroGroup->activeSelf());
    EXPECT_FALSE(intro->tournamentGamesIntroGroup->activeSelf());
    EXPECT_EQ(state->selecedLimitType, "");
    EXPECT_EQ(sent.types(), (std::vector<std::string>{"LiveConnectivity", "LiveConnectivity"}));
    EXPECT_EQ(sent.sent.back().payload.dump(), "{}");

    lobby->setActiveView(LobbyMenu::Intro);
    for (engine::Node* row : {intro->mainIntroCategory1, intro->mainIntroCategory2, intro->mainIntroCategory3}) {
        EXPECT_TRUE(row->activeSelf());
    }
    EXPECT_FALSE(intro->cashGamesIntroGroup->activeSelf());
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::None);
    // Going home asks nothing, so the two messages of the group switches remain the only ones.
    EXPECT_EQ(sent.sent.size(), 2u);
}

TEST_F(LobbyControllerTest, ConfiguredPagesOpenBelowTheHeaderAndTheNextSwitchClosesThem)
{
    // The demonstration configuration names the forgotten-password and help pages.
    lobby->setActiveView(LobbyMenu::ForgotPassword);
    // The page opens within the switch itself, because its address comes from the configuration
    // and need not be asked for.
    ASSERT_TRUE(lobby->forgotPasswordView.isOpen());
    const engine::SitePageView& page = *lobby->forgotPasswordView.page;
    EXPECT_EQ(page.url(), "http://127.0.0.1:18080/site/forgot-password");
    // 182 × 1080 ÷ 800 pixels of header on the default phone.
    const engine::WebViewFrame frame = page.frame();
    EXPECT_EQ(frame.x, 0);
    // 182 × 1080 ÷ 800 is 245.7, and the fraction is dropped. The page takes the remaining 1920 −
    // 245 = 1675 pixels down to the lower edge, as the footer is hidden in this view.
    EXPECT_EQ(frame.y, 245);
    EXPECT_EQ(frame.width, 1080);
    EXPECT_EQ(frame.height, 1920 - 245);
    EXPECT_TRUE(page.isVisible());
    EXPECT_DOUBLE_EQ(page.transitionSeconds(), 0.4);
    ASSERT_NE(lobby->forgotPasswordView.backdrop, nullptr);

    lobby->setActiveView(LobbyMenu::Help);
    EXPECT_FALSE(lobby->forgotPasswordView.isOpen());
    EXPECT_EQ(lobby->forgotPasswordView.backdrop, nullptr);
    ASSERT_TRUE(lobby->helpView.isOpen());
    EXPECT_EQ(lobby->helpView.page->url(), "http://127.0.0.1:18080/site/faq");

    // No address configured: the switch completes without a page.
    lobby->setActiveView(LobbyMenu::CreateAccount);
    EXPECT_FALSE(lobby->helpView.isOpen());
    EXPECT_FALSE(lobby->createAccountView.isOpen());
    EXPECT_TRUE(lobby->headerView->activeSelf());
}

TEST_F(LobbyControllerTest, AccountPagesFillTheirOwnSlotsBetweenHeaderAndFooter)
{
    lobby->setActiveView(LobbyMenu::Cashier);
    // The answer is handed over with the id of the switch just made, because an answer to an
    // earlier switch would be dropped.
    lobby->onPageAddress(LobbyMenu::Cashier, request(), answerWith("https://site.example/cashier?session=x"));
    ASSERT_TRUE(lobby->cashierView.isOpen());
    EXPECT_FALSE(lobby->depositView.isOpen());
    EXPECT_EQ(lobby->cashierView.page->url(), "https://site.example/cashier?session=x");
    // The page fills the gap between header and footer: 146 × 1080 ÷ 800 = 197.1 is cut to 197,
    // which leaves 1920 − 245 − 197 = 1478 pixels.
    const engine::WebViewFrame frame = lobby->cashierView.page->frame();
    EXPECT_EQ(frame.y, 245);
    // 146 × 1080 ÷ 800 pixels of footer.
    EXPECT_EQ(frame.height, 1920 - 245 - 197);
    // Until the address arrived the home view stayed visible; opening the page hides it.
    EXPECT_FALSE(isShown(layout::kIntroView));
    EXPECT_TRUE(lobby->footerView->activeSelf());

    lobby->setActiveView(LobbyMenu::Deposit);
    lobby->onPageAddress(LobbyMenu::Deposit, request(), answerWith("https://site.example/deposit"));
    // The switch to the deposit page has closed the cashier, so the two slots are not filled
    // together.
    EXPECT_FALSE(lobby->cashierView.isOpen());
    EXPECT_TRUE(lobby->depositView.isOpen());
}

TEST_F(LobbyControllerTest, BrowserPagesOpenOutsideAndRewardsLeavesTheViewBeneath)
{
    lobby->setActiveView(LobbyMenu::Casino);
    EXPECT_FALSE(isShown(layout::kIntroView));
    lobby->onPageAddress(LobbyMenu::Casino, request(), answerWith("https://casino.example/"));
    // The page runs in the browser, outside the client, so the hidden home view is brought back
    // for the player to return to.
    EXPECT_TRUE(isShown(layout::kIntroView));
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://casino.example/"}));

    lobby->OnClickMessageCenter();
    lobby->setActiveView(LobbyMenu::Rewards);
    lobby->onPageAddress(LobbyMenu::Rewards, request(), answerWith("https://rewards.example/"));
    // Rewards did not hide the view beneath, so nothing is restored: the message centre stays and
    // the home view must not appear with it.
    EXPECT_TRUE(isShown(layout::kMessageCenterView));
    EXPECT_FALSE(isShown(layout::kIntroView));
    EXPECT_EQ(browser->openedUrls().back(), "https://rewards.example/");
    EXPECT_FALSE(lobby->rewardsView.isOpen());
}

TEST_F(LobbyControllerTest, AResizedWindowKeepsTheHeaderAndTheFooterOnTheScreen)
{
    // The lobby was laid out for an upright phone; the window then turns wide, squat or tall.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1080, 1500}, std::pair{900, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        device().setScreenSize({width, height});
        // SetUp built the lobby at the default phone size; one frame lets the canvas take up the
        // new size without loading the scene again.
        runner.frames(1);
        const engine::Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
        const engine::Node* head = part(layout::kHeader);
        const engine::Node* foot = part(layout::kFooter);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(foot, nullptr);
        // The offset is in the node's own units, measured from its middle: half the height up
        // gives the upper edge, which is then mapped to screen pixels.
        const float headTop = engine::Canvas::screenPointOf(head, {0, head->transform().size.y / 2}, screen).y;
        const float footBottom = engine::Canvas::screenPointOf(foot, {0, -foot->transform().size.y / 2}, screen).y;
        const float headRight = engine::Canvas::screenPointOf(head, {head->transform().size.x / 2, 0}, screen).x;
        // Points with y up from the screen's lower edge.
        EXPECT_LE(headTop, screen.y + 0.5F);
        EXPECT_GE(footBottom, -0.5F);
        EXPECT_LE(headRight, screen.x + 0.5F);
        // The lobby fills one side of the window.
        EXPECT_TRUE(std::abs(headTop - screen.y) < 1 || std::abs(headRight - screen.x) < 1);
    }
}

TEST_F(LobbyControllerTest, TheSportsPageTakesTheWholeScreenInLandscapeAndItsFrameBack)
{
    engine::DeviceInfo& device = this->device();
    lobby->setActiveView(LobbyMenu::Sports);
    EXPECT_TRUE(isShown(layout::kIntroView));
    lobby->onPageAddress(LobbyMenu::Sports, request(), answerWith("https://sports.example/"));
    EXPECT_FALSE(isShown(layout::kIntroView));
    ASSERT_TRUE(lobby->sportsView.isOpen());
    EXPECT_EQ(lobby->sportsView.page->frame().height, 1920 - 245 - 197);

    device.setScreenSize({1920, 1080});
    device.setOrientation(engine::ScreenOrientation::LandscapeLeft);
    // No frame is run between the device change and this read, so the page has to follow the turn
    // at once. Header and footer give way: the page covers the full 1920 × 1080.
    engine::WebViewFrame frame = lobby->sportsView.page->frame();
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.y, 0);
    EXPECT_EQ(frame.width, 1920);
    EXPECT_EQ(frame.height, 1080);

    // Back to portrait: the heights kept with the page, not new ones.
    device.setScreenSize({1080, 1920});
    device.setOrientation(engine::ScreenOrientation::Portrait);
    frame = lobby->sportsView.page->frame();
    EXPECT_EQ(frame.y, 245);
    EXPECT_EQ(frame.height, 1920 - 245 - 197);
}

TEST_F(LobbyControllerTest, APageAddressThatArrivesAfterThePlayerMovedOnIsDropped)
{
    lobby->setActiveView(LobbyMenu::Profile);
    // The id is kept before moving on, since the next switch makes request() return another one.
    const uint64_t profileRequest = request();
    lobby->OnClickMyTournaments();
    // The view and the id are those of the old request; the id no longer matches the current
    // switch, so no page opens over the tournaments.
    lobby->onPageAddress(LobbyMenu::Profile, profileRequest, answerWith("https://site.example/profile"));
    EXPECT_FALSE(lobby->profileView.isOpen());
    EXPECT_TRUE(isShown(layout::kMyTournamentsView));

    // A late failure does not send the player home either.
    lobby->setActiveView(LobbyMenu::Casino);
    const uint64_t casinoRequest = request();
    lobby->OnClickMyTournaments();
    // Without the check of the id this failure would send the player from the tournaments to the
    // home view.
    lobby->onPageAddressFailed(LobbyMenu::Casino, casinoRequest);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::MyTournaments);
    EXPECT_TRUE(browser->openedUrls().empty());
}

TEST_F(LobbyControllerTest, AFailedPageRequestKeepsTheMessageCentreOnlyForAPlayerWhoCameFromIt)
{
    lobby->OnClickMessageCenter();
    // The failure handling goes by selectedPlayView: MessageCenter keeps the view that is showing,
    // while None below sends the player home.
    state->selectedPlayView = LobbyMenu::MessageCenter;
    lobby->setActiveView(LobbyMenu::Deposit);
    lobby->onPageAddressFailed(LobbyMenu::Deposit, request());
    EXPECT_TRUE(isShown(layout::kMessageCenterView));
    // The current view remains the failed page although the message centre is what shows, and the
    // back button stays.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Deposit);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(footer()->activeMenu(), "Inbox");

    state->selectedPlayView = LobbyMenu::None;
    lobby->setActiveView(LobbyMenu::Deposit);
    lobby->onPageAddressFailed(LobbyMenu::Deposit, request());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    EXPECT_TRUE(isShown(layout::kIntroView));
    EXPECT_EQ(footer()->activeMenu(), "Home");

    // An answer without an address is a failure too.
    lobby->setActiveView(LobbyMenu::Refer);
    lobby->onPageAddress(LobbyMenu::Refer, request(), Json::object());
    EXPECT_FALSE(lobby->referView.isOpen());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
}

TEST_F(LobbyControllerTest, PageAddressesAreAskedByCodeAndALateAnswerFindsThePlayerElsewhere)
{
    const std::string pageAddress = std::string(kApiHost) + "/site/vesk-page";
    // The delay leaves a window in which the spinner can be seen and the player can move on.
    engine::FakeHttpClient::Answer slow = engine::FakeHttpClient::Answer::ok(R"({"url": "https://site.example/cashier"})");
    slow.delaySeconds = 1;
    http.answer("POST", pageAddress, slow);

    lobby->OnClickCashier();
    EXPECT_TRUE(CommonUiLoading::loading->isSpinning());
    const Json body = Json::parse(http.lastRequest()->body);
    EXPECT_EQ(body["SectionAcronym"].asString(), "MBDP");
    // 1.1 seconds go past the delay of 1 second, so the answer has arrived and the spinner has
    // stopped.
    runner.advance(1.1);
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    ASSERT_TRUE(lobby->cashierView.isOpen());
    EXPECT_EQ(lobby->cashierView.page->url(), "https://site.example/cashier");

    lobby->OnClickCashier();
    // Half a second in, the answer is still on its way; the further second below brings the total
    // to 1.5, past its arrival, with the player already elsewhere.
    runner.advance(0.5);
    lobby->OnClickMyTournaments();
    runner.advance(1);
    EXPECT_FALSE(lobby->cashierView.isOpen());
    EXPECT_TRUE(isShown(layout::kMyTournamentsView));

    // A refused request has shown its box; the player goes home.
    http.clearAnswers();
    http.answer("POST", pageAddress, engine::FakeHttpClient::Answer::withStatus(500, "{}"));
    lobby->onClickProfile();
    runner.frames(2);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    // The box quotes the HTTP status in brackets; only that part is searched for, so the rest of
    // the wording is free to change.
    EXPECT_TRUE(CommonUiPopup::popup->bodyText()->text().find("(500)") != std::string::npos);
}

TEST_F(LobbyControllerTest, TheBackButtonFollowsTheBackTableAndClosesAnOpenTournamentPanelFirst)
{
    lobby->OnClickNoLimit();
    // Each press climbs one level: from the list to its intro group, then home.
    header()->OnClickBackButton();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::CashGamesIntro);
    header()->OnClickBackButton();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    EXPECT_EQ(footer()->activeMenu(), "Home");

    lobby->OnClickBigLobby();
    auto* page = lobby->bigLobbyView->getComponent<LobbyperController>();
    // The component holds the inner panel's transform; the node that is switched on and off is its
    // parent.
    engine::Node* prizePool = page->prizePoolPanelTransform->parent();
    prizePool->setActive(true);
    // Panel and dim are switched on by hand, in place of a player opening them; the dim has to be
    // active for the back button to close the panel first.
    header()->bigLobbyDim()->setActive(true);
    header()->OnClickBackButton();
    EXPECT_FALSE(prizePool->activeSelf());
    // This press is used up by closing the panel, so the view does not change.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);

    // With the dim gone the back goes to the tournament list.
    header()->bigLobbyDim()->setActive(false);
    header()->OnClickBackButton();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::SngGames);
    EXPECT_EQ(state->selectedTournamentCategory, TournamentCategory::All);
}

} // namespace
} // namespace testlobby
