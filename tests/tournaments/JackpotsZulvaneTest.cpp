// The jackpot view's auto-registration tab: the account's stored document, the switch that locks
// the options, and the options and switch as a new start of the client finds them.
#include "tests/tournaments/JackpotsFixture.h"

#include "core/ZulvaneStore.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testtournaments {
namespace {

constexpr const char* kOmahaOn = R"({"enabled":true,"gameTypes":["Omaha"],"betLimitTypes":["Pot Limit"],)"
                                 R"("maxStakes":{"type":"Tournament Dollars","value":2500},)"
                                 R"("preferredStakes":{"type":"Tournament Dollars","value":1000},)"
                                 R"("reservedSpacesForPreferredStakes":1,"maxConcurrentPlayCount":3})";

class JackpotsZulvaneTest : public JackpotsFixture {
protected:
    void openAs(const std::string& account)
    {
        enterConnectedLobby();
        state->profile.set("externalName", account);
        lobby->OnClickJackpots();
        runner.frames(1);
        jackpots()->setMenuFilter("Zulvane");
    }

    // The Omaha format, at most 2500 a game, 1000 as the favourite, three tables, places kept,
    // paid in tournament dollars.
    void chooseOmahaOptions() const
    {
        JackpotsController* list = jackpots();
        list->optionGameFormat->setValue(1);
        list->optionMaxBuyIn->setValue(2);
        list->optionFavouriteBuyIn->setValue(1);
        list->optionMaxMultiTableNum->setValue(2);
        list->optionIsSaveForPreferredStake->setIsOn(true);
        list->OnClickZulvaeTourneyBucks();
    }

    std::string stored(const std::string& account) { return stores.settings().get(ZulvaneStore::key(account)); }
    std::string switchText() const { return jackpots()->zulvaneTurnOnOffButtonText->text(); }
};

TEST_F(JackpotsZulvaneTest, TheSwitchStoresTheOptionsAndLocksThemUntilItIsTurnedOff)
{
    openAs("alice");
    JackpotsController* list = jackpots();
    EXPECT_TRUE(list->scrollRectForZulvane->activeSelf());
    EXPECT_EQ(switchText(), "Turn on");
    chooseOmahaOptions();
    // Changes alone store nothing.
    EXPECT_EQ(stored("alice"), "");

    list->OnClickZulvaneButton();
    EXPECT_EQ(stored("alice"), kOmahaOn);
    EXPECT_TRUE(state->balanceSwitchForZulvane);
    EXPECT_EQ(switchText(), "Turn off");
    EXPECT_EQ(list->zulvaneTurnOnOffButtonImg->color().toHtml(), "#757575FF");
    EXPECT_FALSE(list->optionMaxBuyIn->interactable());
    EXPECT_NEAR(list->labelOptionMaxBuyIn->color().a, 100.0F / 255.0F, 0.001F);
    // The money choice is locked while the switch is on.
    list->OnClickZulvaneRealMoney();
    EXPECT_EQ(list->maxBalanceType, "Tournament Dollars");
    EXPECT_TRUE(list->zulvaneTourneyBucksOnPanel->activeSelf());

    list->OnClickZulvaneButton();
    std::string off = kOmahaOn;
    off.replace(off.find("true"), 4, "false");
    EXPECT_EQ(stored("alice"), off);
    EXPECT_TRUE(list->optionMaxBuyIn->interactable());
    list->OnClickZulvaneRealMoney();
    EXPECT_EQ(list->maxBalanceType, "Cash");

    // Learn more opens the site's jackpot page in the browser.
    list->OnClickLearnMore();
    EXPECT_EQ(browser->openedUrls(), std::vector<std::string>{"http://127.0.0.1:18080/site/jackpots"});
}

TEST_F(JackpotsZulvaneTest, EachAccountHasItsOwnDocumentUnderAKeyNoNameCanBend)
{
    openAs("alice");
    chooseOmahaOptions();
    jackpots()->OnClickZulvaneButton();
    // Another account on the same device starts from its own (absent) document.
    lobby->setActiveView(LobbyMenu::Intro);
    state->profile.set("externalName", "bob");
    lobby->OnClickJackpots();
    jackpots()->optionGameFormat->setValue(0);
    jackpots()->OnClickZulvaneButton();
    EXPECT_EQ(stored("alice"), kOmahaOn);
    EXPECT_NE(stored("bob").find(R"("gameTypes":["Holdem"],"betLimitTypes":["No Limit"])"), std::string::npos)
        << stored("bob");
    // A plain name keeps the key as it was; any other byte is written as its escape.
    EXPECT_EQ(ZulvaneStore::key("566bf9d7-c55a_x.y"), "autoRegistration_566bf9d7-c55a_x.y");
    EXPECT_EQ(ZulvaneStore::key("bob/../alice%"), "autoRegistration_bob%2F..%2Falice%25");
}

TEST_F(JackpotsZulvaneTest, ANewStartShowsTheStoredOptionsAndTheSwitchAsTheTablesReadIt)
{
    openAs("alice");
    chooseOmahaOptions();
    jackpots()->OnClickZulvaneButton();
    ASSERT_EQ(stored("alice"), kOmahaOn);

    // The client quits and starts again: a new lobby and global state over the same settings file.
    engine.scenes().destroyAll();
    const std::filesystem::path file = stores.settings().file();
    stores.settings().close();
    ASSERT_TRUE(stores.settings().open(file));
    openAs("alice");
    JackpotsController* list = jackpots();
    EXPECT_EQ(list->optionGameFormat->value(), 1);
    EXPECT_EQ(list->optionMaxBuyIn->value(), 2);
    EXPECT_EQ(list->optionFavouriteBuyIn->value(), 1);
    EXPECT_EQ(list->optionMaxMultiTableNum->value(), 2);
    EXPECT_TRUE(list->optionIsSaveForPreferredStake->isOn());
    EXPECT_EQ(list->maxBalanceType, "Tournament Dollars");
    // The switch shows what is stored, so the view and what the tables read agree.
    EXPECT_TRUE(list->balanceSwitch);
    EXPECT_TRUE(state->balanceSwitchForZulvane);
    EXPECT_EQ(switchText(), "Turn off");
    EXPECT_FALSE(list->optionGameFormat->interactable());
    // Turning it off from there stores the same options switched off.
    list->OnClickZulvaneButton();
    EXPECT_NE(stored("alice").find(R"({"enabled":false,"gameTypes":["Omaha"])"), std::string::npos) << stored("alice");
}

TEST_F(JackpotsZulvaneTest, ADocumentThatDoesNotReadLeavesTheOptionsAsTheyAre)
{
    stores.settings().set(ZulvaneStore::key("alice"), R"({"enabled": tru)");
    openAs("alice");
    EXPECT_FALSE(jackpots()->balanceSwitch);
    EXPECT_EQ(jackpots()->optionGameFormat->value(), 0);
    // Values outside the choices leave their drop-downs as they were.
    stores.settings().set(ZulvaneStore::key("alice"),
        R"({"enabled": false, "gameTypes": ["Razz"], "betLimitTypes": ["No Limit"], "maxStakes": {"type": "Cash", "value": 7},
            "preferredStakes": {"value": 1000}, "maxConcurrentPlayCount": 9})");
    lobby->setActiveView(LobbyMenu::Intro);
    lobby->OnClickJackpots();
    EXPECT_EQ(jackpots()->optionGameFormat->value(), 0);
    EXPECT_EQ(jackpots()->optionMaxBuyIn->value(), 0);
    EXPECT_EQ(jackpots()->optionFavouriteBuyIn->value(), 1);
    EXPECT_EQ(jackpots()->optionMaxMultiTableNum->value(), 0);
    EXPECT_EQ(jackpots()->maxBalanceType, "Cash");
}

} // namespace
} // namespace testtournaments
