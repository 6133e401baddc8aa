// The tournament requests of the lobby: every join variant, unjoin, spin and tickets as the
// texts that go out, with the default currency and the password rules.
#include "tests/session/LobbyRequestFixture.h"

#include "platform/json/Json.h"

namespace {

using engine::Json;
using sessiontest::LobbyRequestFixture;
using Texts = std::vector<std::string>;

using ws_tournamentTest = LobbyRequestFixture;

// The value comes back unchanged under request.currency in the expected texts, which shows that a
// given currency is passed on as it is.
const Json kTournamentDollars = Json::parse(R"({"type":"Tournament Dollars","value":1100})");

TEST_F(ws_tournamentTest, JoinsWithTheCurrencyGivenOrACashJoinOfNothing)
{
    EXPECT_EQ(ws_tournament::wtournament, tournament);
    tournament->tryJoin(3301, kTournamentDollars);
    // A currency left out and a null one, as in the next call, both end as type Cash with value 0,
    // so the currency key is still sent.
    tournament->tryJoin(3301);
    tournament->tryJoin(3301, Json(nullptr));
    // An empty currency takes the same default of Cash 0 here, and the entry count 2 follows it as
    // entriesToBeJoin.
    tournament->tryJoinForMultiEntries(3301, {}, 2);
    tournament->tryJoinForMultiEntries(3301, kTournamentDollars, 3);
    // A free roll has no amount: currency is the plain text "Free" instead of an object with type
    // and value.
    tournament->tryJoinForFreeRoll(3302);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Tournament Dollars","value":1100}}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Cash","value":0}}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Cash","value":0}}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Cash","value":0},"entriesToBeJoin":2}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Tournament Dollars","value":1100},"entriesToBeJoin":3}})",
        R"(TryJoin {"gameNumber":3302,"request":{"currency":"Free"}})",
    }));
}

TEST_F(ws_tournamentTest, PaysWithTwoCurrenciesOrAStakingTicketWhoseAmountStaysHome)
{
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so the amount has to stay
    // 64 bits wide all the way into the text. Two currencies go in an array named currencies, cash
    // first.
    tournament->tryJoinForMultiCurrencies(3301, 4000000000LL, 250);
    // Of the two numbers only the serial 77001234 is sent, as the value of the currency. The 1100
    // appears nowhere in the packet.
    tournament->tryJoinForStakingTicket(3301, 1100, 77001234);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(TryJoin {"gameNumber":3301,"request":{"currencies":[{"type":"Cash","value":4000000000},{"type":"Tournament Dollars","value":250}]}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Ticket Serial Number","value":77001234}}})",
    }));
}

TEST_F(ws_tournamentTest, ProtectedJoinsAlwaysCarryThePasswordInLowerCase)
{
    tournament->tryJoinProtected(3301, kTournamentDollars, "MiXeD-Case9");
    // An empty password is still sent as "password":"", so a protected join differs from a plain
    // one even when nothing was typed.
    tournament->tryJoinProtected(3302, "Free", "");
    // Lowering touches the ASCII letters only: in "ÄbC" the C becomes c while the Ä keeps its
    // bytes, giving "Äbc". The currency may be a std::string as well as a literal.
    tournament->tryJoinProtected(3302, std::string("Free"), "ÄbC");
    tournament->tryJoinForMultiCurrenciesAndProtected(3301, 900, 200, "SECRET");
    tournament->tryJoinForStakingTicketProtected(3301, 1100, 5, "Pw");
    EXPECT_EQ(sentTexts(), (Texts{
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Tournament Dollars","value":1100},"password":"mixed-case9"}})",
        R"(TryJoin {"gameNumber":3302,"request":{"currency":"Free","password":""}})",
        R"(TryJoin {"gameNumber":3302,"request":{"currency":"Free","password":"Äbc"}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currencies":[{"type":"Cash","value":900},{"type":"Tournament Dollars","value":200}],"password":"secret"}})",
        R"(TryJoin {"gameNumber":3301,"request":{"currency":{"type":"Ticket Serial Number","value":5},"password":"pw"}})",
    }));
}

TEST_F(ws_tournamentTest, UnjoinsSpinsAndAsksTickets)
{
    tournament->unJoin(3301);
    // Giving a count adds a request with entriesToBeUnjoin; the plain unjoin above sends the game
    // number alone.
    tournament->unJoinForMultiEntries(3301, 2);
    // A spin has its own packet name and puts currency directly beside gameNumber, without the
    // request object the other joins use.
    tournament->tryJoinForSpin(4100, Json::parse(R"({"type":"Cash","value":500})"));
    // This request has nothing to say and sends an empty object, not null.
    tournament->getOwnedTickets();
    // These serials stay texts in the order given, unlike the staking ticket's serial, which goes
    // out as a number.
    tournament->getTicketUsableGames(Json::parse(R"(["991","992"])"));
    EXPECT_EQ(sentTexts(), (Texts{
        R"(Unjoin {"gameNumber":3301})",
        R"(Unjoin {"gameNumber":3301,"request":{"entriesToBeUnjoin":2}})",
        R"(TrySpinToJoin {"gameNumber":4100,"currency":{"type":"Cash","value":500}})",
        "OwnedTickets {}",
        R"(TicketUsableGames {"ticketSerialNumbers":["991","992"]})",
    }));
}

} // namespace
