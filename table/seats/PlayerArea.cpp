// One seat of one table view.
#include "table/seats/PlayerArea.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/GrivelPoints.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

constexpr engine::Color kPlayerBoxColour = engine::Color::fromBytes(0x10, 0x14, 0x18, 0xF0);
constexpr engine::Color kNickName = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr engine::Color kStack = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kActionGreen = engine::Color::fromBytes(0x4C, 0xD9, 0x64);
constexpr engine::Color kActionYellow = engine::Color::fromBytes(0xFB, 0xB0, 0x3B);
constexpr engine::Color kActionRed = engine::Color::fromBytes(0xF0, 0x4E, 0x4E);
constexpr engine::Color kTimerColour = engine::Color::fromBytes(0xFF, 0xFF, 0xFF);
constexpr engine::Color kTimeBankColour = engine::Color::fromBytes(0x3F, 0xD0, 0xF5);
constexpr float kFontSize = 0.2F;
// Half the size of a short bet label, and the gap it keeps from the name box.
constexpr engine::Vec2 kBetHalfSize{0.35F, 0.28F};
constexpr float kBetGap = 0.05F;
constexpr double kActionSeconds = 2;
constexpr std::string_view kActionReturn = "actionReturn";
constexpr std::string_view kGrivelHide = "grivelHide";

// The "playerinfo" key of the language table for an action flag; none shows the flag itself.
std::string_view actionKey(std::string_view flag)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kKeys{{
        {"MuckCards", "muckcards"}, {"PostDead", "postdead"}, {"Rebuy-In", "btn_re_buyin"},
        {"NewHand", "newhand"}, {"BringIn", "bringin"}, {"DrawCards", "drawcards"}, {"Call", "call"},
        {"Check", "check"}, {"WaitForBigBlind", "wait_for_bblind"}, {"DoubleRaiseTo", "raise"}, {"Cap", "cap"},
        {"AllIn", "allin"}, {"PostBlind", "postblind"}, {"NoShowCards", "no_show_cards"}, {"ImBack", "imback"},
        {"SmallBlind", "sblind"}, {"SitOut", "fold_myseat"}, {"RaiseTo", "raise"}, {"DoubleBet", "bet"},
        {"Fold", "fold"}, {"PostAnte", "postante"}, {"FoldAndStay", "fold_stay"}, {"AllInRaise", "allin_raise"},
        {"ShowCards", "show_cards"}, {"Bet", "bet"}, {"FoldAndShow", "fold_show"}, {"BigBlind", "bblind"},
    }};
    for (const auto& [name, key] : kKeys) {
        if (name == flag) {
            return key;
        }
    }
    return {};
}

engine::Color actionColour(std::string_view flag)
{
    for (std::string_view yellow : {"AllIn", "RaiseTo", "Bet", "AllInRaise", "DoubleRaiseTo", "BigBlind", "SmallBlind",
             "PostBlind"}) {
        if (flag == yellow) {
            return kActionYellow;
        }
    }
    for (std::string_view red : {"Fold", "FoldAndShow", "FoldAndStay"}) {
        if (flag == red) {
            return kActionRed;
        }
    }
    return kActionGreen;
}

std::string actionText(std::string_view flag)
{
    const std::string_view key = actionKey(flag);
    if (key.empty() || Global::global == nullptr) {
        return std::string(flag);
    }
    return LanguageText::find(Global::global->langGameView, "playerinfo", key).value_or(std::string(flag));
}

// Bets that a stack of 0 turns into an all-in.
bool becomesAllIn(std::string_view flag)
{
    for (std::string_view bet : {"Bet", "Call", "RaiseTo", "PostDead", "SmallBlind", "PostBlind", "PostAnte",
             "BigBlind", "DoubleBet", "DoubleRaiseTo"}) {
        if (flag == bet) {
            return true;
        }
    }
    return false;
}

engine::Text* addText(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Vec2 position,
    engine::Color colour)
{
    engine::Node* node = parent->createChild(std::string(name));
    node->transform().size = size;
    node->transform().localPosition = position;
    auto* text = node->addComponent<engine::Text>();
    text->setFontSize(kFontSize);
    text->setColor(colour);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// Where the bet label rests: on the way from the seat to the table's centre, just clear of the
// seat's name box of that size.
engine::Vec2 betOffset(engine::Vec2 size, engine::Vec2 towardsCentre)
{
    constexpr float kTiny = 1e-4F;
    const float alongX = std::abs(towardsCentre.x);
    const float alongY = std::abs(towardsCentre.y);
    if (alongX < kTiny && alongY < kTiny) {
        return {0, 0};
    }
    const float reachX = alongX < kTiny ? std::numeric_limits<float>::max() : (size.x / 2 + kBetHalfSize.x) / alongX;
    const float reachY = alongY < kTiny ? std::numeric_limits<float>::max() : (size.y / 2 + kBetHalfSize.y) / alongY;
    const float distance = std::min(reachX, reachY) + kBetGap;
    return {towardsCentre.x * distance, towardsCentre.y * distance};
}

constexpr float kMySeatCardRise = 0.6F;
constexpr float kSeatCardRise = 0.17F;
constexpr float kJackpotSeatCardRise = 0.25F;
constexpr float kStudOpenCardRise = 0.05F;
constexpr std::size_t kFanTableSize = 7;
constexpr engine::Color kWinPotGlow = engine::Color::fromBytes(0xF4, 0xC4, 0x30, 0x90);
constexpr engine::Color kKnockOutGlow = engine::Color::fromBytes(0xE0, 0x1E, 0x26, 0x90);

constexpr float MY_SEAT_FAN_1[] = {0};
constexpr float MY_SEAT_FAN_2[] = {-0.35F, 0.35F};
constexpr float MY_SEAT_FAN_3[] = {-0.5F, 0, 0.5F};
constexpr float MY_SEAT_FAN_4[] = {-0.6F, -0.2F, 0.2F, 0.6F};
constexpr float MY_SEAT_FAN_5[] = {-0.6F, -0.3F, 0, 0.3F, 0.6F};
constexpr float MY_SEAT_FAN_6[] = {-0.6F, -0.36F, -0.12F, 0.12F, 0.36F, 0.6F};
constexpr float MY_SEAT_FAN_7[] = {-0.6F, -0.4F, -0.2F, 0, 0.2F, 0.4F, 0.6F};
constexpr float SEAT_FAN_1[] = {0};
constexpr float SEAT_FAN_2[] = {-0.18F, 0.18F};
constexpr float SEAT_FAN_3[] = {-0.3F, 0, 0.3F};
constexpr float SEAT_FAN_4[] = {-0.306F, -0.102F, 0.102F, 0.306F};
constexpr float SEAT_FAN_5[] = {-0.4F, -0.2F, 0, 0.2F, 0.4F};
constexpr float SEAT_FAN_6[] = {-0.48F, -0.285F, -0.095F, 0.095F, 0.285F, 0.48F};
constexpr float SEAT_FAN_7[] = {-0.48F, -0.32F, -0.16F, 0, 0.16F, 0.32F, 0.48F};

constexpr std::span<const float> kMySeatFans[kFanTableSize]
    = {MY_SEAT_FAN_1, MY_SEAT_FAN_2, MY_SEAT_FAN_3, MY_SEAT_FAN_4, MY_SEAT_FAN_5, MY_SEAT_FAN_6, MY_SEAT_FAN_7};
constexpr std::span<const float> kSeatFans[kFanTableSize]
    = {SEAT_FAN_1, SEAT_FAN_2, SEAT_FAN_3, SEAT_FAN_4, SEAT_FAN_5, SEAT_FAN_6, SEAT_FAN_7};

engine::Node* makeGlow(engine::Node* place, std::string_view name, engine::Vec2 size, engine::Color colour)
{
    engine::Node* glow = place->createChild(std::string(name));
    glow->transform().size = size;
    auto* image = glow->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
    glow->setActive(false);
    return glow;
}

} // namespace

PlayerArea* PlayerArea::build(engine::Node* place, engine::Vec2 size, engine::Vec2 towardsCentre)
{
    const engine::Vec2 glowSize = size + engine::Vec2{0.12F, 0.12F};
    makeGlow(place, kWinPotAnimation, glowSize, kWinPotGlow);
    makeGlow(place, kKnockOutAnimation, glowSize, kKnockOutGlow);
    engine::Node* box = place->createChild(std::string(kPlayerBox));
    box->transform().size = size - engine::Vec2{0.08F, 0.08F};
    auto* fill = box->addComponent<engine::Image>();
    fill->setColor(kPlayerBoxColour);
    fill->setRaycastTarget(false);
    const float line = size.y / 3;
    addText(box, "NickNameText", {size.x, line}, {0, line}, kNickName);
    addText(box, "InfoText", {size.x, line}, {0, 0}, kStack);
    addText(box, "ActionText", {size.x, line}, {0, -line}, kActionGreen);
    box->setActive(false);

    const engine::Vec2 bet = betOffset(size, towardsCentre);
    engine::Text* timer = addText(place, kTimerText, {0.4F, 0.3F}, {size.x / 2 + 0.12F, size.y / 2}, kTimerColour);
    timer->setFontSize(0.22F);
    timer->setFontStyle(engine::FontStyle::Bold);
    timer->node()->setActive(false);

    engine::Node* chips = ChipAmount::build(place, std::string(kChipAmountGroup));
    chips->transform().localPosition = bet;
    chips->setActive(false);
    engine::Node* ante = AnteAmount::build(place, std::string(kAnteAmountGroup));
    ante->transform().localPosition = {bet.x * 0.6F, bet.y * 0.6F};
    ante->setActive(false);
    engine::Node* equity = ChipAmount::build(place, std::string(kEquityAmountGroup));
    equity->transform().localPosition = {0, size.y * 0.75F};
    equity->setActive(false);
    engine::Node* points = GrivelPoints::build(place, std::string(kGrivelPointGroup));
    points->transform().localPosition = {0, -size.y * 0.75F};
    points->setActive(false);

    auto* area = place->addComponent<PlayerArea>();
    area->chipAmountGroupLastPos = chips->worldPosition();
    area->directionPosition = towardsCentre.x < -0.01F ? kRight : towardsCentre.x > 0.01F ? kLeft : "NONE";
    return area;
}

void PlayerArea::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t PlayerArea::getId() const
{
    return TableSlot::of(*this, channel);
}

void PlayerArea::onChannel(int32_t slot)
{
    channel = slot;
}

bool PlayerArea::isMySeat6Seat() const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    return model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum && positionNum == 0;
}

Card* PlayerArea::cardAt(int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= kMaxCards) {
        return nullptr;
    }
    return playercards[static_cast<std::size_t>(index)].get();
}

void PlayerArea::initCard()
{
    for (engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            card->stopTimerAndAnimations();
            card->node()->destroy();
        }
        held = engine::WeakRef<Card>();
    }
    cardCount = 0;
    reqMoveCard.clear();
    m_pendingFlips.clear();
    isCardOpen = false;
    // Deals still waiting belong to the cards just removed.
    ++m_dealGeneration;
    for (std::size_t index = 1; index < kMaxCards; ++index) {
        cancelInvoke(std::string(kDealKey) + std::to_string(index));
    }
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->initCard(getId());
    }
}

engine::Vec2 PlayerArea::getCardPosition(int32_t index) const
{
    const engine::Vec2 seatPosition = node()->worldPosition();
    const int32_t count = cardCount + 1;
    if (cardCount < 0 || static_cast<std::size_t>(count) > kFanTableSize) {
        return seatPosition;
    }
    const int32_t slot = getId();
    const bool isMine = isMySeat6Seat();
    const bool isJackpotSkin = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    std::span<const float> fan = (isMine ? kMySeatFans : kSeatFans)[static_cast<std::size_t>(count - 1)];
    if (!isMine && isJackpotSkin && count == 2) {
        fan = MY_SEAT_FAN_2;
    }
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), fan.size() - 1);
    float dy = isMine ? kMySeatCardRise : kSeatCardRise + (isJackpotSkin ? kJackpotSeatCardRise : 0);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && lib_pokerrule::is7Card(model->gameType) && index >= 2 && index <= 5) {
        dy += kStudOpenCardRise;
    }
    return seatPosition + engine::Vec2{fan[at], dy};
}

void PlayerArea::setCardPosition()
{
    for (int32_t index = 0; index <= cardCount; ++index) {
        if (Card* card = cardAt(index)) {
            card->setCardPosition(getCardPosition(index));
        }
    }
}

void PlayerArea::setCardPositionWhenDoNotMoving()
{
    for (int32_t index = 0; index <= cardCount; ++index) {
        Card* card = cardAt(index);
        if (card != nullptr && !card->isMoved) {
            card->setCardPosition(getCardPosition(index));
        }
    }
}

void PlayerArea::GetCard(const std::vector<std::string>& cards, CallbackGetCard callback, bool isUnfinished)
{
    getCardCallback = std::move(callback);
    if (cards.empty()) {
        return;
    }
    if (cards.size() < 2) {
        if (cardAt(cardCount) != nullptr) {
            cardCount += 1;
        }
        reqMoveCard[cardCount] = "cardMoveAni";
        assignCard(cards[0], isUnfinished);
        return;
    }
    cards__GetCard = cards;
    isUnfinished__GetCard = isUnfinished;
    timeoutVar__GetCard = isUnfinished ? kRebuildDealGap : kDealGap;
    for (int32_t index = 0; index < static_cast<int32_t>(cards.size()); ++index) {
        reqMoveCard[index] = "cardMoveAni";
    }
    const uint64_t generation = m_dealGeneration;
    assignCard(cards[static_cast<std::size_t>(std::min<int32_t>(cardCount, static_cast<int32_t>(cards.size()) - 1))],
        isUnfinished);
    for (std::size_t index = 1; index < cards.size(); ++index) {
        engine::WeakRef<PlayerArea> self = weakRef(this);
        invoke(std::string(kDealKey) + std::to_string(index), static_cast<double>(index) * timeoutVar__GetCard,
            [self, generation]() {
                PlayerArea* seat = self.get();
                if (seat != nullptr && seat->m_dealGeneration == generation) {
                    seat->dealNext();
                }
            });
    }
}

void PlayerArea::dealNext()
{
    cardCount += 1;
    if (cardCount < 0 || static_cast<std::size_t>(cardCount) >= cards__GetCard.size()
        || static_cast<std::size_t>(cardCount) >= kMaxCards) {
        engine::log::warn("seats: a deal past the seat's cards was dropped");
        return;
    }
    assignCard(cards__GetCard[static_cast<std::size_t>(cardCount)], isUnfinished__GetCard);
}

void PlayerArea::assignCard(const std::string& _mycard, bool isUnfinished)
{
    if (cardCount < 0 || static_cast<std::size_t>(cardCount) >= kMaxCards) {
        return;
    }
    if (Card* old = cardAt(cardCount)) {
        old->node()->destroy();
    }
    Card* card = Card::makeCard(node(), "Card" + std::to_string(cardCount));
    card->node()->transform().scale = {kCardScale, kCardScale};
    playercards[static_cast<std::size_t>(cardCount)] = card->weakRef(card);
    engine::WeakRef<PlayerArea> self = weakRef(this);
    const uint64_t generation = m_dealGeneration;
    card->MoveCard(getCardPosition(cardCount), _mycard, cardCount, false, isUnfinished, [self, generation](int32_t landed) {
        PlayerArea* seat = self.get();
        if (seat != nullptr && seat->m_dealGeneration == generation) {
            seat->onCardLanded(landed);
        }
    });
}

void PlayerArea::onCardLanded(int32_t index)
{
    if (reqMoveCard.erase(index) == 0 || !reqMoveCard.empty() || !getCardCallback) {
        return;
    }
    // The callback stays stored, as a later single card of the same hand reports through it.
    getCardCallback(playerNum);
}

void PlayerArea::flipCard(const engine::Json& cards, callbackFlipCard callback, const engine::Json& /*dumpCards*/)
{
    // FIXME: the survivor-satellite discard layout of the shown cards is not built yet; every
    // table shows the texts in order.
    m_flipCallback = std::move(callback);
    m_pendingFlips.clear();
    std::vector<std::string> texts;
    for (const engine::Json& text : cards.items()) {
        texts.push_back(text.asString());
    }
    isCardOpen = false;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        m_pendingFlips[static_cast<int32_t>(index)] = "flipCardAni";
        isCardOpen = isCardOpen || texts[index] != "-";
    }
    const uint64_t generation = m_dealGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    auto report = [self, generation](int32_t index) {
        PlayerArea* seat = self.get();
        if (seat == nullptr || seat->m_dealGeneration != generation || seat->m_pendingFlips.erase(index) == 0
            || !seat->m_pendingFlips.empty() || !seat->m_flipCallback) {
            return;
        }
        callbackFlipCard done = std::move(seat->m_flipCallback);
        seat->m_flipCallback = nullptr;
        done(seat->playerNum);
    };
    for (std::size_t index = 0; index < texts.size(); ++index) {
        Card* card = cardAt(static_cast<int32_t>(index));
        if (card == nullptr) {
            // No card in that slot: nothing turns there.
            report(static_cast<int32_t>(index));
            continue;
        }
        card->flipCardWithString(texts[index], static_cast<int32_t>(index), report);
    }
    if (texts.empty() && m_flipCallback) {
        callbackFlipCard done = std::move(m_flipCallback);
        m_flipCallback = nullptr;
        done(playerNum);
    }
}

std::vector<std::string> PlayerArea::GetPlayerCard() const
{
    std::vector<std::string> texts;
    for (int32_t index = 0; index <= cardCount; ++index) {
        const Card* card = cardAt(index);
        texts.push_back(card != nullptr ? card->myCard : std::string());
    }
    return texts;
}

// ---- Win and knock-out animations ----

std::string PlayerArea::sideForKnockOut() const
{
    return directionPosition == kRight ? "Right" : "Left";
}

void PlayerArea::playSeatAnimation(std::string_view objectName, const std::string& trigger)
{
    m_seatAnimations.push_back(trigger);
    engine::Node* glow = node()->find(objectName, engine::Lookup::IncludeInactive);
    if (glow == nullptr) {
        return;
    }
    glow->setActive(true);
    engine::WeakRef<PlayerArea> self = weakRef(this);
    const std::string name(objectName);
    invoke(std::string(kSeatAnimationKey) + name, kSeatAnimationSeconds, [self, name]() {
        if (PlayerArea* seat = self.get()) {
            if (engine::Node* shown = seat->node()->find(name, engine::Lookup::IncludeInactive)) {
                shown->setActive(false);
            }
        }
    });
}

void PlayerArea::startWinPotAnimation()
{
    playSeatAnimation(kWinPotAnimation, "winPot");
}

void PlayerArea::startKnockOutWinnerAnimation()
{
    playSeatAnimation(kKnockOutAnimation, "knockOutWinner" + sideForKnockOut());
}

void PlayerArea::startKnockOutLoserAnimation()
{
    playSeatAnimation(kKnockOutAnimation, "knockOutLoser" + sideForKnockOut());
}

void PlayerArea::startDiscardCardChangeAnimationForSurvivorSats(int32_t cardIndex, bool /*isUnfinished*/)
{
    engine::log::debug("seats: the survivor-satellite discard of card " + std::to_string(cardIndex) + " is not built yet");
}

void PlayerArea::AnimationCompleteHandler(const std::string& name)
{
    engine::log::debug("seats: the seat's \"" + name + "\" end is not built yet");
}

ChipAmount* PlayerArea::chipAmountGroup() const { return child<ChipAmount>(kChipAmountGroup); }
AnteAmount* PlayerArea::anteAmountGroup() const { return child<AnteAmount>(kAnteAmountGroup); }
ChipAmount* PlayerArea::equityAmountGroup() const { return child<ChipAmount>(kEquityAmountGroup); }
GrivelPoints* PlayerArea::grivelPointGroup() const { return child<GrivelPoints>(kGrivelPointGroup); }

void PlayerArea::setText(std::string_view path, const std::string& text) const
{
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    if (auto* label = found != nullptr ? found->getComponent<engine::Text>() : nullptr) {
        label->setText(text);
    }
}

void PlayerArea::showTaken(bool isTaken) const
{
    if (engine::Node* empty = node()->find(kEmptyBox, engine::Lookup::IncludeInactive)) {
        empty->setActive(!isTaken);
    }
    if (engine::Node* box = node()->find(kPlayerBox, engine::Lookup::IncludeInactive)) {
        box->setActive(isTaken);
    }
}

void PlayerArea::initLayer(int32_t seat)
{
    playerNum = seat;
    model_betamount = 0;
    model_isfold = false;
    if (model_action != "SitOut") {
        model_action.clear();
        setText(kActionText, "");
    }
    if (ChipAmount* chips = chipAmountGroup()) {
        chips->initLayer();
        chips->node()->setActive(false);
    }
    if (AnteAmount* ante = anteAmountGroup()) {
        ante->initLayer();
        ante->node()->setActive(false);
    }
    unsetEquity();
}

void PlayerArea::setPlayerSeatState(const engine::Json& sitter)
{
    model_isSeat = true;
    model_reserved = PacketFields::boolOr(sitter["reserved"], false);
    externalId = PacketFields::textOf(sitter["id"]);
    nickname = PacketFields::textOf(sitter["name"]);
    if (sitter.has("avatar")) {
        SetAvatar(PacketFields::textOf(sitter["avatar"]), false);
    }
    if (sitter.has("chip")) {
        model_maxamount = PacketFields::longOr(sitter["chip"], model_maxamount);
    }
    const bool isSitIn = PacketFields::boolOr(sitter["sitIn"], false);
    if (!isSitIn && !model_reserved) {
        model_action = "SitOut";
        setText(kActionText, actionText("SitOut"));
    } else if (model_action == "SitOut") {
        model_action.clear();
        setText(kActionText, "");
    }
    setText(kNickNameText, nickname);
    showTaken(true);
    updatePlayerBalance();
}

void PlayerArea::clearSeat(bool isForce)
{
    if (!isForce && (model_isSeat || model_reserved)) {
        return;
    }
    model_isSeat = false;
    model_reserved = false;
    model_maxamount = -1;
    model_action.clear();
    externalId.clear();
    nickname.clear();
    avatar.clear();
    initLayer(playerNum);
    setText(kNickNameText, "");
    setText(kInfoText, "");
    showTaken(false);
}

void PlayerArea::SetAvatar(const std::string& avatarName, bool isForced)
{
    if (avatarName.empty() && !isForced) {
        return;
    }
    avatar = avatarName;
}

void PlayerArea::setChips(int64_t amount, std::string_view colorType)
{
    chipColorType = std::string(colorType);
    ChipAmount* chips = chipAmountGroup();
    if (chips == nullptr) {
        return;
    }
    chips->setChips(amount, colorType);
    if (amount > 0) {
        chips->node()->setActive(true);
    }
}

void PlayerArea::setWinChip(int64_t /*playerChip*/, int64_t winChip)
{
    model_betamount += winChip;
    model_maxamount += winChip;
    updatePlayerBalance();
    setChips(model_betamount, "Green");
}

void PlayerArea::returnChip(int64_t betChip, int64_t playerBalance)
{
    model_maxamount = playerBalance;
    model_betamount = betChip;
    setChips(betChip, chipColorType);
    updatePlayerBalance();
}

void PlayerArea::setEquity(const std::string& percentage, std::string_view colorType)
{
    if (ChipAmount* equity = equityAmountGroup()) {
        equity->setEquity(percentage, colorType);
        equity->node()->setActive(true);
    }
}

void PlayerArea::unsetEquity()
{
    if (ChipAmount* equity = equityAmountGroup()) {
        equity->node()->setActive(false);
    }
}

void PlayerArea::setPlayerAction(const std::string& action, int64_t playerAmount, int64_t /*betChip*/)
{
    if (playerAmount >= 0) {
        model_maxamount = playerAmount;
        updatePlayerBalance();
    }
    if (model_action == "SitOut" && action != "SitOut") {
        return;
    }
    model_action = playerAmount == 0 && becomesAllIn(action) ? std::string("AllIn") : action;
    if (model_action == "Fold") {
        model_isfold = true;
    }
    setText(kActionText, actionText(model_action));
    if (const engine::Node* found = node()->find(kActionText, engine::Lookup::IncludeInactive)) {
        if (auto* label = found->getComponent<engine::Text>()) {
            label->setColor(actionColour(model_action));
        }
    }
    cancelInvoke(kActionReturn);
    if (model_action != "SitOut") {
        invoke(std::string(kActionReturn), kActionSeconds, [this] { setText(kActionText, ""); });
    }
}

void PlayerArea::setGrivelPoints(int32_t points)
{
    GrivelPoints* label = grivelPointGroup();
    const bool isShown = Global::global != nullptr
        && PacketFields::boolOr(Global::global->preference["general"]["other-options"]["show-grivel-points"], false);
    if (points <= 0 || label == nullptr || !isShown) {
        return;
    }
    label->setPoints(points);
    label->node()->setActive(true);
    invoke(std::string(kGrivelHide), kGrivelPointSeconds, [this] {
        if (GrivelPoints* shown = grivelPointGroup()) {
            shown->node()->setActive(false);
        }
    });
}

void PlayerArea::updateAmount(int64_t amount)
{
    model_maxamount = amount;
    updatePlayerBalance();
}

void PlayerArea::updatePlayerBalance()
{
    setText(kInfoText, model_isSeat && model_maxamount >= 0 ? ChipAmount::amountText(getId(), model_maxamount) : "");
}

void PlayerArea::setAllAmountWithShowChipsModel()
{
    updatePlayerBalance();
    if (ChipAmount* chips = chipAmountGroup()) {
        chips->setChipsWithShowChipsModel();
    }
    if (AnteAmount* ante = anteAmountGroup()) {
        ante->setChipsWithShowChipsModel();
    }
}

void PlayerArea::runTimerAnimation(int32_t seconds, const std::string& status)
{
    stopTimerAnimation();
    turnSeatStatus = status;
    m_timer = startRoutine(runTimer(std::max(seconds, 1)));
}

void PlayerArea::stopTimerAnimation()
{
    m_timer.stop();
    m_timer = {};
    if (engine::Node* timer = node()->find(kTimerText, engine::Lookup::IncludeInactive)) {
        timer->setActive(false);
    }
}

engine::Routine PlayerArea::runTimer(int32_t seconds)
{
    for (int32_t left = seconds; left > 0; --left) {
        engine::Node* timer = node()->find(kTimerText, engine::Lookup::IncludeInactive);
        if (auto* text = timer != nullptr ? timer->getComponent<engine::Text>() : nullptr) {
            text->setColor(turnSeatStatus == kTimeBank ? kTimeBankColour : kTimerColour);
            text->setText(std::to_string(left));
            timer->setActive(true);
        }
        co_await engine::WaitSeconds(1);
    }
    if (engine::Node* timer = node()->find(kTimerText, engine::Lookup::IncludeInactive)) {
        timer->setActive(false);
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum && !model->isObserved
        && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnSelectionTimeOut(getId());
    }
}

void PlayerArea::stopTimersAndAnimations()
{
    cancelInvoke(kActionReturn);
    cancelInvoke(kGrivelHide);
    stopTimerAnimation();
    ++m_dealGeneration;
    for (std::size_t index = 1; index < kMaxCards; ++index) {
        cancelInvoke(std::string(kDealKey) + std::to_string(index));
    }
    for (const engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            card->stopTimerAndAnimations();
        }
    }
}
