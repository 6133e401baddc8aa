// Which controller takes lobby packets and which page code each browser and account view asks.
#include "lobby/LobbyViewRules.h"

#include <gtest/gtest.h>

namespace {

using Receiver = LobbyViewRules::PacketReceiver;

TEST(LobbyViewRulesTest, PacketsGoToTheControllerOfTheViewOnScreenOrNowhere)
{
    // The index is the numeric value of LobbyMenu: 7 to 9 go to CashList, 11 and 12 to
    // TournamentList, 17 to 28 to nobody. The order has to follow the enum, since an enumerator
    // inserted in the middle shifts the rows after it.
    const Receiver expected[29] = {Receiver::None, Receiver::None, Receiver::None, Receiver::None,
        Receiver::IntroView, Receiver::IntroView, Receiver::IntroView, Receiver::CashList, Receiver::CashList,
        Receiver::CashList, Receiver::IntroView, Receiver::TournamentList, Receiver::TournamentList, Receiver::Jackpots,
        Receiver::None, Receiver::MyTournaments, Receiver::TournamentPage, Receiver::None, Receiver::None,
        Receiver::None, Receiver::None, Receiver::None, Receiver::None, Receiver::None, Receiver::None,
        Receiver::None, Receiver::None, Receiver::None, Receiver::None};
    // The bound repeats the array's size; change both together, or views go unchecked or the loop
    // reads past the end.
    for (int32_t view = 0; view < 29; ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(LobbyViewRules::packetReceiverOf(static_cast<LobbyMenu>(view)), expected[view]);
    }
    // 40 lies outside the table and still has to yield None.
    EXPECT_EQ(LobbyViewRules::packetReceiverOf(static_cast<LobbyMenu>(40)), Receiver::None);
}

TEST(LobbyViewRulesTest, DepositAndCashierAskTheSamePageCode)
{
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Deposit), "MBDP");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Cashier), "MBDP");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Casino), "WQZ");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Sports), "SPT");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Velocor), "QJX");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Cindrel), "CRS");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Profile), "MBMAP");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Refer), "QRRAF");
    EXPECT_EQ(LobbyViewRules::pageCodeOf(LobbyMenu::Rewards), "RW");
    // Help has no page of this kind: the result is an empty optional, not an empty text.
    EXPECT_FALSE(LobbyViewRules::pageCodeOf(LobbyMenu::Help).has_value());
}

} // namespace
