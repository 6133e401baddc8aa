// The lobby's tournament and sit-and-go packets: the join variants, unjoin, spin-to-join and the
// player's tickets.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

// Each operation builds one packet and hands it to the bridge without a channel. A password goes
// out in lower case and always under "password" in the protected variants, the empty text when
// none was typed.
class ws_tournament : public engine::Component {
public:
    static ws_tournament* wtournament;

    // "Unjoin" {"gameNumber"}.
    void unJoin(int32_t gameNumber);
    // "Unjoin" {"gameNumber", "request": {"entriesToBeUnjoin"}}.
    void unJoinForMultiEntries(int32_t gameNumber, int32_t entryCnt);
    // "TryJoin" {"gameNumber", "request": {"currency"}}; without a currency (an empty or null
    // value) {"type": "Cash", "value": 0}.
    void tryJoin(int32_t gameNumber, const engine::Json& currency = {});
    // "TryJoin" paid by cash and tournament dollars together.
    void tryJoinForMultiCurrencies(int32_t gameNumber, int64_t cashAmount, int64_t tdAmount);
    // "TryJoin" with a staking ticket; the cash amount is not sent.
    void tryJoinForStakingTicket(int32_t gameNumber, int64_t cashAmount, int64_t serialNumber);
    void tryJoinForStakingTicketProtected(
        int32_t gameNumber, int64_t cashAmount, int64_t serialNumber, const std::string& pwd);
    // "TryJoin" {"gameNumber", "request": {"currency" (default as tryJoin), "entriesToBeJoin"}}.
    void tryJoinForMultiEntries(int32_t gameNumber, const engine::Json& currency, int32_t entryCnt);
    // "TryJoin" with the currency text "Free".
    void tryJoinForFreeRoll(int32_t gameNumber);
    // "TryJoin" {"gameNumber", "request": {"currency", "password"}}, with the currency given as
    // an object (no default) or as a text ("Free" for a free roll with a password).
    void tryJoinProtected(int32_t gameNumber, const engine::Json& currency, const std::string& pwd);
    void tryJoinProtected(int32_t gameNumber, const std::string& currency, const std::string& pwd);
    void tryJoinProtected(int32_t gameNumber, const char* currency, const std::string& pwd)
    {
        tryJoinProtected(gameNumber, std::string(currency), pwd);
    }
    void tryJoinForMultiCurrenciesAndProtected(
        int32_t gameNumber, int64_t cashAmount, int64_t tdAmount, const std::string& pwd);
    // "TrySpinToJoin" {"gameNumber", "currency"}: no request object.
    void tryJoinForSpin(int32_t gameNumber, const engine::Json& currency);
    // "OwnedTickets" {}.
    void getOwnedTickets();
    // "TicketUsableGames" {"ticketSerialNumbers"}.
    void getTicketUsableGames(const engine::Json& tickets);

protected:
    void awake() override;
};
