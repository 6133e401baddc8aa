// One seat of one table view.
#include "table/seats/PlayerArea.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/GrivelPoints.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

} // namespace

PlayerArea* PlayerArea::build(engine::Node* place, engine::Vec2 size, engine::Vec2 towardsCentre)
{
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
    area->directionPosition = towardsCentre.x < -0.01F ? kRight : towardsCentre.x > 0.01F ? kLeft : "NONE";
    return area;
}

void PlayerArea::awake()
{
    CommonUi::listenForChannel(*this, [this](int32_t slot) { onChannel(slot); });
}

int32_t PlayerArea::getId() const
{
    return channel >= 0 ? channel : CommonUi::tableChannelOf(node());
}

void PlayerArea::onChannel(int32_t slot)
{
    channel = slot;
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

void PlayerArea::stopTimersAndAnimations()
{
    cancelInvoke(kActionReturn);
    cancelInvoke(kGrivelHide);
    stopTimerAnimation();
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
