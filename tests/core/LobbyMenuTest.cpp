// The names of the lobby's views, which server texts are compared with.
#include "core/LobbyMenu.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyMenuTest, EveryValueHasItsWrittenNameAndOthersNone)
{
    EXPECT_EQ(lobbyMenuName(LobbyMenu::None), "None");
    EXPECT_EQ(lobbyMenuName(LobbyMenu::Cashier), "Cashier");
    EXPECT_EQ(lobbyMenuName(LobbyMenu::SpinToGeInInfo), "SpinToGeInInfo");
    EXPECT_EQ(lobbyMenuName(static_cast<LobbyMenu>(29)), "");
    EXPECT_EQ(lobbyMenuName(static_cast<LobbyMenu>(-1)), "");
}

} // namespace
