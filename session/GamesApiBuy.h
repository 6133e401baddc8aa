// The buy-in, top-up, cash-out and prize packets of a table.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"
#include "table/scene/SlotTable.h"

#include <cstdint>
#include <optional>
#include <string>

class TableRoutes;

// A buy-in starts with the server's "RequestBuyChip": the balance is fetched, then the amount is
// picked from the player's automatic buy-in preferences or asked in the buy-in popup, and
// "BuyChip" answers with the request's time stamp. Tournaments use the same request for rebuys
// and add-ons, offered as buttons of the action pad.
//
// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn); the results hand it back before
// their popups, so the next packet does not wait for them.
class GamesApiBuy : public engine::Component {
public:
    static GamesApiBuy* gamesApiBuy;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();

    // The client report of a refused buy-in.
    static constexpr int32_t kBuyChipFailureReport = -1221;
    // A remaining rebuy count above this reads as unlimited.
    static constexpr int32_t kUnlimitedRebuys = 1000;
    // Seconds between a fast-fold satellite's prize and its popup.
    static constexpr double kPrizePopupSeconds = 3;

    // Senders. "BuyChip" pays in tournament dollars at a tournament table whose player holds
    // enough of them, else in cash; 0 cents carries no currency. Its text goes to the table's
    // packet log.
    virtual void sendMessage_BuyChip(int32_t slot, int64_t amount);
    void sendMessage_CashOut(int32_t slot, bool continuous, int64_t chipToCarry);
    // Fetches the balance first; "BuyPrize" goes out only when it covers the amount.
    void sendMessage_BuyPrize(int32_t slot, int64_t amount);
    // Watching a table's players with an extra rail-table ticket sends nothing.
    void sendMessage_UseRailTableTicket(int32_t /*slot*/) {}
    // Opens the table's buy-in popup; its answer tops a seated player up and buys an unseated
    // one in, after a fresh balance.
    void OpenBuyInPopup(int32_t slot);

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_UseRailTableTicketResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_AdvancedPayout(int32_t slot, const engine::Json& payload, bool isUnfinished);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_RequestBuyChip(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BuyChipResult(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_CashOutResult(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_BuyPrizeResult(TableTurn turn, const engine::Json& payload);
    virtual void ReceiveMessage_OneTimeTopUpResult(TableTurn turn, const engine::Json& payload);

    // The "currency" of a "BuyChip": null for 0 cents; "Tournament Dollars" when the table's
    // category is neither "cash" nor "rush" and the player's tournament dollars cover the amount;
    // "Cash" otherwise.
    static engine::Json buyChipCurrency(const std::string& category, int64_t amount, int64_t tournamentDollars);

protected:
    void awake() override;

private:
    // The automatic buy-in after the balance arrived for the request.
    void autoBuyIn(int32_t slot, const engine::Json& request);
    bool isAutoBuyIn(int32_t slot) const;
    // The tournament part of a buy-chip request: rebuy and add-on offers.
    void requestRebuyOrAddon(int32_t slot, const engine::Json& payload);
    // The popup after a successful tournament rebuy or add-on.
    void showRebuyOrAddonDone(int32_t slot, int64_t amount);
    engine::Routine runBuyPrize(SlotTable table, int64_t amount);
    engine::Routine openWendralPrizePopup(SlotTable table, std::string prizeText);
    void sendOnChannel(int32_t slot, const std::string& type, const engine::Json& payload) const;
};
