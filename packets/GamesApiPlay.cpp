// The hand packets of one table: hand start, cards, rounds, pots and results.
#include "packets/GamesApiPlay.h"

#include "packets/GamesApiPlayParts.h"
#include "packets/GamesApiTournament.h"
#include "packets/TablePacketParts.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "table/scene/FrameView.h"
#include "table/scene/MultiTableBarView.h"

#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Node.h"
#include "platform/signal/Completion.h"
#include "session/TableRoutes.h"
#include "table/controls/BookView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

// Passed to keepInstanceIn by awake, and to the route table by routes().
GamesApiPlay* GamesApiPlay::gamesApiPlay = nullptr;

void GamesApiPlay::awake()
{
    keepInstanceIn(gamesApiPlay);
}

const TableRoutes& GamesApiPlay::routes()
{
    // Built on the first call and returned unchanged afterwards. Handlers come in two forms: those
    // taking a slot just apply their packet, while those taking a TableTurn can also hold the
    // table's turn, for instance until an animation ends.
    static const TableRoutes routes = TableRoutes::of(gamesApiPlay, {
        {"HandEquities", &GamesApiPlay::receiveMessage_HandEquities},
        {"CashStatistic", &GamesApiPlay::receiveMessage_CashStatistic},
        {"BombPotPromotionStart", &GamesApiPlay::receiveMessage_BombPotPromotionStart},
        {"ChangedAvatar", &GamesApiPlay::receiveMessage_ChangedAvatar},
        {"HandStart", &GamesApiPlay::receiveMessage_HandStart},
        {"HoleCards", &GamesApiPlay::receiveMessage_HoleCards},
        {"BoardCards", &GamesApiPlay::receiveMessage_BoardCards, {"cards"}},
        {"Round", &GamesApiPlay::receiveMessage_Round},
        {"PotGather", &GamesApiPlay::receiveMessage_PotGather},
        {"HandResult", &GamesApiPlay::receiveMessage_HandResult_RunCardHand},
        {"HandAbort", &GamesApiPlay::receiveMessage_HandAbort},
        {"CardHand", &GamesApiPlay::receiveMessage_CardHand},
        {"BombPotHandStart", &GamesApiPlay::receiveMessage_BombPotHandStart},
        {"BombPotWaiting", &GamesApiPlay::receiveMessage_BombPotWaiting},
        {"LessThanFullStarted", &GamesApiPlay::receiveMessage_LessThanFullStarted},
        {"LessThanFullEnd", &GamesApiPlay::receiveMessage_LessThanFullEnd},
    });
    return routes;
}

namespace {

using engine::Json;
using handpacket::jsonOf;
using handpacket::textsOf;

// Compared with the message box's mlKey to recognise a pay-for-the-win offer among the other
// messages the same box can show.
constexpr std::string_view kConfirmFtwKey = "GC-confirm-ftw";
// The failure the server would give for a pay-for-the-win answered too late: the seat stays
// reserved for the win.
constexpr std::string_view kFtwTooLateFailure = "624";
constexpr std::string_view kBombPotWaitingKey = "GC-bombpot-waiting-message";
constexpr std::size_t kMostHoleCards = 15;

// A hole-card entry's cards: "placeholderCards" face-down cards stand for cards not shown.
std::vector<std::string> holeCardsOf(const Json& entry)
{
    const int32_t placeholders = PacketFields::intOr(entry["placeholderCards"], 0);
    // A positive count takes precedence over any cards in the entry: 2 gives two "-" cards, and 40
    // is cut to 15. Testing for a positive number first also keeps a negative one from turning
    // into a huge size in the cast.
    if (placeholders > 0) {
        return std::vector<std::string>(std::min(static_cast<std::size_t>(placeholders), kMostHoleCards), "-");
    }
    return textsOf(entry["cards"]);
}

// Hole cards are sorted for display at the community games the preference allows it for; never
// at survivor satellites, whose discard refers to the dealt order.
bool isHoleCardSorting(int32_t slot, const gameModel& model)
{
    if (lib_pokerrule::isSurvivorSates(slot) || !PreferenceDocument::gameOption("hole-card-sorting")) {
        return false;
    }
    return handpacket::isCommunityGame(model.gameType);
}

// Does nothing unless the model says the music is on, so it can be called at every hand start.
void stopAllInSuspenseMusic(gameModel& model)
{
    if (!model.isAllInSuspenseMusicOn) {
        return;
    }
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE);
    }
    // Cleared even when there is no sound object, so the model does not go on reporting music from
    // an earlier hand.
    model.isAllInSuspenseMusicOn = false;
    model.allInSuspenseTimestamp.reset();
}

// A pay-for-the-win offer still open when the next hand starts is too late: it closes, and the
// seat stays reserved for the win as a refused payment would leave it.
void endLateFtwOffer(int32_t slot, GameView& view)
{
    CommonUiPopup* box = tablepacket::messageBoxOf(slot);
    // Both tests are needed: the key alone may be left over from a box that is already closed, and
    // an open box may hold another message that has to stay.
    if (box != nullptr && box->isOpened && box->mlKey == kConfirmFtwKey) {
        // The box closes before the failure is reported, so this call cannot take down a message
        // that the failure handler might open.
        box->closePopUp();
        if (GamesApi::gamesApi != nullptr) {
            GamesApi::gamesApi->receiveMessage_callback_failure(std::string(kFtwTooLateFailure), slot);
        }
    }
    // The button is hidden whether or not an offer was still open.
    if (padViewController* pad = view.padView()) {
        pad->setHiddenSButton("Unregister");
    }
}

// A deal rejected at a scheduled tournament is discussed again from the next hand.
void reopenDealDiscussion(int32_t slot, GameView& view, gameModel& model, tournamentModel& tournament)
{
    if (PlayView* seats = view.playerView()) {
        seats->initDealMakingAcceptedStatus();
    }
    // Has to be worked out before dealMakingRejectedBy is reset at the end. If seat 3 rejected the
    // deal, the user at seat 3 gets "UnChecked" and sends false; everybody else gets "Checked" and
    // sends true.
    const bool isRejectedByMe = tournament.dealMakingRejectedBy == model.mySeat;
    if (::tableView* felt = view.tableView()) {
        felt->setDiscussDealBtnStatus(isRejectedByMe ? "UnChecked" : "Checked");
    }
    if (GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->sendMessage_DealMakingDiscussion(slot, !isRejectedByMe);
    }
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
        banner->closePopUpIgnoreCallback();
    }
    // Leaving "Rejected" is what stops the next hand start from reopening the discussion again.
    tournament.accomplishedDealStatus = "Discussing";
    tournament.dealMakingRejectedBy = -1;
}

} // namespace

// Three packets set this mark: HandStart and HoleCards here, and TurnSeat in GamesApiCo. A slot
// without a model is ignored.
void GamesApiPlay::setFirstHandStartMark(int32_t slot, bool isFirstHandStarted)
{
    if (gameModel* model = handpacket::modelOf(slot)) {
        model->isFirstHandStarted = isFirstHandStarted;
    }
}

void GamesApiPlay::receiveMessage_CashStatistic(int32_t slot, const engine::Json& payload)
{
    gameModel* model = handpacket::modelOf(slot);
    if (model == nullptr) {
        return;
    }
    // A counter missing from the packet is stored as 0, whereas a missing totalBuyin, handled
    // below, keeps its earlier value.
    for (const char* key : {"handPlayCount", "potsWonCount", "winNloss", "sawFlopCount"}) {
        model->cashStatistics[key] = PacketFields::longOr(payload[key], 0);
    }
    if (payload.has("totalBuyin")) {
        model->cashStatistics["totalBuyin"] = PacketFields::longOr(payload["totalBuyin"], 0);
    }
}

void GamesApiPlay::receiveMessage_BombPotPromotionStart(int32_t slot, const engine::Json& payload)
{
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
        banner->showBombPotPromotionAlert(slot, PacketFields::intOr(payload["promotionHour"], 0),
            PacketFields::intOr(payload["countPerHour"], 0), PacketFields::intOr(payload["multiplier"], 0));
    }
}

void GamesApiPlay::receiveMessage_ChangedAvatar(int32_t slot, const engine::Json& payload)
{
    if (CtrUI::ctrUI != nullptr && handpacket::viewOf(slot) != nullptr) {
        CtrUI::ctrUI->SetAvatarWithSeat(slot, PacketFields::intOr(payload["seat"], -1), PacketFields::textOf(payload["avatar"]));
    }
}

// Works in a fixed order: remove what the last hand left on screen, reset the models, fill them
// from the packet, redraw the table, then give the turn back and mark the first card. Steps that
// read the new dealer or participants must stay below the lines that store them.
void GamesApiPlay::receiveMessage_HandStart(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    GameView* view = turn.view();
    gameModel* model = turn.model();
    if (model == nullptr) {
        return;
    }
    tournamentModel* tournament = turn.tournament();
    PlayView* seats = turn.seats();
    padViewController* pad = turn.pad();
    // Taken once and used at both ends of the handler: to hide the banner now, and to set up the
    // nicknames and boxes after the table has been redrawn.
    const bool isJackpotUi = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    const bool isRush = model->category == inc_mode::CATEGORY_RUSH;
    if (isJackpotUi) {
        tablepacket::hideBanner(slot);
    }
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        CtrUIAniCombination::ctrUIAniCombination->clearSplashPotHandAnimation(slot);
    }
    stopAllInSuspenseMusic(*model);
    if (seats != nullptr) {
        seats->unsetPlayItSafeAction();
    }
    if (isRush) {
        model->lessThanFullStarted = PacketFields::boolOr(payload["lessThanFullStarted"], false);
    }
    if (tournament != nullptr && tournament->isFleetorSatellite) {
        endLateFtwOffer(slot, *view);
    }
    if (isRush) {
        if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(slot)) {
            banner->waitingMessageForFleetor(slot, false, false);
        }
    }
    // Stays false while the hand is being set up; it becomes true only after the turn has been
    // handed back at the end.
    model->isReceivedFirstCard = false;
    model->checkHandStartFlag = true;
    setFirstHandStartMark(slot, true);
    model->initModel();
    if (tournament != nullptr) {
        tournament->initModel();
        if (lib_pokerrule::isTournament(slot)) {
            tournament->levelingUp = true;
        }
    }
    // The dealer seat and the participant fields are written after both initModel calls, which
    // could otherwise wipe them.
    model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
    const bool isParticipant = PacketFields::boolOr(payload["isParticipant"], false);
    model->isParticipant = isParticipant;
    model->isOriginParticipant = isParticipant;
    model->isgaming = isParticipant;
    // Anything but an array is replaced by an empty one, so code reading the list always finds an
    // array.
    model->participants = payload["participants"].isArray() ? payload["participants"] : Json::array();
    view->initLayer();
    if (seats != nullptr) {
        seats->startTableSetting();
        seats->setDealer(model->dealerSeat);
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setClearHandStrengthText(slot);
    }
    // Only a user dealt into this hand reopens the talks; for an onlooker the status stays
    // "Rejected", and the test is made again at the next hand start.
    if (tournament != nullptr && model->category == inc_mode::CATEGORY_SCHEDULED && tournament->accomplishedDealStatus == "Rejected"
        && isParticipant) {
        reopenDealDiscussion(slot, *view, *model, *tournament);
    }
    // At tournaments the bar's sit-in status follows whether the user takes part in this hand,
    // instead of coming from a Seat packet alone.
    if (lib_pokerrule::isTournament(slot) && Tessary::tessary != nullptr && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->setSitInStatus(slot, isParticipant);
    }
    if (pad != nullptr && lib_pokerrule::isAllinOrFold(slot) && model->isOriginParticipant && Global::global != nullptr
        && Global::global->isNextPahseAccount()) {
        pad->setPerformedStatusFORAOFL(false);
    }
    model->round = "NoRound";
    // The cap chip is reset at every hand of a cap game, then set again only when the user has a
    // seat, the cap is above 0 and the user takes part.
    if (lib_pokerrule::isCapGame(slot) && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->resetCapChip(slot);
        if (model->mySeat >= 0 && model->capAmount > 0 && isParticipant) {
            CtrUI::ctrUI->updateCapChip(slot, model->capAmount);
        }
    }
    if (isJackpotUi && seats != nullptr) {
        seats->initNicknameAndBoxForJackpotUi();
    }
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnHandStart(slot, PacketFields::longOr(payload["handNumber"], 0));
    }
    // Only a participant at a cash game gets the button for sitting out at the next big blind
    // enabled again.
    if (isParticipant && lib_pokerrule::isCashGame(slot)) {
        if (BookView* book = pad != nullptr ? pad->bookView() : nullptr) {
            book->setBButtonDisabled(BookView::kCodeSitOutNextBB, false);
        }
    }
    // The turn goes back before the first card is marked; the next packet starts once this
    // handler has returned, but the table is read again in case a caller runs it outside a turn.
    turn.handBack();
    gameModel* still = turn.model();
    if (still == nullptr) {
        return;
    }
    still->isReceivedFirstCard = true;
    const tournamentModel* rebuy = turn.tournament();
    // The allowed level itself still counts: with rebuyAllowedLevel 6, the rebuy view is switched
    // on at level 6 but not at level 7.
    if (rebuy != nullptr && rebuy->isRebuyOption && still->level <= rebuy->rebuyAllowedLevel && turn.view() != nullptr) {
        if (::tableView* felt = turn.view()->tableView()) {
            felt->setViewForRebuyTournament(true);
        }
    }
}

// First turns all entries into seat and card lists, then takes one of two ways: a suggestion flips
// only the first entry, while a real deal animates each seat and returns the turn when the last
// one has landed.
void GamesApiPlay::receiveMessage_HoleCards(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    PlayView* seats = turn.seats();
    if (model == nullptr || seats == nullptr) {
        return;
    }
    // The entries with their cards as they are dealt: placeholders face down, sorted for display.
    const bool isSorting = isHoleCardSorting(slot, *model);
    std::vector<std::pair<int32_t, std::vector<std::string>>> hands;
    for (const Json& entry : payload["holeCards"].items()) {
        const int32_t seat = entry.has("seat") ? SocketController::getPayloadParseInt(entry["seat"]) : -1;
        std::vector<std::string> cards = holeCardsOf(entry);
        if (isSorting && entry.size() >= 2) {
            cards = textsOf(lib_pokerrule::sortingHoleCards(slot, jsonOf(cards), seat == model->mySeat));
        }
        hands.emplace_back(seat, std::move(cards));
    }
    setFirstHandStartMark(slot, true);
    pushHandStrength(slot, payload);
    // No deal animation runs here, so the turn is handed back after the pause alone, and
    // checkHandStartFlag keeps its value. A seat whose cards are already open is not flipped
    // again.
    if (PacketFields::boolOr(payload["suggestion"], false)) {
        if (!hands.empty() && !seats->getOpenCard(hands.front().first)) {
            seats->flipCard(hands.front().first, jsonOf(hands.front().second), Json(), nullptr);
        }
        turn.handBackAfter(kHoleCardsPause);
        return;
    }
    // Every seat that exists is dealt at once; the turn comes back 0.5 s after the last landing.
    engine::Completion dealt = [turn = std::move(turn)](engine::Completion::Ending ending) mutable {
        if (ending == engine::Completion::Ending::Dropped) {
            return; // a deal stopped on the way: the turn goes back with the context
        }
        turn.handBackAfter(kHoleCardsPause);
        // Read through the turn that the callback owns, as the model pointer from the start of the
        // handler may no longer be valid when the animation ends.
        if (gameModel* dealtTable = turn.model()) {
            dealtTable->checkHandStartFlag = false;
        }
    };
    // Each dealt seat takes one part of this join, and the callback follows once the parts have
    // ended. The turn was moved into that callback, so nothing below may use the local turn.
    engine::Join landings(std::move(dealt));
    std::set<int32_t> dealtSeats;
    for (const auto& [seat, cards] : hands) {
        // The insert comes last on purpose: a seat is recorded only if it exists and has cards.
        // Two full entries for seat 3 deal it once, but an empty entry for seat 3 does not block a
        // later one with cards.
        if (seats->player(seat) == nullptr || cards.empty() || !dealtSeats.insert(seat).second) {
            continue;
        }
        seats->GetCard(seat, cards, landings.part().share<int32_t>(), false);
    }
}

// Puts a half-shown pair into the order on the user's screen. If the packet has ["-", "Kh"] and
// the screen ["Kh", "2c"], the card is at 1 in one and 0 in the other, so the result is ["Kh",
// "-"]. With the screen at ["2c", "Kh"] the packet is returned as it came. Reversing suits exactly
// two cards, which the caller ensures.
engine::Json GamesApiPlay::arrangementHoleCards(int32_t slot, const engine::Json& payload)
{
    const std::vector<std::string> shown = textsOf(payload["holeCards"]);
    const auto card = std::find_if(shown.rbegin(), shown.rend(), [](const std::string& text) { return text != "-"; });
    GameView* view = handpacket::viewOf(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const PlayerArea* mine = seats != nullptr && model != nullptr ? seats->player(model->mySeat) : nullptr;
    // With no open card in the packet, or no player area for the user, the result is empty;
    // receiveMessage_CardHand then flips nothing.
    if (card == shown.rend() || mine == nullptr) {
        return Json::array();
    }
    const std::vector<std::string> onScreen = mine->GetPlayerCard();
    const auto found = std::find(onScreen.rbegin(), onScreen.rend(), *card);
    if (found == onScreen.rend()) {
        return Json::array();
    }
    // base() of a reverse iterator points one past the element found, hence the -1. For the last
    // of two cards the distance is 2 and the index 1, so both positions count from the front.
    const auto screenIndex = std::distance(onScreen.begin(), found.base()) - 1;
    const auto packetIndex = std::distance(shown.begin(), card.base()) - 1;
    if (screenIndex == packetIndex) {
        return payload["holeCards"];
    }
    return jsonOf(std::vector<std::string>(shown.rbegin(), shown.rend()));
}

// Settles the order of the cards first, then either plays the fold-and-show animation, which keeps
// the turn, or flips the cards at the seat.
void GamesApiPlay::receiveMessage_CardHand(TableTurn turn, const engine::Json& payload)
{
    const int32_t slot = turn.slot();
    gameModel* model = turn.model();
    PlayView* seats = turn.seats();
    if (model == nullptr || seats == nullptr) {
        return;
    }
    const int32_t seat = PacketFields::intOr(payload["seat"], -1);
    // A user without a seat has -1, and a packet without a seat also reads as -1; the second test
    // keeps these two from matching.
    const bool isMySeat = seat == model->mySeat && seat >= 0;
    Json cards = payload["holeCards"].isArray() ? payload["holeCards"] : Json::array();
    if (isHoleCardSorting(slot, *model) && !model->myHoleCards.empty()) {
        const std::vector<std::string> texts = textsOf(cards);
        // True for exactly two cards with at least one hidden. If both are hidden,
        // arrangementHoleCards finds no open card and nothing is flipped.
        const bool isOneCardShow = std::find(texts.begin(), texts.end(), "-") != texts.end() && texts.size() == 2;
        // The user's own half-shown pair is matched to the cards on screen; every other hand is
        // simply sorted.
        cards = isMySeat && isOneCardShow ? arrangementHoleCards(slot, payload) : lib_pokerrule::sortingHoleCards(slot, cards, false);
    }
    // Checked before the test for open cards, so the animation also runs at a seat whose cards are
    // already showing.
    if (PacketFields::boolOr(payload["isDrawByeShowCards"], false) && cards.size() > 0) {
        // The fold-and-show animation holds the turn until it ends.
        seats->runFoldAndShowCardAnimation(seat, cards, std::move(turn).completion().share<>());
        return;
    }
    // Stops a repeated packet from flipping the same hand twice.
    if (cards.size() == 0 || seats->getOpenCard(seat)) {
        return;
    }
    Json discarded;
    if (payload.has("discardedCards")) {
        const Json given = payload["discardedCards"];
        // Another player's discard is passed on as one face-down card, whatever the packet says.
        // For the user, an object such as {"0": "7d", "1": "2c"} gives ["7d"], its first value
        // only, an empty object gives an empty array, and other forms go through unchanged.
        // Without the field, discarded stays a default Json.
        if (!isMySeat) {
            discarded = jsonOf({"-"});
        } else if (given.isObject()) {
            discarded = Json::array();
            if (given.size() > 0) {
                discarded.push(given.members().front().second);
            }
        } else {
            discarded = given;
        }
    }
    seats->flipCard(seat, cards, discarded, nullptr);
}

// Unlike receiveMessage_HandStart, this resets no models; it stores the dealer and lets the
// frame's animation decide how long the next packet waits.
void GamesApiPlay::receiveMessage_BombPotHandStart(TableTurn turn, const engine::Json& payload)
{
    gameModel* model = turn.model();
    GameView* view = turn.view();
    if (model == nullptr) {
        return;
    }
    model->dealerSeat = PacketFields::intOr(payload["dealerSeat"], -1);
    if (FrameView* frame = view->frameView()) {
        // The frame's animation holds the turn until the seats' dealer round has ended.
        frame->setBombPotAnimation(std::move(turn).completion().share<>());
    }
}

void GamesApiPlay::receiveMessage_BombPotWaiting(TableTurn turn, const engine::Json& payload)
{
    const gameModel* model = turn.model();
    const PlayView* seats = turn.seats();
    if (model == nullptr) {
        return;
    }
    // A maxSeat of 0 never counts as full, so an empty table without a known size is not mistaken
    // for one. With maxSeat 6, six players count as full and five do not.
    const bool isFull = model->maxSeat > 0 && seats != nullptr && seats->getSeatPlayerCount() == model->maxSeat;
    // The waiting message needs both the packet's flag and a full table; in every other case the
    // banner is hidden, including when a seat has become free.
    if (PacketFields::boolOr(payload["isWaiting"], false) && isFull) {
        tablepacket::showBanner(turn.slot(), kBombPotWaitingKey, 0);
    } else {
        tablepacket::hideBanner(turn.slot());
    }
}

void GamesApiPlay::receiveMessage_LessThanFullStarted(TableTurn /*turn*/, const engine::Json& /*payload*/)
{
}

void GamesApiPlay::receiveMessage_LessThanFullEnd(TableTurn turn, const engine::Json& /*payload*/)
{
    if (turn.model() == nullptr) {
        return;
    }
    // The two calls pass opposite flags to the same banner, so their order has to be kept.
    if (CommonUiSystemWidePopup* banner = tablepacket::bannerOf(turn.slot())) {
        banner->waitingMessageForFleetor(turn.slot(), false, true);
        banner->waitingMessageForFleetor(turn.slot(), true, false);
    }
}
