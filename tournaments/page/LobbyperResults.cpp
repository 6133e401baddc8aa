// The tournament page's answers to its actions: the join, unjoin, spin and re-entrance results with
// the boxes that tell the player the outcome, and the owned and usable tickets that feed the buy-in
// choice.
#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "session/TournamentTableService.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/lists/TicketMaps.h"
#include "tournaments/lists/TournamentRegistrationFields.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/OwnedTicketMaps.h"

#include <string>

namespace {

using engine::Json;
using namespace TournamentRegistrationFields;

// A "maxCount" above this is an unlimited number of re-entries.
constexpr int64_t kUnlimitedReEntries = 2147483645;
// The two keys are spelled differently, one with an underscore and one with a hyphen. Each choice
// is read back under exactly the text it was written with, so changing either spelling loses what
// a player has already ticked.
constexpr const char* kDontShowRegistered = "isDontShowCheckBox_successfully_registered";
constexpr const char* kDontShowUnregistered = "isDontShowCheckBox_successfully-unregistered";

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

// False when "displayGroup" is missing or is not an array: the array test comes first, so the
// search runs on lists alone.
bool holds(const Json& element, std::string_view tag)
{
    const Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

// Builds label, staker and share in one line, such as "Staking ticket: Staker1 12.50%". Without a
// translation the label is empty and the line starts at the colon.
std::string stakingTicketLine(const Json& record)
{
    return LanguageText::findWebsiteView1("stakinglobby", "staking-ticket").value_or("") + ": "
        + PacketFields::textOf(record.member("stakerExternalName")) + " " + PacketFields::textOf(record.member("displayRatio"));
}

} // namespace

// Does nothing while no cash service exists, so the result handlers can call it on their way out
// without a check of their own.
void LobbyperController::refreshBalance() const
{
    if (RestCash* cash = RestCash::restCash) {
        cash->getCashBalance();
    }
}

// Shows the message in a one-button box with a "do not show again" box to tick. Join and unjoin
// pass different keys, so silencing one leaves the other in place.
void LobbyperController::showOutcome(const std::string& message, const char* dontShowKey)
{
    CommonUiPopup* box = CommonUiPopup::popup;
    engine::KeyValueStore& store = engine().services().keyValueStore();
    // Just the exact text "True" silences the box. A key that was never written, or one holding
    // "False", lets it open.
    if (box == nullptr || store.get(dontShowKey) == "True") {
        return;
    }
    // The box can outlive this page. The callback holds a weak reference and drops the choice if
    // the page has gone by the time the player answers.
    auto self = weakRef(this);
    // The callback runs later, so it carries its own copy of the key and not the caller's pointer.
    const std::string key = dontShowKey;
    box->openPopUpWithCheckBoxOneButton(
        message, LanguageText::commonMessage("GT-jackpot-rejoin-check"), inc_mode::ONE_BUTTON_DEFAULT,
        [self, key](bool isChecked) {
            if (LobbyperController* page = self.get()) {
                page->engine().services().keyValueStore().set(key, isChecked ? "True" : "False");
            }
        },
        {}, 0, false);
}

// ---- Join ----

void LobbyperController::onJoinResult(const Json& payload)
{
    // The fallback of -1 stands for an answer without a game number, which then does not match a
    // page showing a real game.
    const bool isShown = gameDataSet.isObject() && PacketFields::intOr(payload.member("gameNumber"), -1) == gameNumber;
    if (payload.has("failure")) {
        // The spinner goes off before the game is checked, so a failure ends the wait whichever
        // game it names. A failure that names no game at all is handled below as this page's own.
        spinOff();
        if (payload.has("gameNumber") && !isShown) {
            // Another game's failed join: its own screen tells the player.
            return;
        }
        // A failed re-entry gets the general error box. It takes both the pending request and the
        // details that onReentranceStateResult stored, so an ordinary join falls through to the
        // password test.
        if (requestedReEnter && !reEnterOriginInfo.isEmpty()) {
            if (CommonUiPopup* box = CommonUiPopup::popup) {
                box->onErrorPopupRequest("defaultError");
            }
        } else if (flagOf(gameDataSet, "passwordProtected")
            && PacketFields::textOf(payload.member("failure")).find("614") != std::string::npos) {
            // The box comes back with its wrong-password line, ready for another try.
            openPasswordBox();
            if (CommonUiPopup* box = CommonUiPopup::popup) {
                box->invalidPrivatePopup(true);
            }
        }
        return;
    }
    // From here on the join succeeded. For a game other than the shown one just the buttons and
    // the balance are refreshed, and the page's join flags stay as they were.
    if (!isShown) {
        // Another game's registration (the list's, or an older page's) tells this page nothing.
        updateButtonsStatus();
        refreshBalance();
        return;
    }
    // These two flags are the pair that onUnjoinResult clears again, so a new flag set on joining
    // needs its counterpart there.
    unJoinAllowed = true;
    joinActionFlag = true;
    showPrivatePopup(false);
    const bool isRealMoney = gameDataSet.member("buyInToPayout").stringView() == "RealToReal";
    // Tournament dollars are the default way to word the payment. The branches below replace it in
    // a fixed order: staking ticket, other ticket, cash. When none applies, this text stands.
    std::string paid = Format::CentToTournamentDollorCurrencyFlexed(buyInAmount, -1);
    // The record comes from the map that onTicketUsableGamesResult fills, by game and then by
    // serial. A negative sttEntrySerialNumber means no staking ticket was chosen, and the record
    // then goes unused.
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, gameNumber, sttEntrySerialNumber);
    if (sttEntrySerialNumber >= 0) {
        paid = "TournamentTicket - " + stakingTicketLine(stakingRecord);
    } else if (ttEntryJoinCnt > 0 || stEntryJoinCnt > 0) {
        paid = "TournamentTicket - " + selectedTicetDisplayName;
    } else if (cashEntryJoinCnt > 0) {
        paid = Format::CentLongFlexFormatWithCent(buyInAmount, isRealMoney, -1);
        // A join paid from two sources lists both parts under the full buy-in. With a tdAmount of
        // 300 and a cashAmount of 700, the 300 goes to the first line and the 700 to the second,
        // each in its own format.
        if (combinedJoinAmount.isObject()) {
            paid += "\n\nTouney Bucks: "
                + Format::CentToTournamentDollorCurrencyFlexed(PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0), -1)
                + "\nCash: "
                + Format::CentLongFlexFormatWithCent(PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0), isRealMoney, -1);
        }
    }
    // With afterTryOfferStaking set, the spinner, the outcome box and the reload are left alone
    // here. The flags above and the refreshes below still take effect.
    if (!afterTryOfferStaking) {
        spinOff();
        if (!requestedReEnter) {
            // A buy-in below one cent or a "FreeFirstBuy" tag selects the text without an amount;
            // otherwise the payment text takes the place of "%1".
            const bool isFree = buyInAmount < 1 || holds(gameDataSet, "FreeFirstBuy");
            showOutcome(isFree ? tournamentText("successfully-registered-nonecashinfo")
                               : TextReplace::replaceAll(tournamentText("successfully-registered"), "%1", paid),
                kDontShowRegistered);
        } else {
            // A re-entry ends without an outcome box. Clearing the request makes the next join
            // result count as an ordinary one, and re-entry is not offered again until
            // onReentranceStateResult allows it.
            requestedReEnter = false;
            isReEnterPossible = false;
        }
        getDataSet(true);
    }
    updateButtonsStatus();
    refreshBalance();
}

// ---- Unjoin ----

void LobbyperController::onUnjoinResult(const Json& payload)
{
    // The same match as in onJoinResult: an answer for another game, or one arriving before the
    // game data, refreshes the buttons and the balance and touches no registration state.
    if (!gameDataSet.isObject() || PacketFields::intOr(payload.member("gameNumber"), -1) != gameNumber) {
        updateButtonsStatus();
        refreshBalance();
        return;
    }
    isRegistered = false;
    unJoinAllowed = false;
    joinActionFlag = false;
    // Only a staking game has an offer to take back, so for other games the flag is left
    // untouched.
    if (isStaking) {
        isStakingOffered = false;
    }
    removeRegisteredElement(gameNumber);
    // The panel takes a whole packet with header and payload, as onSpinToJoinResult passes it on.
    // This method receives the payload alone, so the packet is put together again around it.
    Json packet = Json::object();
    packet.set("header", Json::parse(R"({"type": "UnjoinResult"})"));
    packet.set("payload", payload);
    if (auto* spin = spinToGetInPanelTransform != nullptr ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>()
                                                          : nullptr) {
        spin->onSocketMessage(packet);
    }
    spinOff();

    const Json& result = payload.member("result");
    const bool isRealMoney = gameDataSet.member("buyInToPayout").stringView() == "RealToReal";
    const Json& currencies = result.member("currencies");
    const std::string refunded = tournamentText("successfully-unregistered");
    std::string message;
    // The choice of text runs from least to most detail: no refund data or a free first buy, then
    // a single refund, then several refunds in a real-money game. An answer with the single field
    // "currency" but no "currencies" list passes this test and ends in the last branch.
    if ((!result.has("currencies") && !result.has("currency")) || holds(gameDataSet, "FreeFirstBuy")) {
        message = tournamentText("successfully-unregistered-nonecashinfo");
    } else if (currencies.isArray() && currencies.size() == 1) {
        const Json& currency = currencies[0];
        const std::string_view type = currency.member("type").stringView();
        const Json& value = currency.member("value");
        std::string amount;
        // A game without entry methods gets the plain text, with its "%1" mark removed so that it
        // does not reach the player.
        if (methodsOf(gameDataSet).size() == 0) {
            message = TextReplace::replaceAll(tournamentText("successfully-unregistered-nonecashinfo"), "%1", "");
        } else {
            // Each type has its own wording. A type not listed here leaves the amount empty, and
            // "%1" is then replaced by nothing.
            if (type == "Cash") {
                amount = Format::CentLongFlexFormatWithCent(PacketFields::longOr(value, 0), isRealMoney, -1);
            } else if (type == "Tournament Dollars") {
                amount = Format::CentToTournamentDollorCurrencyFlexed(PacketFields::longOr(value, 0), -1);
            } else if (type == "Ticket" && value.has("stakingNumber")) {
                // A staking ticket brings its English name inside the refund itself. The other
                // tickets bring just a serial, which is looked up below.
                amount = "TournamentTicket - " + PacketFields::textOf(value.member("name").member("@contents").member("eng"));
            } else if (type == "Ticket") {
                // The name comes from the details that onOwnedTicketsResult read. If the serial is
                // unknown there or has no display name, the text stays at the bare " -
                // TournamentTicket".
                auto ticket = useableTicketToDetails.find(PacketFields::textOf(value.member("serial")));
                const bool named = ticket != useableTicketToDetails.end() && ticket->second.has("displayName");
                amount = " - TournamentTicket" + (named ? " - " + PacketFields::textOf(ticket->second.member("displayName")) : "");
            }
            message = TextReplace::replaceAll(refunded, "%1", amount);
        }
    } else if (currencies.isArray() && currencies.size() > 1 && isRealMoney) {
        // Adds the refund up in cents while writing one line per type, in the order of the answer.
        // The three flags let the first entry of each type count. A ticket worth 600, 300 in
        // tournament dollars and 100 in cash give a total of 1000.
        int64_t total = 0;
        std::string lines;
        bool ticketDone = false;
        bool dollarsDone = false;
        bool cashDone = false;
        for (const Json& currency : currencies.items()) {
            const std::string_view type = currency.member("type").stringView();
            const Json& value = currency.member("value");
            if (type == "Ticket" && !ticketDone) {
                ticketDone = true;
                // The count test comes before the square brackets, because the brackets alone
                // would insert an empty entry for an unknown game. Such a game yields an empty
                // record, and its ticket adds 0 to the total.
                const Json record = useableGameToStakingTicketsObj.count(PacketFields::textOf(value.member("boundedGame")))
                    ? useableGameToStakingTicketsObj[PacketFields::textOf(value.member("boundedGame"))].member(
                          PacketFields::textOf(value.member("serial")))
                    : Json();
                // A ticket's worth is not read from the refund entry but from "ticketBuyInAmount",
                // which OwnedTicketMaps worked out from the staked share of the buy-in.
                total = ClampedMath::plus(total, PacketFields::longOr(record.member("ticketBuyInAmount"), 0));
                lines += "\n\n Tournament Ticket: " + stakingTicketLine(record);
            } else if (type == "Tournament Dollars" && !dollarsDone) {
                dollarsDone = true;
                total = ClampedMath::plus(total, PacketFields::longOr(value, 0));
                lines += "\n\n Tourney Bucks: " + Format::CentToTournamentDollorCurrencyFlexed(PacketFields::longOr(value, 0), -1);
            } else if (type == "Cash" && !cashDone) {
                cashDone = true;
                total = ClampedMath::plus(total, PacketFields::longOr(value, 0));
                lines += "\n Cash: " + Format::CentLongFlexFormatWithCent(PacketFields::longOr(value, 0), true, -1);
            }
        }
        // The total fills the "%1" of the confirmation, and the lines for the single types follow
        // beneath it.
        message = TextReplace::replaceAll(refunded + lines, "%1", Format::CentLongFlexFormatWithCent(total, true, -1));
    } else {
        // A refund the client cannot itemise: the plain confirmation without an amount.
        message = tournamentText("successfully-unregistered-nonecashinfo");
    }
    // The message is built from the game data as it stood when the answer arrived; the reload is
    // requested afterwards.
    showOutcome(message, kDontShowUnregistered);
    getDataSet(true);
    updateButtonsStatus();
    refreshBalance();
}

// ---- Spin and re-entry ----

void LobbyperController::onSpinToJoinResult(const Json& packet)
{
    const Json& payload = packet.member("payload");
    if (payload.has("failure")) {
        // A match at position 0 means "starts with": a failure text of "609 ..." reloads the data,
        // while one with 609 further along does not. Other failures change nothing but the
        // buttons.
        if (PacketFields::textOf(payload.member("failure")).rfind("609", 0) == 0) {
            getDataSet(false);
        }
    } else if (auto* spin = spinToGetInPanelTransform != nullptr
                   ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>()
                   : nullptr) {
        spin->onSocketMessage(packet);
    }
    updateButtonsStatus();
}

// Decides whether the player may re-enter and prepares the values shown with the offer. Its two
// flags and reEnterOriginInfo are what the buttons and a later onJoinResult work from.
void LobbyperController::onReentranceStateResult(const Json& payload)
{
    if (!gameDataSet.isObject()) {
        return;
    }
    // The offer is withdrawn before the answer is examined, so a failure or an answer without a
    // result leaves no re-entry open.
    isReEnterPossible = false;
    if (PacketFields::intOr(payload.member("gameNumber"), -1) == gameNumber && !payload.has("failure") && payload.has("result")) {
        const Json& result = payload.member("result");
        const int64_t most = PacketFields::longOr(result.member("maxCount"), 0);
        const int64_t reentered = PacketFields::longOr(result.member("reenteredCount"), 0);
        // The limit itself still counts as a number: 2147483645 is a real maximum, while
        // 2147483646 and 2147483647 mean unlimited.
        const bool isUnlimited = most > kUnlimitedReEntries;
        // When the answer names a first staking ticket, re-entry needs a usable staking ticket for
        // this game. A negative serial means there is none, and this refusal comes before the
        // counts are looked at.
        if (result.has("firstStakingTicket")
            && TournamentTableService::getStakingTicketSerialNumberForReEnter(gameNumber, result, useableGameToStakingTicketsObj) < 0) {
            isReEnterNotAllowed = true;
        } else if (isUnlimited || (result.has("maxCount") && result.has("reenteredCount") && reentered < most)) {
            // A limited game needs both counts, and the used count must be below the maximum. With
            // 3 allowed and 2 used, one re-entry remains; with 3 used, the last branch refuses. An
            // unlimited game passes even without a used count.
            isReEnterPossible = true;
            // The untouched result is kept beside the display values, since onJoinResult tells a
            // failed re-entry by this not being empty.
            reEnterOriginInfo = result;
            const std::string unlimited = LanguageText::websiteView2("global-common", "Unlimited");
            const int32_t rank = PacketFields::intOr(result.member("rank"), 0);
            reEnterInfo.set("reenteredCount", static_cast<long long>(reentered));
            reEnterInfo.set("rank", rank);
            // The maximum and the remaining count are stored as text, because either may be the
            // word for unlimited. The used count stays a number.
            reEnterInfo.set("maxCount", isUnlimited ? unlimited : result.has("maxCount") ? std::to_string(most) : "0");
            reEnterInfo.set("remainingCount", isUnlimited ? unlimited : std::to_string(ClampedMath::minus(most, reentered)));
            if (result.has("currency")) {
                // A clone keeps the stored currency separate from the payload.
                reEnterInfo.set("currency", result.member("currency").clone());
            }
            reEnterInfo.set("displayPlace",
                TextReplace::replaceAll(LanguageText::commonMessage("ML-finished-tourney-place"), "%1", Common::getOrdinal(rank)));
            // The starting chips come from the game detail and not from the answer. Until that
            // detail has arrived, the value is 0.
            reEnterInfo.set("startingChip", gameDetailSet.isObject() ? PacketFields::longOr(gameDetailSet.member("startChip"), 0) : 0);
        } else {
            isReEnterNotAllowed = true;
        }
    }
    updateButtonsStatus();
}

// ---- Tickets ----

void LobbyperController::onOwnedTicketsResult(const Json& payload)
{
    // First of two steps. The read fills useableTicketToDetails and returns the active serials. If
    // there are some and the socket exists, their games are requested and a waiting buy-in choice
    // is left to onTicketUsableGamesResult. Otherwise no second answer will come, so the choice is
    // made here.
    const Json serials = TicketMaps::readActiveTickets(payload, useableTicketToDetails);
    if (serials.size() > 0 && ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->getTicketUsableGames(serials);
        updateButtonsStatus();
        return;
    }
    if (isOwnedRequested) {
        // The flag is cleared before the call, so one request leads to one choice, and a request
        // made during the call is not wiped out afterwards.
        isOwnedRequested = false;
        calculateTryJoinMethod();
    }
    updateButtonsStatus();
}

void LobbyperController::onTicketUsableGamesResult(const Json& payload)
{
    // Second step: joins the games of each serial with the details read before, so it depends on
    // onOwnedTicketsResult having run first. The final false keeps two decimals in the share
    // texts, as in "12.50%".
    useableTicketToGames = payload.member("ticketGames");
    OwnedTicketMaps::mapUsableGames(useableTicketToGames, useableTicketToDetails, useableGameToTickets,
        useableGameToStructureTickets, useableGameToStakingTicketsObj, false);
    // The maps must be rebuilt by now, because the choice of entry method works on the tickets
    // just sorted by game.
    if (isOwnedRequested) {
        isOwnedRequested = false;
        calculateTryJoinMethod();
    }
    updateButtonsStatus();
}
