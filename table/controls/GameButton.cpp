// One button of a table's action pad.
#include "table/controls/GameButton.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/MessageController.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Turns a press on one pad button into the request its action code stands for, and keeps the label
// and amount line in step with the stored state. The pad fills a button through setButton or
// setAmount, which record the amount and redraw the texts. A press passes the checks in onClickBtn
// and reaches ActionForBtn, which picks a branch by code, sends through CtrUI and usually ends in
// closeAction, where the pad's rows go down. View, model and pad are looked up again from the node
// at each use and can be null, so a button outside a table view stays quiet.
constexpr engine::Color kFace = engine::Color::fromBytes(0x2F, 0x7D, 0xD1);
constexpr engine::Color kEnabledText = engine::Color::kWhite;
constexpr engine::Color kDisabledText = engine::Color::fromBytes(0x5F, 0x4C, 0x39);
constexpr engine::Color kHint = engine::Color::fromBytes(0xCF, 0xE0, 0xF5);

// Maps an action code to its key in the language data. A code that is not listed gets an empty key
// and so a blank label. The size is written out: a new pair needs the 26 raised, and a size larger
// than the list would add pairs with an empty code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kLabelKeys{{
    {"Fold", "fold"},
    {"Check", "check"},
    {"Call", "call"},
    {"Bet", "bet"},
    {"RaiseTo", "raise"},
    {"AllIn", "allin"},
    {"BringIn", "bringin"},
    {"PostBlind", "postblind"},
    {"PostDead", "postdead"},
    {"SitOut", "sit_out"},
    {"WaitForBigBlind", "wait_for_bblind"},
    {"FoldAndStay", "stay"},
    {"Discard", "discard_pc"},
    {"Rebuy-In", "rebuy_in"},
    {"DoubleRebuy-In", "double-rebuy-in"},
    {"AddOn", "addon"},
    {"ReJoin", "rejoin"},
    {"ImBack", "imback"},
    {"Unregister", "unregister"},
    {"WaitList", "waitlist"},
    {"LeaveWaitList", "leave_waitlist"},
    {"ReEnter", "reenter_pc"},
    {"LeaveTournament", "leave-tournament"},
    {"Skip", "skip"},
    {"NewHand", "newhand"},
    {"FoldNow", "foldnow"},
}};

// The "text" field of a "padbutton_new" entry.
std::string padButtonText(std::string_view key)
{
    // The empty key is what labelKey returns for an unlisted code, so it ends here as a blank
    // label instead of a lookup. A missing or non-string entry also comes out blank.
    if (Global::global == nullptr || key.empty()) {
        return "";
    }
    const engine::Json text = Global::global->langGameView["padbutton_new"][key]["text"];
    return text.isString() ? Format::replaceNewLine(text.asString()) : std::string();
}

// Callers pass -1 as the chip for actions that carry no amount, such as a fold or a check. Without
// a CtrUI the selection is dropped silently.
void sendSelection(int32_t slot, const std::string& flag, int64_t chip, const std::string& effect, bool usedPreAction)
{
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendSelection(slot, flag, chip, effect, usedPreAction);
    }
}

// Only the "Fold" and "FoldAndShow" branch asks for the time stamp; "FoldNow" and a new hand pass
// false.
void sendGiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool usedPreAction)
{
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendGiveUpPlayNow(slot, isSendTimeStamp, usedPreAction);
    }
}

// Without the condition object a table counts as an ordinary one: raise presets then take their
// code's label and setEnabled does nothing.
bool isJackpotUi(int32_t slot)
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
}

} // namespace

bool GameButton::isBuyButton(std::string_view btnType)
{
    return btnType == "Rebuy-In" || btnType == "DoubleRebuy-In" || btnType == "AddOn";
}

std::string_view GameButton::labelKey(std::string_view btnType)
{
    for (const auto& [code, key] : kLabelKeys) {
        if (code == btnType) {
            return key;
        }
    }
    return "";
}

GameButton* GameButton::build(
    engine::Node* parent, std::string_view btnType, engine::Vec2 size, engine::Vec2 position, std::string_view shortcut)
{
    engine::Node* node = parent->createChild(std::string(btnType));
    node->transform().size = size;
    node->transform().localPosition = position;
    node->addComponent<engine::Image>()->setColor(kFace);
    node->addComponent<engine::Button>();
    // Builds one text line, 0.1 narrower than the button. The font may shrink to 60 percent of its
    // size so that long translations fit, and the text takes no raycasts, which leaves the press
    // to the frame below it.
    const auto line = [node, size](const std::string& name, engine::Vec2 at, float height, float fontSize, engine::Color color,
                          engine::TextAlignment alignment) {
        engine::Node* part = node->createChild(name);
        part->transform().size = {size.x - 0.1F, height};
        part->transform().localPosition = at;
        auto* text = part->addComponent<engine::Text>();
        text->setFontSize(fontSize);
        text->setColor(color);
        text->setAlignment(alignment);
        text->setAutoSize(fontSize * 0.6F, fontSize);
        text->setRaycastTarget(false);
        return text;
    };
    // The positions scale with the button's height: at 0.62 the label sits about 0.10 above the
    // centre and the amount about 0.14 below it.
    line("Label", {0, size.y * 0.16F}, size.y * 0.45F, 0.18F, kEnabledText, engine::TextAlignment::MiddleCenter);
    line("Amount", {0, -size.y * 0.22F}, size.y * 0.4F, 0.16F, kEnabledText, engine::TextAlignment::MiddleCenter);
    engine::Text* hint = line("Shortcut", {0, size.y * 0.5F - 0.08F}, 0.14F, 0.1F, kHint, engine::TextAlignment::UpperRight);
    hint->setText(std::string(shortcut));
    auto* button = node->addComponent<GameButton>();
    // The code is stored only after the component is added, so an awake that ran inside
    // addComponent would find it empty and write a blank label. setButton and setString write the
    // label again from the stored code.
    button->btnType = std::string(btnType);
    node->setActive(false);
    return button;
}

// Hooks the button to its table's channel and its frame's click. The label comes from the code
// stored at this moment; a later change of btnType shows only after setString or setButton.
void GameButton::awake()
{
    TableSlot::listen(*this, channel);
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->onClick.connect([this] { onClickBtn(); });
    }
    setString();
}

int32_t GameButton::getId() const
{
    return TableSlot::of(*this, channel);
}

void GameButton::onChannel(int32_t slot)
{
    channel = slot;
}

padViewController* GameButton::pad() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->padView() : nullptr;
}

std::string GameButton::labelOf(std::string_view code) const
{
    // At a jackpot table the preset's name decides the label, whatever action the button sends. An
    // unknown preset gives a blank label and does not fall back to the code's own.
    if (!btnTypeForWhirlo.empty() && isJackpotUi(getId())) {
        if (btnTypeForWhirlo == "MinRaiseWhirlo") {
            return padButtonText("min_raise");
        }
        if (btnTypeForWhirlo == "ThreeQuarterRaiseWhirlo") {
            return padButtonText("three_quarters_raise");
        }
        if (btnTypeForWhirlo == "PotRaiseWhirlo") {
            return padButtonText("pot");
        }
        if (btnTypeForWhirlo == "AllinRaiseWhirlo") {
            return padButtonText("allin");
        }
        return "";
    }
    return padButtonText(labelKey(code));
}

engine::Text* GameButton::amountLine() const
{
    return child<engine::Text>("Amount");
}

void GameButton::setLabel(const std::string& text)
{
    if (auto* label = child<engine::Text>("Label")) {
        label->setText(text);
    }
}

std::string GameButton::labelText() const
{
    const auto* label = child<engine::Text>("Label");
    return label != nullptr ? label->text() : std::string();
}

std::string GameButton::amountText() const
{
    const engine::Text* line = amountLine();
    return line != nullptr ? line->text() : std::string();
}

std::string GameButton::amountTextOf(int64_t amount) const
{
    // Zero means there is no amount to show, so the line is blank and not "0".
    if (amount == 0) {
        return "";
    }
    const int32_t slot = getId();
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    std::string text;
    // Big blinds are shown only when the table is set to them, and not on the buy buttons, which
    // are priced in money. The other path adds a "$" for the buy buttons and for tables in USD.
    if (!isBuyButton(btnType) && model != nullptr && model->isShowChipsBB && CtrUI::ctrUI != nullptr) {
        text = CtrUI::ctrUI->getBigBlindAmount(slot, amount, true);
    } else {
        const bool isDollar = isBuyButton(btnType) || (model != nullptr && model->currencyType == "USD");
        text = Format::KeyPadCommmaFormat(Format::CentFixFormat(amount, false), false, slot, false);
        if (isDollar) {
            text = "$" + text;
        }
    }
    if (btnType == "AddOn") {
        const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
        std::string line = padButtonText("addon_amount");
        // Replaces the first occurrence of a mark and leaves the line alone when the translation
        // lacks it. "%1" takes the price and "%2" the chips the add-on brings, 0 without a
        // tournament. The finished line replaces the plain amount built above.
        const auto replace = [&line](std::string_view mark, const std::string& with) {
            if (const size_t at = line.find(mark); at != std::string::npos) {
                line.replace(at, mark.size(), with);
            }
        };
        replace("%1", "$" + Format::KeyPadCommmaFormat(Format::CentFixFormat(amount, false), false, slot, false));
        replace("%2", Format::nFormmtter(tournament != nullptr ? tournament->addonChipToCharge : 0, false));
        text = line;
    }
    return text;
}

void GameButton::setButton(int64_t chip, const std::string& allInFlag)
{
    // After setButton(500, ...) a setButton(0, ...) leaves betAmount at 500 with an empty amount
    // line, so the button still holds 500 for a press. The all-in action, in contrast, is
    // overwritten on each call, even by an empty one.
    if (chip != 0) {
        betAmount = chip;
    }
    const std::string text = chip != 0 ? amountTextOf(betAmount) : std::string();
    allInBtnType = allInFlag;
    setLabel(labelOf(btnType));
    if (engine::Text* line = amountLine(); line != nullptr) {
        line->setText(text);
        betAmountStr = text;
    }
    // Skipped for an empty text, because the redraw works from betAmount and would bring back the
    // stored amount that a zero chip has just cleared from the line.
    if (!text.empty()) {
        setAllAmountWithShowChipsModel();
    }
}

void GameButton::setButtonAs(int64_t chip, const std::string& allInFlag, const std::string& code)
{
    setButton(chip, allInFlag);
    // The code changes after the texts were drawn, so the next press uses the new code while the
    // label still comes from the old one. A raise preset is not affected, as labelOf goes by
    // btnTypeForWhirlo at these tables.
    if (isJackpotUi(getId()) && !code.empty()) {
        btnType = code;
    }
}

void GameButton::setButton(int64_t chip, const std::string& allInFlag, bool isShowingSlider)
{
    setButton(chip, allInFlag);
    // This must follow setButton, which writes the label and the amount line that OPTION mode
    // swaps. False does not leave OPTION mode; it keeps whatever mode the button had.
    if (isShowingSlider) {
        toggleActionBtn(BTN_OPTION_MODE::OPTION);
    }
}

void GameButton::setAmount(const std::string& displayText)
{
    if (engine::Text* line = amountLine()) {
        line->setText(displayText);
    }
    betAmountStr = displayText;
    setAllAmountWithShowChipsModel();
}

void GameButton::setAmount(int64_t chip)
{
    // The amount is stored in OPTION mode too, although the line then shows the action's name.
    // Going back to ACTION draws the line from this value.
    betAmount = chip;
    if (currentOptionMode != BTN_OPTION_MODE::OPTION) {
        const std::string text = amountTextOf(chip);
        if (engine::Text* line = amountLine()) {
            line->setText(text);
        }
        betAmountStr = text;
    }
    setAllAmountWithShowChipsModel();
}

void GameButton::setString()
{
    setLabel(labelOf(btnType));
}

void GameButton::toggleActionBtn(BTN_OPTION_MODE optionMode)
{
    // The mode is stored before the texts are redrawn, because setAllAmountWithShowChipsModel
    // reads it and would return without drawing while it still said OPTION.
    currentOptionMode = optionMode;
    if (optionMode == BTN_OPTION_MODE::OPTION) {
        // In OPTION mode the action's name moves down to the amount line and the label reads
        // "options". Codes other than "Bet" and "RaiseTo" change their mode but keep their texts.
        if (amountLine() != nullptr && child<engine::Text>("Label") != nullptr) {
            if (btnType == "Bet") {
                amountLine()->setText(labelOf(btnType));
                setLabel(LanguageText::gameViewCommon("options"));
            } else if (btnType == "RaiseTo") {
                amountLine()->setText(LanguageText::gameViewCommon("raise"));
                setLabel(LanguageText::gameViewCommon("options"));
            }
        }
    } else if (optionMode == BTN_OPTION_MODE::ACTION) {
        if (engine::Text* line = amountLine(); line != nullptr && betAmount != 0) {
            line->setText(amountTextOf(betAmount));
        }
        setAllAmountWithShowChipsModel();
        setString();
    }
}

void GameButton::setEffectButton(const std::string& effectType, bool isShowed, bool isEnabledEffect)
{
    if (effectType != "SplashThePot") {
        return;
    }
    // The pad has no effect button of its own; the flags are kept for the press.
    canShowSplashPotBtn = isShowed;
    isEnabledSplashPotBtn = isEnabledEffect;
}

void GameButton::setEnabled(bool enabled)
{
    // Only jackpot tables grey buttons out; elsewhere the call leaves isEnabled and the frame as
    // they are. The amount line is not redrawn here, so a disabled preset loses its amount at the
    // next setAllAmountWithShowChipsModel.
    if (!isJackpotUi(getId())) {
        return;
    }
    isEnabled = enabled;
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->setInteractable(enabled);
    }
    if (auto* label = child<engine::Text>("Label")) {
        label->setColor(enabled ? kEnabledText : kDisabledText);
    }
}

void GameButton::setAllAmountWithShowChipsModel()
{
    const int32_t slot = getId();
    if (slot < 0 || GameView::of(node()) == nullptr) {
        return;
    }
    std::string text = amountTextOf(betAmount);
    const bool isPreset = !btnTypeForWhirlo.empty() && isJackpotUi(slot);
    // A preset that is disabled or has no amount must show a blank line, even when an older amount
    // is still stored.
    if (isPreset && (!isEnabled || betAmount == 0)) {
        text.clear();
    }
    if (currentOptionMode == BTN_OPTION_MODE::OPTION) {
        return;
    }
    // An empty text is written only for presets. On any other button a betAmount of 0 leaves the
    // line as it stands, so a text set by another method survives.
    if (engine::Text* line = amountLine(); line != nullptr && (!text.empty() || isPreset)) {
        line->setText(text);
    }
}

void GameButton::onClickBtn()
{
    // These checks guard presses by hand only; a direct call of ActionForBtn skips them. A "Call"
    // may go out with an amount of 0, while "Bet", "RaiseTo" and "AllIn" need a positive one.
    if (!isEnabled) {
        return;
    }
    if ((btnType == "Bet" || btnType == "RaiseTo" || btnType == "AllIn") && betAmount <= 0) {
        return;
    }
    ActionForBtn(false, btnType, betAmount);
}

// Works from the code passed in, not from btnType, so a caller can run another action through this
// button. Two cases return early and leave the rows to their own handling: a "Rebuy-In" and a
// "Bet" or "RaiseTo" pressed in OPTION mode. Every other code, even one without a branch such as
// "FoldAndStay", goes on to closeAction.
void GameButton::ActionForBtn(bool byPreCheckReq, const std::string& code, int64_t bet)
{
    const int32_t slot = getId();
    GameView* view = GameView::of(node());
    gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    padViewController* owner = pad();
    // True only when the model exists, and the model comes from the view. The fold branch relies
    // on this when it uses the view without a null check.
    const bool isGiveUpTable = lib_pokerrule::isRushPoker(slot) && model != nullptr && !model->lessThanFullStarted;
    if (code == "FoldNow") {
        if (isGiveUpTable) {
            if (owner != nullptr) {
                owner->startDownPButtons();
            }
            sendGiveUpPlayNow(slot, false, false);
        }
    } else if (code == "Skip" || code == "LeaveTournament") {
        // Declining the offer is sent as a purchase of 0 chips.
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendBuyChip(slot, 0);
        }
        if (owner != nullptr) {
            owner->startDownSButtons();
        }
    } else if (code == "DoubleRebuy-In" || code == "Rebuy-In") {
        // Outside a tournament a rebuy is a one-time top-up handled by CtrUI. The return leaves
        // the pad's rows up.
        if (code == "Rebuy-In" && !lib_pokerrule::isTournament(slot)) {
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->OnBuyChipClickedForOneTimeTopUp(slot);
            }
            return;
        }
        // The fee is part of the price and doubles with it: a rebuy of 1000 with a fee of 100
        // costs 1100 once and 2200 doubled.
        const int64_t once = tournament != nullptr ? tournament->rebuyIn + tournament->rebuyInFee : 0;
        buyAfterBalance(code == "DoubleRebuy-In" ? 2 * once : once, false);
        if (owner != nullptr) {
            owner->startDownSButtons();
        }
        if (code == "Rebuy-In") {
            return;
        }
    } else if (code == "ReJoin") {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendReJoin(slot);
        }
    } else if (code == "Unregister") {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendZoneUnregister(slot);
        }
    } else if (code == "ImBack") {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->OnImBackBtnAction(slot);
        }
    } else if (code == "AddOn") {
        buyAfterBalance(tournament != nullptr ? tournament->addonAmount + tournament->addonFee : 0, true);
    } else if (code == "SmallBlind" || code == "BigBlind" || code == "PostBlind" || code == "PostDead") {
        sendSelection(slot, code, bet, "", false);
    } else if (code == "Fold" || code == "FoldAndShow") {
        // Only a plain "Fold" is reported as a pre-action; "FoldAndShow" goes out unmarked even
        // when byPreCheckReq is set.
        const bool mark = byPreCheckReq && code == "Fold";
        // On a fast-fold table the fold gives up the hand by its own request instead of a
        // selection, and the player's seat timer is stopped here.
        if (isGiveUpTable) {
            sendGiveUpPlayNow(slot, true, mark);
            if (PlayView* seats = view->playerView(); seats != nullptr && model != nullptr) {
                seats->stopTimerAnimation(model->mySeat);
            }
        } else {
            sendSelection(slot, code, -1, "", mark);
        }
    } else if (code == "SitOut" || code == "Check" || code == "ShowCards" || code == "MuckCards" || code == "NoShowCards") {
        sendSelection(slot, code, -1, "", byPreCheckReq && code == "Check");
    } else if (code == "WaitForBigBlind") {
        startBlindAction();
    } else if (code == "PostAnte" || code == "Bet" || code == "DoubleBet" || code == "DoubleRaiseTo" || code == "RaiseTo"
        || code == "Call" || code == "BringIn") {
        // In OPTION mode the press sends nothing. It asks the pad for ACTION mode and returns
        // before closeAction, so the buttons stay up for the press that sends the amount.
        if ((code == "Bet" || code == "RaiseTo") && currentOptionMode == BTN_OPTION_MODE::OPTION) {
            if (owner != nullptr) {
                owner->UpdateOptionMode(static_cast<int32_t>(BTN_OPTION_MODE::ACTION));
            }
            return;
        }
        // Brings the amount into the request's limits, where 0 means no limit. With min 200 and
        // max 1000, 150 becomes 200 and 1500 becomes 1000. An amount raised to min is not compared
        // with max.
        int64_t amount = bet;
        if (min >= 1 && bet < min) {
            amount = min;
        } else if (max > 0 && max < bet) {
            amount = max;
        }
        const std::string effect = (code == "RaiseTo" || code == "Call") ? playEffectType : std::string();
        sendSelection(slot, code, amount, effect, byPreCheckReq && code != "PostAnte");
    } else if (code == "AllIn") {
        // The code sent is the one setButton stored, because an all-in can answer the request as
        // different actions. The amount goes out without the min and max limits.
        sendSelection(slot, allInBtnType, bet, "", byPreCheckReq);
    } else if (code == "LeaveWaitList") {
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendUnjoin(slot);
        }
    } else if (code == "NewHand") {
        newHand();
    } else if (code == "Discard") {
        discard();
    }
    closeAction(code);
}

void GameButton::closeAction(const std::string& code)
{
    padViewController* owner = pad();
    if (owner == nullptr) {
        return;
    }
    // The fold of "FoldAndStay" is sent here, as ActionForBtn has no branch for it. The show
    // buttons go down before "NewHand" is raised; in the other order it would be lowered with
    // them.
    if (code == "FoldAndStay") {
        sendSelection(getId(), "Fold", -1, "", false);
        owner->startDownSButtons();
        owner->setSButtons("NewHand", -1);
    } else {
        owner->startDownSButtons();
    }
    owner->startDownGButtons();
}

void GameButton::startBlindAction()
{
    const int32_t slot = getId();
    sendSelection(slot, "WaitForBigBlind", -1, "", false);
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->selectionWaitForBB(slot);
    }
}

void GameButton::buyAfterBalance(int64_t amount, bool isAddOn)
{
    if (CtrUI::ctrUI == nullptr) {
        return;
    }
    // The purchase finishes in a callback, by which time the button may be destroyed. The weak
    // reference then yields null and the callback does nothing.
    const engine::WeakRef<GameButton> self = weakRef(this);
    CtrUI::ctrUI->buyChipsAfterBalance(getId(), amount, isAddOn, [self, isAddOn] {
        // An add-on lowers the show buttons once it is bought; a rebuy lowered them at the press.
        if (GameButton* still = self.get(); isAddOn && still != nullptr && still->pad() != nullptr) {
            still->pad()->startDownSButtons();
        }
    });
}

void GameButton::newHand()
{
    GameView* view = GameView::of(node());
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (view == nullptr || model == nullptr) {
        return;
    }
    // A waiting "TableState" or "HandResult", or a result as the current packet, means the hand is
    // already giving way to the next. The press then only lowers the pre-action buttons and sends
    // no give-up.
    const bool isResultQueued = view->delayQueue.hasWaiting("TableState") || view->delayQueue.hasWaiting("HandResult");
    const std::string current = PacketFields::textOf(model->curPacket["header"]["type"]);
    if (padViewController* owner = pad()) {
        owner->startDownPButtons();
    }
    if (isResultQueued || current == "HandResult") {
        return;
    }
    const int32_t slot = getId();
    // What is still queued belongs to the hand being left. The queue is emptied and switched on,
    // and the slot's delayed calls are removed, before the request goes out, so that old steps do
    // not play into the new hand.
    view->delayQueue.clearQueue();
    view->delayQueue.switchOn = true;
    if (MessageController::messageManager != nullptr) {
        MessageController::messageManager->removeCallAfter(slot);
    }
    sendGiveUpPlayNow(slot, false, false);
}

void GameButton::discard()
{
    GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    if (model == nullptr || seats == nullptr) {
        return;
    }
    // The choice is made: the borders go and the cards stop answering taps.
    if (PlayerArea* mine = seats->player(model->mySeat)) {
        mine->setHiddenRedBorderWithCardIndex(PlayerArea::kHideAllRedBorders);
    }
    // Read after the borders are hidden, so hiding them must not drop the selection. -1 means no
    // card was picked, and nothing is sent.
    const int32_t card = seats->getSelectedDumpCard(model->mySeat);
    if (card != -1 && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendSelectionForSurvivorSats(getId(), card);
    }
}
