// The tournament packets of one table and the currency of a new entry.
#include "packets/GamesApiTournament.h"

#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "packets/TablePacketParts.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiOpenSimilarPopup.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "session/GamesApiConnect.h"
#include "session/RegisteredGamesController.h"
#include "platform/routines/PromiseAwait.h"
#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "session/MessageController.h"
#include "session/TableRoutes.h"
#include "session/PaymentSplit.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <functional>
#include <string>

// The shared instance is null until awake has registered it.
GamesApiTournament* GamesApiTournament::gamesApiTournament = nullptr;

void GamesApiTournament::awake()
{
    keepInstanceIn(gamesApiTournament);
}

const TableRoutes& GamesApiTournament::routes()
{
    using Tournament = GamesApiTournament;
    // The table is built on the first call and reused afterwards. The handlers come in two forms:
    // those given a slot run on arrival, while those given a TableTurn own the packet's turn and
    // hold up the table's queue for as long as they keep it.
    static const TableRoutes routes = TableRoutes::of(gamesApiTournament, {
        {"RequestDealMakingConfirmation", &Tournament::receiveMessage_RequestDealMakingConfirmation},
        {"ReplayConfirmationResult", &Tournament::receiveMessage_ReplayConfirmationResult},
        {"ReentranceStateResult", &Tournament::receiveMessage_ReentranceStateResult},
        {"AnnouncingRandomBounty", &Tournament::receiveMessage_AnnouncingRandomBounty},
        {"Rankings", &Tournament::receiveMessage_Rangkings},
        {"Bounties", &Tournament::receiveMessage_Bounties},
        {"LevelUp", &Tournament::receiveMessage_LevelUp},
        {"LevelUpReady", &Tournament::receiveMessage_LevelUpReady},
        {"BreakTime", &Tournament::receiveMessage_BreakTime},
        {"BreakTimeReady", &Tournament::receiveMessage_BreakTimeReady},
        {"EventBreakTime", &Tournament::receiveMessage_EventBreakTime},
        {"EventBreakTimeReady", &Tournament::receiveMessage_EventBreakTimeReady},
        {"AddonBreakTime", &Tournament::receiveMessage_AddonBreakTime},
        {"AddonTimeReady", &Tournament::receiveMessage_AddonTimeReady},
        {"Addon", &Tournament::receiveMessage_Addon},
        {"Rebuy", &Tournament::receiveMessage_Rebuy},
        {"HandForHand", &Tournament::receiveMessage_HandForHand},
        {"HandForHandReady", &Tournament::receiveMessage_HandForHandReady},
        {"HandForHandWaiting", &Tournament::receiveMessage_HandForHandWaiting},
        {"TimeBasedFinish", &Tournament::receiveMessage_TimeBasedFinish},
        {"TimeBasedFinishReady", &Tournament::receiveMessage_TimeBasedFinishReady},
        {"ResumeGameReady", &Tournament::receiveMessage_ResumeGameReady},
        {"ManagementSuspendGame", &Tournament::receiveMessage_ManagementSuspendGame},
        {"RoundupWaiting", &Tournament::receiveMessage_RoundupWaiting},
        {"FrozenPrizePool", &Tournament::receiveMessage_FrozenPrizePool},
        {"ZonePrize", &Tournament::receiveMessage_ZonePrize},
        {"RequestReplayConfirmation", &Tournament::receiveMessage_RequestReplayConfirmation},
        {"DealMakingConfirmationResult", &Tournament::receiveMessage_DealMakingConfirmationResult},
    });
    return routes;
}

using namespace tablepacket;

// The deal offer and the replay result, handled on arrival, resume their table's queue when they
// end; they hold no turn, so only an idle queue takes its next packet, and a packet whose
// animation holds the turn keeps it.

void GamesApiTournament::receiveMessage_RequestDealMakingConfirmation(int32_t slot, const engine::Json& payload)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    // The timestamp identifies the offer and is echoed by sendMessage_DealMakingConfirmation. A
    // packet without one keeps the stored value, while one that is present but not a number stores
    // -1.
    if (payload.has("timestamp")) {
        tournament->timestamp = PacketFields::longOr(payload["timestamp"], -1);
    }
    // Away from jackpot tables there is no countdown and no deal state to set, so the queue simply
    // goes on.
    if (!tournament->isJackpot) {
        MessageController::resumeQueue(slot);
        return;
    }
    // Each table's own popup counts down, so two jackpot tables answer their own offers.
    if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
        deal->setTimeout(PacketFields::intOr(payload["timeout"], -1), true);
    }
    // The flag is set before the queue resumes, because the next packet may be handled from within
    // that call and must find the deal already under way.
    tournament->isDealMaking = true;
    MessageController::resumeQueue(slot);
}

// The outcomes are tested in order: a failure wins over a registration, and the lost-jackpot
// notice is considered only when neither field is present. Whichever applies, even none, the queue
// is resumed at the end.
void GamesApiTournament::receiveMessage_ReplayConfirmationResult(int32_t slot, const engine::Json& payload)
{
    GameView* view = viewOf(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return;
    }
    const auto* offer = CommonUi::ofChannel<CommonUiOpenSimilarPopup>(slot);
    // Without the offer popup the player counts as not watching on, so the notices below get the
    // button that leaves the table.
    const bool keepWatching = offer != nullptr && offer->isKeepWatchingChecked();
    if (payload.has("failure")) {
        showTableMessage(slot, commonMessage("WL-interrupted"), inc_mode::ONE_WINDOWCLOSE);
    } else if (payload.has("registration")) {
        const engine::Json registration = payload["registration"];
        if (registration.has("gameNumber")) {
            // The table takes on the number of the new game, which getCurrency uses to find
            // tickets and sendMessage_ReentranceState sends. An unreadable number keeps the
            // current one.
            model->gameNumber = PacketFields::intOr(registration["gameNumber"], model->gameNumber);
        }
        showTableMessage(slot, commonMessage("GT-rematch"), keepWatching ? inc_mode::ONE_CLOSE : inc_mode::ONE_WINDOWCLOSE);
    } else if (model->donModel.has("status") && model->donModel["status"].asString() != "InProgress"
        && !keepWatching) {
        showTableMessage(slot, commonMessage("GT-jackpot-lose"), inc_mode::ONE_WINDOWCLOSE);
    }
    MessageController::resumeQueue(slot);
}

void GamesApiTournament::receiveMessage_ReentranceStateResult(int32_t /*slot*/, const engine::Json& /*payload*/)
{
    // The re-entrance state is answered to the lobby's tournament page, not to the table.
}

// The forms of the random-bounty announcement by the seconds left: a countdown first above 20,
// the long form from 11, the short one above 2, the pad's box alone below.
constexpr int32_t kLongFormFrom = 11;
constexpr int32_t kCountdownAbove = 20;
constexpr int32_t kShortFormAbove = 2;

void GamesApiTournament::receiveMessage_Bounties(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    const gameModel* model = turn.model();
    if (tournament == nullptr || model == nullptr) {
        return;
    }
    // The total is rebuilt from this packet, so a repeated packet does not count the same prizes
    // twice.
    tournament->totalBountyAwards = 0;
    GameView* view = turn.view();
    CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination;
    for (const engine::Json& entry : payload["bounties"].items()) {
        const int32_t seat = PacketFields::intOr(entry["seat"], -1);
        const engine::Json prize = entry["prize"];
        // An entry without a seat reads as -1, and the lower bound keeps it from matching a player
        // who has no seat.
        const bool isMine = seat >= 0 && seat == model->mySeat;
        // Only cash prizes are added up: own cash entries of 500 and 250 give 750, while an own
        // prize of another type opens the box below but leaves the total alone.
        if (isMine && prize["type"].asString() == "Cash") {
            tournament->totalBountyAwards += PacketFields::longOr(prize["value"], 0);
        }
        if (isMine) {
            CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
            if (box != nullptr) {
                const std::string text
                    = TextReplace::replaceAll(LanguageText::commonMessage("GT-bounty"), "%1", Common::getPrizes(prize, model->mode));
                box->openPopUpWithOneButton(text, inc_mode::ONE_CLOSE);
            }
        }
        // This does not depend on whose entry it is: a bounty field updates the seat's display for
        // opponents as well as for the player.
        if (entry.has("bounty") && combination != nullptr) {
            combination->showSeatBounty(turn.slot(), seat, PacketFields::longOr(entry["bounty"], 0));
        }
    }
}

void GamesApiTournament::receiveMessage_AnnouncingRandomBounty(TableTurn turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    // The flag is set before the time is checked, so an announcement that arrives with no time
    // left still marks the animation as played.
    tournament->isMysteryBountyAniPlayed = true;
    const int32_t remainedTime = PacketFields::intOr(payload["remainedTime"], 0);
    if (remainedTime <= 0) {
        return;
    }
    const int32_t slot = turn.slot();
    const std::string text = LanguageText::findGameView("mysteryBounty", "announcing-popup").value_or("");
    GameView* view = turn.view();
    CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination;
    if (view == nullptr || combination == nullptr) {
        return;
    }
    // When the animation cannot run, a plain banner carries the text for the whole remaining time,
    // and neither the intro nor the box snapshot is used.
    if (!combination->canPlayMysteryBountyAnimation(slot)) {
        view->showBanner(text, remainedTime, "");
        return;
    }
    if (remainedTime > kCountdownAbove) {
        // The queue stays held through the countdown: the turn goes back when the intro has
        // taken the table's lock, or, should the banner be replaced first, when its callback is
        // dropped (a snapshot's part owns no turn and hands nothing back).
        engine::Completion done = std::move(turn).completion();
        // The callback captures the slot and looks the combination up again when it runs, because
        // the object seen now may be gone by the end of the countdown. The intro starts only when
        // the countdown was really called; a dropped one just passes the turn on. The lambda is
        // mutable because the completion it owns is moved out when used.
        auto afterCountdown = [slot, done = std::move(done)](engine::Completion::Ending ending) mutable {
            CtrUIAniCombination* starter = CtrUIAniCombination::ctrUIAniCombination;
            if (ending == engine::Completion::Ending::Called && starter != nullptr) {
                starter->startMysteryBountyAnimation(slot);
            }
            std::move(done)();
        };
        // The banner covers the time above the threshold: with 35 seconds left it counts down for
        // 15, and the intro begins with 20 remaining. The callback runs at that moment and not at
        // the end of the announcement.
        if (!view->showBanner(text, remainedTime - kCountdownAbove, "GT-tournament-entering-time",
                engine::Completion(std::move(afterCountdown)).share<>())) {
            // Nothing can count down: the intro starts at once (the dropped countdown hands the
            // turn back, which the intro's lock then holds).
            combination->startMysteryBountyAnimation(slot);
        }
        return;
    }
    // From 11 to 20 seconds the long form plays, and the return keeps the snapshot below from
    // being set as well.
    if (remainedTime >= kLongFormFrom) {
        combination->startMysteryBountyAnimation(slot);
        return;
    }
    // There is no return here: with 3 to 10 seconds left the short form plays and the snapshot is
    // set too, while with 1 or 2 seconds only the snapshot is.
    if (remainedTime > kShortFormAbove) {
        combination->startShortMysteryBountyAnimation(slot);
    }
    combination->setMysteryBountyBoxSnapshot(slot, Format::CentFixFormat(tournament->bountyPool, false));
}

void GamesApiTournament::receiveMessage_RequestReplayConfirmation(TableTurn turn, const engine::Json& payload)
{
    const tournamentModel* tournament = turn.tournament();
    // While the re-entry view is showing, the replay offer is dropped, so the player does not face
    // two offers at once.
    if (tournament == nullptr || tournament->isShowReEnterView) {
        return;
    }
    // The table's queue waits for the count of the user's games; the routine owns the turn.
    turn.tournament()->startRoutine(runRequestReplayConfirmation(std::move(turn), payload));
}

// The turn and the payload are taken by value because the routine goes on after its caller has
// returned; references would dangle after the first wait. Each way out hands the turn back
// explicitly.
engine::Routine GamesApiTournament::runRequestReplayConfirmation(TableTurn turn, engine::Json payload)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        engine::log::warn("tournament: no registered-games tracker; the replay offer is dropped");
        turn.handBack();
        co_return;
    }
    const engine::Settled<int32_t> count = co_await tracker->GetRegisteredCount();
    // An unsettled count is treated as a refusal, not as zero games. The limit itself still allows
    // an offer: only a count above kMostEntriesBeforeJoin is turned away.
    if (!count) {
        engine::log::info("tournament: the registered games were not counted; no replay offered");
    } else if (*count > RegisteredGamesController::kMostEntriesBeforeJoin) {
        engine::log::info("tournament: no replay offered at slot " + std::to_string(turn.slot()) + ", "
            + std::to_string(*count) + " games registered");
    } else {
        offerReplay(turn, payload);
    }
    turn.handBack();
}

// Stores the terms of the offer in the tournament model, where getCurrency later reads the price
// and sendMessage_ReplayConfirmation the timestamp. The model is fetched again and tested because
// the routine has waited since it was last checked.
void GamesApiTournament::offerReplay(const TableTurn& turn, const engine::Json& payload)
{
    tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    // Without buyInMethods the stored price, timeout and timestamp all stay as they were. With it,
    // an unreadable buy-in or fee still falls back to the stored value.
    if (payload.has("buyInMethods")) {
        const engine::Json methods = payload["buyInMethods"];
        tournament->buyIn = PacketFields::longOr(methods["buyIn"], tournament->buyIn);
        tournament->buyInFee = PacketFields::longOr(methods["buyInFee"], tournament->buyInFee);
        if (methods.has("buyInPoint")) {
            tournament->buyInPoint = PacketFields::longOr(methods["buyInPoint"], tournament->buyInPoint);
        }
        tournament->buyInMethods = methods["methods"];
        // Two is taken off the offered time, so a timeout of 30 is stored as 28.
        tournament->timeout = PacketFields::intOr(payload["timeout"], 0) - 2;
        tournament->timestamp = PacketFields::longOr(payload["timestamp"], -1);
    }
    tournament->reGameType = std::string(kReplay);
    // The balance is refreshed only for a player who already has a rank; the offer itself has been
    // stored either way.
    if (!tournament->myRank.empty()) {
        // One balance routine per table: a new offer replaces the table's earlier one only.
        tournament->replayBalanceRoutine.stop();
        tournament->replayBalanceRoutine = tournament->startRoutine(runRequestBalanceForRequestReply(turn.slot()));
    }
}

engine::Routine GamesApiTournament::runRequestBalanceForRequestReply(int32_t slot)
{
    co_await engine::WaitSeconds(kReplayBalanceSeconds);
    // The table may have been closed during the wait, so the slot is looked up again before its
    // tickets and balance are requested.
    if (viewOf(slot) != nullptr) {
        requestTicketsThenBalance(slot);
    }
}

void GamesApiTournament::receiveMessage_DealMakingConfirmationResult(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    tournamentModel* tournament = turn.tournament();
    // A failure is reported at every kind of table, before the jackpot test. The other fields
    // count only at jackpot tables, where accomplished takes precedence over remained when both
    // are present.
    if (payload.has("failure")) {
        showTableMessage(slot, commonMessage("GC-error-network"), inc_mode::ONE_RELOAD);
    } else if (tournament != nullptr && tournament->isJackpot) {
        if (payload.has("accomplished")) {
            // The outcome is stored before the display is called, since that call is given nothing
            // but the slot.
            tournament->isDealMakingAccomplished = payload["accomplished"].asBool();
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->showDealMakingAccomplished(slot);
            }
            // A deal that fell through ends the deal state. One that succeeded leaves isDealMaking
            // set.
            if (!tournament->isDealMakingAccomplished) {
                tournament->isDealMaking = false;
            }
        } else if (payload.has("remained")) {
            if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
                deal->setRemained(PacketFields::intOr(payload["remained"], 0));
            }
        }
    }
}

void GamesApiTournament::sendMessage_DealMakingDiscussion(int32_t slot, bool isEnabled)
{
    engine::Json payload = engine::Json::object();
    payload.set("enabled", isEnabled);
    GamesApiConnect::sendForTable(slot, "DealMakingDiscussion", payload);
}

void GamesApiTournament::receiveMessage_DealMakingDiscussionResult(int32_t slot, const engine::Json& payload)
{
    // The nested failure object is passed on, not the whole payload. A result without that field
    // needs no reaction.
    if (payload.has("failure") && GamesApi::gamesApi != nullptr) {
        GamesApi::gamesApi->receiveMessage_callback_failure(payload["failure"], slot);
    }
}

void GamesApiTournament::sendMessage_DealMakingConfirmation(int32_t slot, bool accepted)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("accepted", accepted);
    // The number is sent as text, so 1234 goes out as "1234".
    payload.set("timestamp", std::to_string(tournament->timestamp));
    GamesApiConnect::sendForTable(slot, "DealMakingConfirmation", payload);
    // The offer is used up once answered. The next offer must bring its own timestamp, or -1 would
    // be sent.
    tournament->timestamp = -1;
}

void GamesApiTournament::sendMessage_ReentranceState(int32_t slot)
{
    GameView* view = viewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Without a positive game number there is nothing to ask about, so no packet is sent.
    if (model == nullptr || model->gameNumber <= 0 || SocketController::socketManager == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("gameNumber", model->gameNumber);
    // This goes out as a core packet and not through sendForTable, in keeping with the answer,
    // which belongs to the lobby.
    SocketController::socketManager->sendCorePacket("ReentranceState", payload);
}

void GamesApiTournament::sendMessage_ReplayConfirmation(int32_t slot, bool isClose)
{
    tournamentModel* tournament = tournamentOf(slot);
    if (tournament == nullptr) {
        return;
    }
    engine::Json payload = engine::Json::object();
    payload.set("timestamp", std::to_string(tournament->timestamp));
    // A close carries the timestamp alone. Only an acceptance adds the currencies, and these are
    // chosen now, from the current balances, rather than when the offer arrived.
    if (!isClose) {
        const engine::Json entry = getCurrency(slot, true, false);
        // getCurrency can return null or an empty object when nothing pays; neither has a type, so
        // this one test covers both. The offer then stays unanswered.
        if (!entry.has("type")) {
            engine::log::warn("tournament: the replay of slot " + std::to_string(slot) + " cannot be paid; no answer sent");
            return;
        }
        const int64_t tournamentDollars = Global::global != nullptr ? Global::global->tournamentDollars : 0;
        // For a ticket this value is the serial number and not an amount. That does no harm
        // because it is compared as a price only after the type has been found to be Cash.
        const int64_t price = entry["value"].asInt();
        const GameView* view = viewOf(slot);
        const bool isReal = view != nullptr && view->model() != nullptr && view->model()->mode == inc_mode::REAL;
        engine::Json currencies = engine::Json::array();
        // Tournament dollars share a cash price only at real-money tables, and only when they pay
        // a part of it: play money is never mixed with them.
        if (entry["type"].asString() == "Cash" && isReal && tournamentDollars > 0 && tournamentDollars < price) {
            // With a price of 1000 and 300 tournament dollars the payment is split. With no
            // tournament dollars the single cash entry is sent.
            currencies = PaymentSplit::currencies(price, tournamentDollars);
        } else {
            currencies.push(entry);
        }
        payload.set("currencies", currencies);
    }
    GamesApiConnect::sendForTable(slot, "ReplayConfirmation", payload);
}
namespace {

// A ticket qualifies when it is active and not staked.
bool qualifies(const engine::Json& details)
{
    // Empty details are refused first, so the fields are read only from a ticket that is actually
    // described.
    return !details.isEmpty() && details["state"].asString() == "Active" && !details.has("stakingNumber");
}

bool holds(const engine::Json& details, std::string_view key)
{
    // A key that is present but null counts as absent, which lets a ticket with empty bounds reach
    // the test for unspecific bounded tickets.
    return details.has(key) && !details[key].isNull();
}

using TicketTest = std::function<bool(const engine::Json&)>;

// The first qualifying serial of the list, in list order, for the first test that finds one.
std::optional<int64_t> firstTicket(const engine::Json& ticketList, const std::vector<TicketTest>& passes)
{
    if (Global::global == nullptr) {
        return std::nullopt;
    }
    const auto& details = Global::global->useableTicketToDetails;
    // The tests form the outer loop, so their order outranks the order of the list. Given a
    // Generic ticket 11 followed by a Bounded ticket 22 with a boundedGame, the result is 22,
    // because the first test finds it before the Generic test is tried. List order decides only
    // between tickets that pass the same test.
    for (const TicketTest& pass : passes) {
        for (const engine::Json& serial : ticketList.items()) {
            // A serial without known details is skipped. The lookup uses the serial as text, while
            // the result is returned as a number.
            const auto found = details.find(serial.asString());
            if (found != details.end() && qualifies(found->second) && pass(found->second)) {
                return serial.asInt();
            }
        }
    }
    return std::nullopt;
}

bool isBounded(const engine::Json& details)
{
    return details["constraint"].asString() == "Bounded";
}

} // namespace

// Tickets are spent from the narrowest use to the widest: those bound to a game, an option or a
// satellite, then other bounded ones, promotions and finally generic ones. A ticket with several
// bounds is found by the first that applies. A ticket with any other constraint is not chosen.
std::optional<int64_t> GamesApiTournament::getPriorityTicket(const engine::Json& ticketList)
{
    return firstTicket(ticketList,
        {
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedGame"); },
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedOption"); },
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedSatellite"); },
            [](const engine::Json& d) {
                // This takes the bounded tickets that the three tests above cannot match,
                // including those whose bound fields are present but null.
                return isBounded(d) && !holds(d, "boundedGame") && !holds(d, "boundedOption")
                    && !holds(d, "boundedSatellite");
            },
            [](const engine::Json& d) { return d["constraint"].asString() == "Promotion"; },
            [](const engine::Json& d) { return d["constraint"].asString() == "Generic"; },
        });
}

// A replay accepts fewer tickets than a normal entry: those bound to an option come first and
// generic ones second. Tickets bound only to a game or a satellite, and promotion tickets, are
// passed over.
std::optional<int64_t> GamesApiTournament::getPriorityTicketForReplyType(const engine::Json& ticketList)
{
    return firstTicket(ticketList,
        {
            [](const engine::Json& d) { return isBounded(d) && holds(d, "boundedOption"); },
            [](const engine::Json& d) { return d["constraint"].asString() == "Generic"; },
        });
}

// Chooses one way to pay and returns it as a type and a value, where the value is a serial number
// for a ticket and an amount otherwise. Callers must test for the type: a missing table or state
// gives null, and an entry that nothing can pay gives null or an empty object. No balance is
// changed here.
engine::Json GamesApiTournament::getCurrency(int32_t slot, bool isReplyType, bool isReEnter)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    Global* state = Global::global;
    if (model == nullptr || tournament == nullptr || state == nullptr) {
        return engine::Json();
    }
    // At jackpot tables the buy-in lives in the rebuy pair, so that pair also decides whether
    // the entry is free.
    const int64_t buyIn = tournament->isJackpot ? tournament->rebuyIn : tournament->buyIn;
    // The fee is part of the price: a buy-in of 900 with a fee of 100 asks for 1000. The test for
    // a free entry below looks at the buy-in alone.
    int64_t price = tournament->isJackpot ? tournament->rebuyIn + tournament->rebuyInFee
                                          : tournament->buyIn + tournament->buyInFee;
    // A re-entry that names its own currency replaces the computed price, but the buy-in read
    // above still decides whether the entry is free.
    if (isReEnter && model->reenterPayload.has("currency")) {
        price = PacketFields::longOr(model->reenterPayload["currency"]["value"], 0);
    }
    const bool isFun = model->mode == "fun";
    const int64_t cash = state->cashAmount;
    const int64_t tournamentDollars = state->tournamentDollars;

    engine::Json tickets;
    // A game listed with no tickets is treated like one that is not listed at all.
    if (const auto found = state->useableGameToTickets.find(std::to_string(model->gameNumber));
        found != state->useableGameToTickets.end() && found->second.size() > 0) {
        tickets = found->second;
    }

    const auto finalRule = [&]() -> engine::Json {
        // Cash and tournament dollars may cover the price together, yet the result is a single
        // Cash entry for the full price: 800 and 300 against 1000 give Cash 1000. Dividing it is
        // left to the sender, as sendMessage_ReplayConfirmation does through PaymentSplit.
        if ((isFun && state->playMoney >= price) || cash >= price || cash + tournamentDollars >= price) {
            return PaymentSplit::currency("Cash", price);
        }
        return engine::Json();
    };

    if (isReplyType) {
        // Once the game lists tickets, this branch decides alone: a ticket first, then tournament
        // dollars, then cash, where each balance must cover the price by itself. The combined rule
        // is not reached, and the empty object means that nothing pays.
        if (!tickets.isEmpty()) {
            if (const auto serial = getPriorityTicketForReplyType(tickets)) {
                return PaymentSplit::currency("Ticket Serial Number", *serial);
            }
            if (tournamentDollars >= price) {
                return PaymentSplit::currency("Tournament Dollars", price);
            }
            if (cash >= price) {
                return PaymentSplit::currency("Cash", price);
            }
            return engine::Json::object();
        }
        if (buyIn == 0) {
            return PaymentSplit::currency("Free", 0);
        }
        // Play-money tables skip tournament dollars here and go on to the final rule, which
        // compares the play money first.
        if (!isFun && tournamentDollars >= price) {
            return PaymentSplit::currency("Tournament Dollars", price);
        }
        return finalRule();
    }
    if (!tickets.isEmpty()) {
        if (const auto serial = getPriorityTicket(tickets)) {
            return PaymentSplit::currency("Ticket Serial Number", *serial);
        }
        // No usable ticket qualifies: the entry is paid as if the game had none.
    }
    if (buyIn == 0) {
        return PaymentSplit::currency("Free", 0);
    }
    if (tournamentDollars >= price) {
        return PaymentSplit::currency("Tournament Dollars", price);
    }
    return finalRule();
}

std::string GamesApiTournament::getCurrencyTxt(int32_t slot, bool isReplyType, bool isReEnter)
{
    // The text is worked out from the current balances and tickets, so it can differ between two
    // calls when these have changed in between.
    const engine::Json chosen = getCurrency(slot, isReplyType, isReEnter);
    const std::string type = Format::ToString(chosen["type"]);
    const int64_t value = PacketFields::longOr(chosen["value"], 0);
    if (type == "Tournament Dollars") {
        return Format::CentToTournamentDollorCurrencyFlexed(value, -1);
    }
    if (type == "Cash") {
        const GameView* view = tablepacket::viewOf(slot);
        const gameModel* model = view != nullptr ? view->model() : nullptr;
        // A table that has gone counts as not real money, so the amount is still formatted.
        return Format::CentFixFormatWithCent(value, model != nullptr && model->mode == "real", -1);
    }
    if (type == "Free") {
        return "Free";
    }
    if (type == "Ticket Serial Number") {
        std::string name;
        if (Global::global != nullptr) {
            // For a ticket the value is its serial number, which is the key to its details. If
            // they are no longer known the name stays empty and the text reads "Ticket()".
            const auto details = Global::global->useableTicketToDetails.find(std::to_string(value));
            if (details != Global::global->useableTicketToDetails.end()) {
                name = Format::ToString(details->second["name"]["text"]);
            }
        }
        return "Ticket(" + name + ")";
    }
    // Nothing pays the entry: callers ask only once a currency exists.
    return std::string();
}

void GamesApiTournament::stopRunRequestBalanceForRequestReplyCoroutine(int32_t slot)
{
    if (tournamentModel* tournament = tournamentOf(slot)) {
        // Stopping the routine during its wait means the tickets and the balance are not
        // requested. offerReplay stops the same routine before it starts a new one, so a table has
        // at most one pending.
        tournament->replayBalanceRoutine.stop();
    }
}
