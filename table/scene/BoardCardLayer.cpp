// The board of one table view: its cards, second board, rabbit cards and splash-pot layout.
#include "table/scene/BoardCardLayer.h"

#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "session/PreferenceDocument.h"
#include "table/controls/tableView.h"
#include "table/scene/Card.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/RabbitCard.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/WorldPlacement.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/inc_position.h"

#include <algorithm>

namespace {

// Deals community cards onto the five places of one table view and tells the caller when the deal
// is done. setCardArry marks the places it fills in reqGetCards, each card reports through
// onCardDealt, and completeDeal runs the callback once no mark is left, after revealing a full
// second board if there is one. Rabbit cards take the same path, with an overlay at each place.
// cardCount is the next free place and m_dealGeneration tells current reports from outdated ones;
// initLayer resets the first and advances the second between hands. The splash-pot methods run a
// chip whose presence also tilts newly dealt cards.
constexpr int32_t kStudBoardPlace = 2;
constexpr int32_t kStudBoardSeatCount = 8;
constexpr float kSplashPotChipScale = 0.6F;

GameView* viewOfSlot(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// The cards of a board list: a list of alternative boards gives its first, a list of codes is
// the board itself.
engine::Json firstBoardOf(const engine::Json& alternatives)
{
    if (!alternatives.isArray() || alternatives.size() == 0) {
        return engine::Json();
    }
    // Only the first entry is tested: [[a, b], [c, d]] gives [a, b], while [a, b] comes back
    // whole. An empty or non-list value has already given an empty Json, which setCardArry takes
    // as no second board.
    const engine::Json first = alternatives[std::size_t{0}];
    return first.isArray() ? first : alternatives;
}

} // namespace

void BoardCardLayer::awake()
{
    TableSlot::listen(*this, channel);
    m_isRunningAni[inc_mode::AnimationType::SmallImpact] = false;
    m_isRunningAni[inc_mode::AnimationType::BigImpact] = false;
    // The last frame is included, and the names are added in order, so a frame's number is also
    // its index in the list.
    for (int frame = 0; frame <= kSplashPotLastFrame; ++frame) {
        splashPotChipSprites.push_back("splash_pot_chip_" + std::to_string(frame));
    }
    setWantsUpdate(true);
}

void BoardCardLayer::start()
{
    if (channel < 0) {
        channel = getId();
    }
    setRabbitAnimation_();
}

int32_t BoardCardLayer::getId() const
{
    return TableSlot::of(*this, channel);
}

void BoardCardLayer::onChannel(int32_t _channel)
{
    channel = _channel;
}

// Places are centred on the layer's node: place 2 lies on its x, place 0 two gaps to the left and
// place 4 two gaps to the right. An index outside 0 to 3, a negative one included, is taken as
// place 4.
engine::Vec2 BoardCardLayer::getPosition(int32_t index) const
{
    const engine::Vec2 board = node()->worldPosition();
    const int32_t place = index >= 0 && index < kCardPlaceCount - 1 ? index : kCardPlaceCount - 1;
    return {board.x + (static_cast<float>(place) - 2) * kPlaceGap, board.y + kCardRise};
}

Card* BoardCardLayer::boardCard(int32_t index) const
{
    return index >= 0 && index < kCardPlaceCount ? boardcards[static_cast<std::size_t>(index)].get() : nullptr;
}

Card* BoardCardLayer::secondBoardCard(int32_t index) const
{
    return index >= 0 && index < kCardPlaceCount ? boardCardForRunItTwice[static_cast<std::size_t>(index)].get() : nullptr;
}

RabbitCard* BoardCardLayer::rabbitCardOverlay(std::size_t index) const
{
    return index < kRabbitCardCount ? rabbitCards[index].get() : nullptr;
}

// ---- Dealing ----

void BoardCardLayer::setCardArry(const engine::Json& communityCardArry,
    const engine::Json& _communityCardsArryForRunItMore, bool isUnfinished, callbackGetCard _callback)
{
    const int32_t slot = getId();
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, inc_mode::SOUND_SHOWCARD);
    }
    if (!communityCardArry.isArray() || communityCardArry.size() == 0) {
        // Nothing is dealt and nothing completes; a caller's hold on the turn goes with the
        // dropped callback.
        return;
    }
    getCardCallback = std::move(_callback);
    m_secondRunBoard = firstBoardOf(_communityCardsArryForRunItMore);
    m_hasSecondRunBoard = m_secondRunBoard.isArray() && m_secondRunBoard.size() > 0;
    m_isUnfinishedDeal = isUnfinished;

    const std::size_t count = communityCardArry.size();
    const int32_t first = cardCount;
    // Every place is marked before the first card moves, so an early report cannot find the list
    // empty. On an empty board three cards mark places 0, 1 and 2; one more card later marks place
    // 3.
    for (std::size_t i = 0; i < count; ++i) {
        reqGetCards[first + static_cast<int32_t>(i)] = std::string(kPendingDealMark);
    }
    gameModel* model = viewOfSlot(slot) != nullptr ? viewOfSlot(slot)->model() : nullptr;
    const uint64_t generation = m_dealGeneration;
    // A card may report back while the loop is still running. This flag keeps onCardDealt from
    // completing the deal then, and the check after the loop completes it if no mark is left.
    m_isDealing = true;
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t place = first + static_cast<int32_t>(i);
        if (place >= kCardPlaceCount) {
            engine::log::error("board: a deal past the fifth place was dropped");
            // The mark has to go too, or the deal would wait for a card that is not made and its
            // callback would not run.
            reqGetCards.erase(place);
            continue;
        }
        const std::string code = communityCardArry[i].asString();
        const std::size_t at = static_cast<std::size_t>(place);
        // The second board is read by position within this deal, not by place: when place 3 is
        // dealt alone, its counterpart is entry 0. A code equal to the main board's gets no second
        // card, as both boards share that card.
        const engine::Json second = m_hasSecondRunBoard && i < m_secondRunBoard.size() ? m_secondRunBoard[i] : engine::Json();
        if (!second.isEmpty() && second.asString() != code && boardCardForRunItTwice[at].get() == nullptr) {
            if (model != nullptr) {
                model->isRunItTwiceHand = true;
            }
            assignCardForRunItTwice(second.asString());
        } else if (Card* stale = boardCardForRunItTwice[at].get()) {
            stale->node()->destroy();
            boardCardForRunItTwice[at] = engine::WeakRef<Card>();
        }
        // The report carries a weak reference and the deal's generation, so one that arrives after
        // the layer is gone or after initLayer has run changes nothing.
        engine::WeakRef<BoardCardLayer> self = weakRef(this);
        assignCard(code, isUnfinished, [self, generation](int32_t index) {
            if (BoardCardLayer* board = self.get()) {
                board->onCardDealt(index, generation);
            }
        });
        // Both assign methods take cardCount as their place, so it may move on only after both
        // have run for this card.
        cardCount += 1;
    }
    m_isDealing = false;
    if (reqGetCards.empty() && generation == m_dealGeneration) {
        completeDeal();
    }
}

void BoardCardLayer::assignCard(const std::string& _mycard, bool isUnfinished, CallbackAssignCard _callback)
{
    const int32_t place = cardCount;
    if (place < 0 || place >= kCardPlaceCount) {
        return;
    }
    Card* card = Card::makeCard(node(), "BoardCard" + std::to_string(place));
    card->node()->transform().scale = {kCardScale, kCardScale};
    boardcards[static_cast<std::size_t>(place)] = card->weakRef(card);

    const GameView* view = viewOfSlot(getId());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // At a seven-card table with eight seats the card goes to the middle place whatever its
    // number, so its x is that of the layer's node.
    const bool isStudBoard = model != nullptr && lib_pokerrule::is7Card(model->gameType) && model->maxSeat == kStudBoardSeatCount;
    engine::Vec2 target = getPosition(isStudBoard ? kStudBoardPlace : place);
    if (isSplashPotEffectOn()) {
        // While the splash-pot chip exists, a card is dealt already shifted and turned by the
        // negated angle of its place; rotateBoardCards later sets the angle with its plain sign.
        target.y += inc_position::POS_BOARDCARD_FOR_SPLASHPOT[static_cast<std::size_t>(place)];
        card->setRotation({0, 0, -inc_position::POS_BOARDCARD_ANGLE_FOR_SPLASHPOT[static_cast<std::size_t>(place)]});
    }
    card->MoveCard(target, _mycard, place, true, isUnfinished, std::move(_callback));
}

void BoardCardLayer::onCardDealt(int32_t index, uint64_t generation)
{
    // erase returns 0 for a place without a mark, so a second report of the same card cannot
    // complete the deal again, nor can a report from before a reset.
    if (generation != m_dealGeneration || reqGetCards.erase(index) == 0) {
        return;
    }
    if (reqGetCards.empty() && !m_isDealing) {
        completeDeal();
    }
}

void BoardCardLayer::completeDeal()
{
    if (!getCardCallback) {
        return;
    }
    // The callback is moved out and the member cleared before anything else happens, so it runs
    // once and a new deal started from it can store its own.
    callbackGetCard callback = std::move(getCardCallback);
    getCardCallback = nullptr;
    const int32_t slot = getId();
    const GameView* view = viewOfSlot(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (PreferenceDocument::gameOption("show-hand-win-animation")) {
        // While the model has no second-board winners yet, the highlight waits
        // kWinnerHighlightWait; otherwise it is started with a wait of 0. waitForWinnerHighlight
        // checks the winners again after the wait.
        startWinPotAnimationForRunItTwice(model != nullptr && model->runItMoreWinner.empty() ? kWinnerHighlightWait : 0);
    }
    // Second-board cards are made hidden and stay so until the fifth place has one. Then those
    // still inactive are revealed together, and the callback waits for them.
    if (m_hasSecondRunBoard && secondBoardCard(kCardPlaceCount - 1) != nullptr) {
        animationRunItCnt = 0;
        std::vector<int32_t> hidden;
        for (int32_t index = 0; index < kCardPlaceCount; ++index) {
            const Card* second = secondBoardCard(index);
            if (second != nullptr && !second->node()->activeSelf()) {
                hidden.push_back(index);
            }
        }
        if (!hidden.empty()) {
            if (::tableView* felt = view != nullptr ? view->tableView() : nullptr) {
                felt->setCurrentHandPositionForRunItTwice();
                felt->setCapChipPositionForRunItTwice();
                felt->setTableNamePositionForRunItTiwce();
            }
            // The caller hears of the deal when the last second-board card shows.
            auto remaining = std::make_shared<std::size_t>(hidden.size());
            // The callback is shared between the reveal's cards and m_revealCompletion. initLayer
            // can thus take it out and leave it empty, and a card that reports afterwards finds
            // nothing to call.
            auto pending = std::make_shared<callbackGetCard>(std::move(callback));
            m_revealCompletion = pending;
            engine::WeakRef<BoardCardLayer> self = weakRef(this);
            for (int32_t index : hidden) {
                changeRunItCard(index, !m_isUnfinishedDeal, [self, remaining, pending](int32_t) {
                    BoardCardLayer* board = self.get();
                    // Each report counts down first: of five hidden cards, four stop here and the
                    // fifth delivers cardCount.
                    if (--*remaining > 0 || board == nullptr || !*pending) {
                        return;
                    }
                    callbackGetCard done = std::move(*pending);
                    *pending = nullptr;
                    board->m_revealCompletion.reset();
                    done(board->cardCount);
                });
            }
            return;
        }
    }
    callback(cardCount);
}

// ---- Second board ----

void BoardCardLayer::assignCardForRunItTwice(const std::string& _mycard)
{
    const int32_t place = cardCount;
    if (place < 0 || place >= kCardPlaceCount) {
        return;
    }
    Card* card = Card::makeCard(node(), "SecondBoardCard" + std::to_string(place));
    card->node()->transform().scale = {kSecondBoardScale, kSecondBoardScale};
    card->setOutline(1, 3);
    // completeDeal looks for this inactive state to tell which second-board cards still need their
    // reveal.
    card->node()->setActive(false);
    card->setCardPosition(getPosition(place) + kSecondBoardOffset);
    card->setSortingOrder(place + 2);
    card->setDataModel(_mycard);
    boardCardForRunItTwice[static_cast<std::size_t>(place)] = card->weakRef(card);
}

// The counter staggers the reveal. For cards 0 to 4 in order it reads 1, 1, 1, 2, 3, so the first
// three turn together after one step, the fourth after two and the fifth after three. If only 3
// and 4 are hidden, they follow after one and two steps. This needs the counter at 0 beforehand
// and rising indexes, as completeDeal provides.
void BoardCardLayer::changeRunItCard(int32_t i, bool isAnimation, CallbackChangeRunItCard _callback)
{
    double delay = 0;
    if ((i == 1 || i == 2) && animationRunItCnt == 1) {
        delay = kRunItTwiceRevealStep;
    } else {
        animationRunItCnt += 1;
        delay = kRunItTwiceRevealStep * animationRunItCnt;
    }
    if (!isAnimation) {
        delay = 0;
    }
    if (i < 0 || i >= kCardPlaceCount) {
        return;
    }
    engine::RoutineHandle& handle = runChangeRunItCardCoroutines[static_cast<std::size_t>(i)];
    // A reveal still waiting for this place is stopped before its handle is replaced, so the same
    // card is not turned twice.
    handle.stop();
    handle = startRoutine(runChangeRunItCard(i, delay, std::move(_callback)));
}

engine::Routine BoardCardLayer::runChangeRunItCard(int32_t i, double timeout, CallbackChangeRunItCard _callback)
{
    co_await engine::WaitSeconds(timeout);
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(getId(), inc_mode::SOUND_SHOWCARD);
    }
    if (Card* card = secondBoardCard(i)) {
        card->node()->setActive(true);
        // Drawn above the main board, and turned in place.
        card->MoveCard(card->worldPosition(), card->myCard, cardCount, true, false, nullptr);
    }
    // The report goes out even when the card is gone, because completeDeal counts reports, not
    // cards, and would otherwise wait on.
    if (_callback) {
        _callback(i);
    }
}

void BoardCardLayer::startWinPotAnimationForRunItTwice(double timeout)
{
    winPotAniCoroutineForRunItTwice.stop();
    winPotAniCoroutineForRunItTwice = startRoutine(waitForWinnerHighlight(timeout));
}

engine::Routine BoardCardLayer::waitForWinnerHighlight(double timeout)
{
    co_await engine::WaitSeconds(timeout);
    // The model is read after the wait, so winners that arrive meanwhile count. Without
    // second-board winners or a fifth second-board card nothing is highlighted.
    const GameView* view = viewOfSlot(getId());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || model->runItMoreWinner.empty() || model->winner.empty()
        || secondBoardCard(kCardPlaceCount - 1) == nullptr) {
        co_return;
    }
    for (int32_t seat : model->winner) {
        highlightWinner(seat);
    }
}

// A mystery bounty gives false, so its winners get the ordinary pot animation in highlightWinner.
bool BoardCardLayer::isBountyWinner(int32_t seat) const
{
    const GameView* view = viewOfSlot(getId());
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    return tournament != nullptr && tournament->bountyEnable && !tournament->isMysteryBounty
        && std::find(tournament->bountyWinner.begin(), tournament->bountyWinner.end(), seat) != tournament->bountyWinner.end();
}

void BoardCardLayer::highlightWinner(int32_t seat)
{
    const GameView* view = viewOfSlot(getId());
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    PlayerArea* area = seats != nullptr ? seats->player(seat) : nullptr;
    if (area == nullptr) {
        return;
    }
    if (isBountyWinner(seat)) {
        area->startKnockOutWinnerAnimation();
    } else {
        area->startWinPotAnimation();
    }
}

// ---- Rabbit cards ----

void BoardCardLayer::setRabbitCard(const engine::Json& rabbitCard, bool isUnfinished)
{
    if (!rabbitCard.isArray() || rabbitCard.size() == 0) {
        return;
    }
    // The board holds five places and three overlays.
    const auto room = static_cast<std::size_t>(std::max(0, kCardPlaceCount - cardCount));
    // With four cards on the board and two rabbit codes, room is 1 and only the first code is
    // dealt. With three on the board both fit, on places 3 and 4.
    const std::size_t count = std::min({rabbitCard.size(), kRabbitCardCount, room});
    if (count < rabbitCard.size()) {
        engine::log::warn("board: rabbit cards past the fifth place were dropped");
    }
    engine::Json codes = engine::Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        codes.push(rabbitCard[i]);
        rabbitCardIndexes.push_back(static_cast<int32_t>(i));
        if (RabbitCard* overlay = rabbitCardOverlay(i)) {
            // cardCount is still the count before this deal, so overlay i lands on the place its
            // card will take. setCardArry raises the count and therefore has to follow this loop.
            WorldPlacement::setWorldPosition(overlay->node(), getPosition(cardCount + static_cast<int32_t>(i)));
            if (isUnfinished) {
                overlay->startOpenRabbitCardAnimation(true);
            } else {
                overlay->startJumpingRabbitCardAnimation();
            }
            overlay->node()->setActive(true);
        }
    }
    engine::WeakRef<BoardCardLayer> self = weakRef(this);
    setCardArry(codes, engine::Json(), isUnfinished, [self, count](int32_t) {
        BoardCardLayer* board = self.get();
        if (board == nullptr) {
            return;
        }
        int32_t shown = 0;
        for (const engine::WeakRef<Card>& card : board->boardcards) {
            shown += card.get() != nullptr ? 1 : 0;
        }
        // The rabbit cards are the last ones on the board: with five shown and two of them rabbit
        // cards, indexes 4 and 3 are marked.
        for (int32_t index = shown - 1; index >= shown - static_cast<int32_t>(count) && index >= 0; --index) {
            if (Card* card = board->boardCard(index)) {
                card->IsRabbitCam(true);
            }
        }
    });
}

// Opens as many overlays as setRabbitCard has recorded since the last reset. When none opens, the
// model's flag keeps the value it had.
void BoardCardLayer::startOpenRabbitCardAnimation()
{
    bool isOpening = false;
    for (std::size_t i = 0; i < rabbitCardIndexes.size(); ++i) {
        if (RabbitCard* overlay = rabbitCardOverlay(i)) {
            overlay->startOpenRabbitCardAnimation(false);
            isOpening = true;
        }
    }
    if (gameModel* model = viewOfSlot(getId()) != nullptr ? viewOfSlot(getId())->model() : nullptr) {
        // The hand's finish waits for the opening to end.
        model->isRunningOpenRabbitCardAni = model->isRunningOpenRabbitCardAni || isOpening;
    }
}

void BoardCardLayer::setRabbitAnimation_()
{
    for (std::size_t i = 0; i < kRabbitCardCount; ++i) {
        // A living overlay is kept, so a repeated call only fills the gaps.
        if (rabbitCards[i].get() != nullptr) {
            continue;
        }
        RabbitCard* overlay = RabbitCard::makeRabbitCard(node(), "RabbitCard" + std::to_string(i));
        overlay->node()->transform().scale = {kCardScale, kCardScale};
        rabbitCards[i] = overlay->weakRef(overlay);
    }
}

// ---- Reset and stud ----

void BoardCardLayer::removeCards()
{
    // The references are emptied as well as the nodes destroyed, since a destroyed node lasts
    // until the frame's end and setCardArry reads a filled second-board reference as a place in
    // use.
    for (std::size_t place = 0; place < static_cast<std::size_t>(kCardPlaceCount); ++place) {
        for (auto* cards : {&boardcards, &boardCardForRunItTwice}) {
            if (Card* card = (*cards)[place].get()) {
                card->stopTimerAndAnimations();
                card->node()->destroy();
            }
            (*cards)[place] = engine::WeakRef<Card>();
        }
    }
}

void BoardCardLayer::initLayer()
{
    // A deal or reveal still under way ends here: its cards go, later deals may use the same
    // places, and its caller hears of it once, so a turn it holds comes back.
    ++m_dealGeneration;
    // This has to be read before the marks and the reveal are cleared; it decides whether the
    // stored callback is still owed its call.
    const bool wasPending = !reqGetCards.empty() || m_revealCompletion != nullptr;
    reqGetCards.clear();
    for (engine::RoutineHandle& reveal : runChangeRunItCardCoroutines) {
        reveal.stop();
    }
    callbackGetCard interrupted;
    // During a reveal the callback has already moved from getCardCallback into m_revealCompletion,
    // so that is where it is looked for first.
    if (m_revealCompletion != nullptr && *m_revealCompletion) {
        interrupted = std::move(*m_revealCompletion);
        *m_revealCompletion = nullptr;
    } else if (wasPending) {
        interrupted = std::move(getCardCallback);
    }
    m_revealCompletion.reset();
    getCardCallback = nullptr;

    removeCards();
    for (std::size_t i = 0; i < kRabbitCardCount; ++i) {
        if (RabbitCard* overlay = rabbitCardOverlay(i)) {
            overlay->InitCard();
            overlay->node()->setActive(false);
        }
    }
    cardCount = 0;
    rabbitCardIndexes.clear();
    resetPots();
    if (CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId())) {
        if (engine::Node* places = partNode(kCardBgGroup)) {
            places->setActive(false);
        }
    }
    // This comes last, when cards, marks and count are already reset, so a deal started from the
    // callback begins at place 0. The callback receives 0.
    if (interrupted) {
        interrupted(cardCount);
    }
}

void BoardCardLayer::setHiddenBoardCardBgForStud()
{
    if (engine::Node* places = partNode(kCardBgGroup)) {
        places->setActive(false);
    }
}

// ---- Splash pot ----

bool BoardCardLayer::isSplashPotEffectOn() const
{
    // The chip's node is itself the flag for the effect, and an inactive chip counts as well.
    return node()->find(kSplashPotChip, engine::Lookup::IncludeInactive) != nullptr;
}

void BoardCardLayer::runSplashPotHandAnimation()
{
    clearSplashPotHandAnimationObj();
    engine::Node* chip = node()->createChild(std::string(kSplashPotChip));
    chip->transform().size = {1, 1};
    chip->transform().scale = {kSplashPotChipScale, kSplashPotChipScale};
    // Below the board of its own table.
    WorldPlacement::setWorldPosition(chip, inc_position::getPositionWithGameView(getId(), kSplashPotChipPosition.x,
                                               kSplashPotChipPosition.y));
    auto* image = chip->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    image->setSprite(splashPotChipSprites.empty() ? std::string() : splashPotChipSprites.front());
    // Frame 0 is already showing, so the routine begins with frame 1. The last frame stays, and
    // the effect counts as on until clearSplashPotHandAnimationObj runs.
    splashPotHandCoroutine = startRoutine(playSplashPotFrames());
}

engine::Routine BoardCardLayer::playSplashPotFrames()
{
    for (int frame = 1; frame <= kSplashPotLastFrame && static_cast<std::size_t>(frame) < splashPotChipSprites.size(); ++frame) {
        co_await engine::WaitSeconds(kSplashPotFrameSeconds);
        // The chip is looked up again after each wait, since it may have been cleared in the
        // meantime.
        engine::Node* chip = node()->find(kSplashPotChip, engine::Lookup::IncludeInactive);
        if (chip == nullptr) {
            co_return;
        }
        chip->getComponent<engine::Image>()->setSprite(splashPotChipSprites[static_cast<std::size_t>(frame)]);
    }
}

void BoardCardLayer::rotateBoardCardForSplashPotHandAnimation()
{
    startRoutine(rotateBoardCards());
}

engine::Routine BoardCardLayer::rotateBoardCards()
{
    co_await engine::WaitSeconds(kSplashPotRotateWait);
    // The cards are read after the wait: a board reset during it has cardCount 0 and nothing is
    // turned, while cards dealt during it are included.
    for (int32_t index = 0; index < cardCount && index < kCardPlaceCount; ++index) {
        Card* card = boardCard(index);
        if (card == nullptr) {
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        const Card::Rotation turned = card->rotation();
        card->setRotation({turned.x, turned.y, inc_position::POS_BOARDCARD_ANGLE_FOR_SPLASHPOT[at]});
        // The position is worked out from the place and not from where the card lies, so a card
        // that assignCard has already shifted is not shifted twice.
        card->setCardPosition(getPosition(index) + engine::Vec2{0, inc_position::POS_BOARDCARD_FOR_SPLASHPOT[at]});
    }
    const GameView* view = viewOfSlot(getId());
    if (::tableView* felt = view != nullptr ? view->tableView() : nullptr) {
        if (engine::Node* cap = felt->capChipLabel()) {
            WorldPlacement::setWorldPosition(cap, {cap->worldPosition().x, kSplashPotCapY});
        }
    }
}

void BoardCardLayer::clearSplashPotHandAnimationObj()
{
    splashPotHandCoroutine.stop();
    if (engine::Node* chip = node()->find(kSplashPotChip, engine::Lookup::IncludeInactive)) {
        // Renamed at once, so the effect counts as ended before the node goes at the frame's end.
        chip->setName("SplashPotChipRemoved");
        chip->setActive(false);
        chip->destroy();
    }
}
