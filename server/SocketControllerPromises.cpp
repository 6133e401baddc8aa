// The bridge's promise-style requests: the packets they send, their slots and the answers that
// settle them.
#include "core/Format.h"
#include "core/InvariantNumber.h"
#include "platform/log/Log.h"
#include "server/DataSetQuery.h"
#include "server/SocketController.h"

#include <limits>
#include <optional>

namespace {

using engine::Json;
using engine::Promise;

constexpr std::string_view kLog = "bridge: ";

// Reads the packet type from its header as text, so all matching below compares plain strings.
std::string typeOf(const Json& packet)
{
    return Format::ToString(packet["header"]["type"]);
}

// The first of the answer's "classes".
std::string firstClassOf(const Json& payload)
{
    // Later class words are ignored when matching. A missing or empty "classes" gives an empty
    // string, which equals none of the class words looked for here.
    const Json classes = payload["classes"];
    return classes.isArray() && classes.size() > 0 ? Format::ToString(classes[0]) : std::string();
}

bool whereStartsWith(const Json& payload, std::string_view key)
{
    // Expects the where filter as an array with its key first. A where of any other shape, such as
    // a plain number, yields false.
    const Json where = payload["where"];
    return where.isArray() && where.size() > 0 && Format::ToString(where[0]) == key;
}

bool isDataSetAnswer(const Json& packet, std::string_view firstClass)
{
    // Both the packet type and the first class must fit, so a "DataSetResult" for another class is
    // left alone.
    return typeOf(packet) == "DataSetResult" && firstClassOf(packet["payload"]) == firstClass;
}

// A staking buddy or note answer of the type; the flag is "Added", "Removed", or empty for an
// answer that carries neither (a fetched list).
bool isStakingAnswer(const Json& packet, std::string_view type, std::string_view flag)
{
    // The scope is tested first, because buddy and note answers of the same type that are not
    // about staking must not settle a staking request.
    const Json payload = packet["payload"];
    if (typeOf(packet) != type || Format::ToString(payload["scope"]) != "staking") {
        return false;
    }
    // A missing or non-array "flags" counts as carrying neither flag, so such an answer is taken
    // for a fetched list. An answer with "Added" is never a list.
    const Json flags = payload["flags"];
    const bool added = flags.isArray() && Format::indexOf(flags, "Added") >= 0;
    const bool removed = flags.isArray() && Format::indexOf(flags, "Removed") >= 0;
    if (flag == "Added") {
        return added;
    }
    if (flag == "Removed") {
        return removed;
    }
    return !added && !removed;
}

// The common payload for adding and removing buddies and notes. The "staking" scope is the same
// word isStakingAnswer requires in the answer.
Json stakingPayload(const std::string& externalId)
{
    Json payload = Json::object();
    payload.set("externalId", externalId);
    payload.set("scope", "staking");
    return payload;
}

// {"scope": "staking", key: value}; a "gameNumber" value goes out as a 32-bit number, none when
// the text is not one.
std::optional<Json> filteredStakingPayload(const std::string& key, const std::string& value)
{
    Json payload = Json::object();
    payload.set("scope", "staking");
    // Keys other than "gameNumber" pass their value through as text, unchecked.
    if (key != "gameNumber") {
        payload.set(key, value);
        return payload;
    }
    const std::optional<int64_t> number = InvariantNumber::parseInteger(value);
    // The range test guards the 32-bit cast below. A value of "4294967296" is an integer but too
    // large, so the result is empty and the caller sends no packet.
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    payload.set(key, static_cast<int32_t>(*number));
    return payload;
}

} // namespace

void SocketController::sendInvitationAcknowledgement(const Json& invitationPayload)
{
    // The timestamp is returned as text. When the invitation has none, the field is still sent,
    // with an explicit null.
    const Json timestamp = invitationPayload["timestamp"];
    Json acknowledgement = Json::object();
    acknowledgement.set(
        "timestamp", timestamp.isEmpty() || timestamp.isNull() ? Json(nullptr) : Json(Format::ToString(timestamp)));
    sendCorePacket("InvitationAcknowledgement", acknowledgement);
}

// ---- Requests ----

Promise<Json> SocketController::fetchStakingVerifiedAccountPromise()
{
    // Like the other promise requests, this sends its packet and then begins its slot, whose
    // promise the caller gets. resolvePromiseAnswer settles this one with a
    // "StakingVerifiedAccountResult".
    sendCorePacket("FetchStakingVerifiedAccount", Json::object());
    return deferredForVerifiedAccount.begin();
}

// The class word goes into the path as given, without passing through tournamentKind, so the
// caller must supply the finished word. The game number is part of the path and no filter is sent.
Promise<Json> SocketController::getGameDetailsWithPromise(const std::string& classWord, int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"game-details", "tournament", classWord, std::to_string(gameNumber)},
            DataSetQuery::noFilter(), DataSetQuery::kOneRow, false));
    return defferedForGameDetail.begin();
}

// The answer is recognised by the first class "stakings" and a where that starts with
// "gameNumber". The number itself is not compared.
Promise<Json> SocketController::getStakingDataSetByGameNumberWithPromise(int32_t gameNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build(
            {"stakings"}, DataSetQuery::whereGameNumber(gameNumber), DataSetQuery::kStakingList, false));
    return defferedForStakingDataSetByGameNumber.begin();
}

// Asks the same class as the game-number request above. The where key "stakee" is what separates
// the two answers.
Promise<Json> SocketController::getStakingDataSetByStakeeWithPromise(const std::string& stakee)
{
    sendCorePacket("DataSet",
        DataSetQuery::build({"stakings"}, DataSetQuery::where("stakee", stakee), DataSetQuery::kStakingList, false));
    return defferedForStakingDataSetByStakee.begin();
}

// The stake number is 64 bits wide and travels as text in the path. As there is no filter, the
// answer is matched by a numeric where of 0, not by a key.
Promise<Json> SocketController::getStakingDataSetByStakeNumberWithPromise(int64_t stakeNumber)
{
    sendCorePacket("DataSet",
        DataSetQuery::build(
            {"stakings", std::to_string(stakeNumber)}, DataSetQuery::noFilter(), DataSetQuery::kOneRow, false));
    return defferedForStakingDataSetByStakeNumber.begin();
}

// The caller chooses the filter key, but this slot accepts only answers whose where starts with
// "gameNumber".
Promise<Json> SocketController::getStakingSubscriptionDataSetByGameNumberWithPromise(
    const std::string& key, const std::string& value)
{
    sendCorePacket("DataSet",
        DataSetQuery::build(
            {"staking-subscriptions"}, DataSetQuery::where(key, value), DataSetQuery::kStakingList, false));
    return defferedForStakingSubDataSetByGameNumber.begin();
}

Promise<Json> SocketController::getOwnedTicketsWithPromise()
{
    sendCorePacket("OwnedTickets", Json::object());
    return defferedForOwnedTicket.begin();
}

// Settled by a "ReentranceStateResult". The type alone decides, so the game number is not checked
// against the answer.
Promise<Json> SocketController::getReentranceStatWithPromise(int32_t gameNumber)
{
    Json payload = Json::object();
    payload.set("gameNumber", gameNumber);
    sendCorePacket("ReentranceState", payload);
    return defferedForReentranceState.begin();
}

// Adding, removing and fetching buddies are all answered with the type "PlayerBuddies". The flags
// in the answer decide which of the three slots it belongs to.
Promise<Json> SocketController::addPlayerBuddiesWithPromise(const std::string& externalId)
{
    sendCorePacket("AddPlayerBuddy", stakingPayload(externalId));
    return defferedForAddBuddies.begin();
}

Promise<Json> SocketController::removePlayerBuddiesWithPromise(const std::string& externalId)
{
    sendCorePacket("RemovePlayerBuddy", stakingPayload(externalId));
    return defferedForRemoveBuddies.begin();
}

// Sends nothing when a "gameNumber" value is not a 32-bit integer.
Promise<Json> SocketController::fetchPlayerBuddiesWithPromise(const std::string& key, const std::string& value)
{
    const std::optional<Json> payload = filteredStakingPayload(key, value);
    if (!payload) {
        engine::log::warn(std::string(kLog) + "a buddy list asked by the game number \"" + value + "\" was not sent");
        // The slot is not begun here, so a request already waiting in it is left untouched. The
        // caller gets the time-out error and can treat the refusal like an unanswered request.
        return Promise<Json>::rejected(PendingRequest<Json>::timeOutError());
    }
    sendCorePacket("FetchPlayerBuddies", *payload);
    return defferedForBuddies.begin();
}

Promise<Json> SocketController::addPlayerNoteWithPromise(const std::string& externalId, const std::string& note)
{
    // The note goes out as an object holding its text and the style "Basic", next to the external
    // id and scope from stakingPayload.
    Json text = Json::object();
    text.set("text", note);
    text.set("styles", "Basic");
    Json payload = stakingPayload(externalId);
    payload.set("note", text);
    sendCorePacket("AddPlayerNote", payload);
    return defferedForAddNotes.begin();
}

Promise<Json> SocketController::removePlayerNoteWithPromise(const std::string& externalId)
{
    sendCorePacket("RemovePlayerNote", stakingPayload(externalId));
    return defferedForRemoveNotes.begin();
}

// The counterpart of fetchPlayerBuddiesWithPromise for notes, with the same refusal of a bad game
// number. Its answer is a "PlayerNotes" packet without the "Added" and "Removed" flags.
Promise<Json> SocketController::fetchPlayerNotesWithPromise(const std::string& key, const std::string& value)
{
    const std::optional<Json> payload = filteredStakingPayload(key, value);
    if (!payload) {
        engine::log::warn(std::string(kLog) + "notes asked by the game number \"" + value + "\" were not sent");
        return Promise<Json>::rejected(PendingRequest<Json>::timeOutError());
    }
    sendCorePacket("FetchPlayerNotes", *payload);
    return defferedForNotes.begin();
}

// ---- Time-outs and answers ----

void SocketController::reject_deferredForVerifiedAccount()
{
    deferredForVerifiedAccount.timeOut();
}

void SocketController::resolve_deferredForVerifiedAccount(const Json& packet)
{
    deferredForVerifiedAccount.resolve(packet);
}

void SocketController::reject_defferedForGameDetail()
{
    defferedForGameDetail.timeOut();
}

// Receives the complete packet, header included, so whoever holds the promise reads the rows from
// its payload.
void SocketController::resolve_defferedForGameDetail(const Json& packet)
{
    defferedForGameDetail.resolve(packet);
}

void SocketController::reject_defferedForStakingDataSetByGameNumber()
{
    defferedForStakingDataSetByGameNumber.timeOut();
}

void SocketController::resolve_defferedForStakingDataSetByGameNumber(const Json& packet)
{
    defferedForStakingDataSetByGameNumber.resolve(packet);
}

void SocketController::reject_defferedForGetStakingDataSetByStakeeWithPromise()
{
    defferedForStakingDataSetByStakee.timeOut();
}

// Chosen for a "stakings" answer whose where starts with "stakee".
void SocketController::resolve_defferedForGetStakingDataSetByStakeeWithPromise(const Json& packet)
{
    defferedForStakingDataSetByStakee.resolve(packet);
}

void SocketController::reject_defferedForGetStakingDataSetByStakeNumberWithPromise()
{
    defferedForStakingDataSetByStakeNumber.timeOut();
}

void SocketController::resolve_defferedForGetStakingDataSetByStakeNumberWithPromise(const Json& packet)
{
    defferedForStakingDataSetByStakeNumber.resolve(packet);
}

void SocketController::reject_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise()
{
    defferedForStakingSubDataSetByGameNumber.timeOut();
}

// Chosen for a "staking-subscriptions" answer, which keeps it apart from the "stakings" slot that
// also filters by game number.
void SocketController::resolve_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise(const Json& packet)
{
    defferedForStakingSubDataSetByGameNumber.resolve(packet);
}

void SocketController::reject_defferedForGetOwnedTicketsWithPromises()
{
    defferedForOwnedTicket.timeOut();
}

void SocketController::resolve_defferedForGetOwnedTicketsWithPromise(const Json& packet)
{
    defferedForOwnedTicket.resolve(packet);
}

void SocketController::reject_defferedForGetReentranceStatWithPromise()
{
    defferedForReentranceState.timeOut();
}

void SocketController::resolve_defferedForGetReentranceStatWithPromise(const Json& packet)
{
    defferedForReentranceState.resolve(packet);
}

void SocketController::reject_defferedForAddPlayerBuddiesWithPromise()
{
    defferedForAddBuddies.timeOut();
}

// Reached by a "PlayerBuddies" answer with the "Added" flag, while "Removed" leads to the remove
// slot.
void SocketController::resolve_defferedForAddPlayerBuddiesWithPromise(const Json& packet)
{
    defferedForAddBuddies.resolve(packet);
}

void SocketController::reject_defferedForRemovePlayerBuddiesWithPromise()
{
    defferedForRemoveBuddies.timeOut();
}

void SocketController::resolve_defferedForRemovePlayerBuddiesWithPromise(const Json& packet)
{
    defferedForRemoveBuddies.resolve(packet);
}

void SocketController::reject_defferedForFetchPlayerBuddiesWithPromise()
{
    defferedForBuddies.timeOut();
}

// Reached only when the buddy answer carries neither flag, which marks it as a fetched list.
void SocketController::resolve_defferedForFetchPlayerBuddiesWithPromise(const Json& packet)
{
    defferedForBuddies.resolve(packet);
}

void SocketController::reject_defferedForAddPlayerNoteWithPromise()
{
    defferedForAddNotes.timeOut();
}

void SocketController::resolve_defferedForAddPlayerNoteWithPromise(const Json& packet)
{
    defferedForAddNotes.resolve(packet);
}

void SocketController::reject_defferedForRemovePlayerNoteWithPromise()
{
    defferedForRemoveNotes.timeOut();
}

void SocketController::resolve_defferedForRemovePlayerNoteWithPromise(const Json& packet)
{
    defferedForRemoveNotes.resolve(packet);
}

void SocketController::reject_defferedForFetchPlayerNotesWithPromise()
{
    defferedForNotes.timeOut();
}

// Settles the last entry in the matching table, the fetched list of notes.
void SocketController::resolve_defferedForFetchPlayerNotesWithPromise(const Json& packet)
{
    defferedForNotes.resolve(packet);
}

// ---- Matching ----

bool SocketController::resolvePromiseAnswer(const Json& packet)
{
    // One row of the matching table: the slot that may be waiting, the method that settles it and
    // whether this packet has the right form for it. The slot is held by const reference and only
    // asked if it is pending, so settling goes through the method.
    struct Kind {
        const PendingRequest<Json>& slot;
        void (SocketController::*resolve)(const Json&);
        bool answers;
    };
    // The facts used by several rows are worked out once. All rows are then evaluated before the
    // loop looks at any slot.
    const Json payload = packet["payload"];
    const std::string type = typeOf(packet);
    const Json where = payload["where"];
    const bool stakings = isDataSetAnswer(packet, "stakings");
    // Matches the answer to a request by stake number, which has no filter key to look for. The
    // fallback of -1 keeps a number that cannot be read as an integer from passing as 0. An array
    // where fails isNumber, so this row excludes the two keyed "stakings" rows.
    const bool everyStake = stakings && where.isNumber() && where.asInt(-1) == 0;
    const bool subscriptions = isDataSetAnswer(packet, "staking-subscriptions") && whereStartsWith(payload, "gameNumber");
    using Self = SocketController;
    // The lobby's order: the verified-account kind comes after the re-entrance kind.
    const Kind kinds[] = {
        {defferedForGameDetail, &Self::resolve_defferedForGameDetail, isDataSetAnswer(packet, "game-details")},
        {defferedForStakingDataSetByGameNumber, &Self::resolve_defferedForStakingDataSetByGameNumber,
            stakings && whereStartsWith(payload, "gameNumber")},
        {defferedForStakingDataSetByStakee, &Self::resolve_defferedForGetStakingDataSetByStakeeWithPromise,
            stakings && whereStartsWith(payload, "stakee")},
        {defferedForStakingDataSetByStakeNumber, &Self::resolve_defferedForGetStakingDataSetByStakeNumberWithPromise,
            everyStake},
        {defferedForStakingSubDataSetByGameNumber,
            &Self::resolve_defferedForGetStakingSubscriptionDataSetByGameNumberWithPromise, subscriptions},
        {defferedForOwnedTicket, &Self::resolve_defferedForGetOwnedTicketsWithPromise, type == "OwnedTicketsResult"},
        {defferedForReentranceState, &Self::resolve_defferedForGetReentranceStatWithPromise,
            type == "ReentranceStateResult"},
        {deferredForVerifiedAccount, &Self::resolve_deferredForVerifiedAccount, type == "StakingVerifiedAccountResult"},
        {defferedForAddBuddies, &Self::resolve_defferedForAddPlayerBuddiesWithPromise,
            isStakingAnswer(packet, "PlayerBuddies", "Added")},
        {defferedForRemoveBuddies, &Self::resolve_defferedForRemovePlayerBuddiesWithPromise,
            isStakingAnswer(packet, "PlayerBuddies", "Removed")},
        {defferedForBuddies, &Self::resolve_defferedForFetchPlayerBuddiesWithPromise,
            isStakingAnswer(packet, "PlayerBuddies", "")},
        {defferedForAddNotes, &Self::resolve_defferedForAddPlayerNoteWithPromise,
            isStakingAnswer(packet, "PlayerNotes", "Added")},
        {defferedForRemoveNotes, &Self::resolve_defferedForRemovePlayerNoteWithPromise,
            isStakingAnswer(packet, "PlayerNotes", "Removed")},
        {defferedForNotes, &Self::resolve_defferedForFetchPlayerNotesWithPromise,
            isStakingAnswer(packet, "PlayerNotes", "")},
    };
    // The first row that both fits and has a waiting slot takes the packet, so row order matters
    // when an answer fits several. An answer flagged "Added" and "Removed" goes to the add slot if
    // that is pending, and otherwise to the remove slot.
    for (const Kind& kind : kinds) {
        if (kind.answers && kind.slot.isPending()) {
            (this->*kind.resolve)(packet);
            // Stops at once, so one packet settles at most one promise.
            return true;
        }
    }
    // Tells the caller that no waiting promise took the packet. That includes an answer of a known
    // form whose slot is not pending, for example one that arrives after its time-out.
    return false;
}
