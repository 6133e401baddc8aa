// The action pad's choices made in advance: the pre-action boxes, the custom wait-for-big-blind
// box and the all-in-or-fold box.
#include "table/controls/padViewController.h"

#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <optional>
#include <span>
#include <string>

namespace {

using ActionMode = AOFLButton::ACTION_MODE;
using BtnMode = AOFLButton::BTN_MODE;

// Divided by kPixelsPerUnit these give the box in world units: 680 / 136 = 5 wide at a cash table,
// 456 / 136 = about 3.35 wide in a tournament, and 150 / 136 = about 1.1 high in both.
constexpr float kWideBox = 680;
constexpr float kNarrowBox = 456;
constexpr float kBoxHeight = 150;
// The box's sizes are those of the design in pixels; the pad is laid out in world units.
constexpr float kPixelsPerUnit = 136;

constexpr std::string_view kAOFLPerformed = "AOFLButton action was performed";

// Until the layout condition object exists, a table counts as having the normal layout.
bool isJackpotLayout(int32_t slot)
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
}

// A missing model counts as sitting out, so the pre-action and all-in-or-fold groups stay down
// until there is a player state to judge by. A player who sits out but was still dealt in is
// treated the same way.
bool isSittingOut(const gameModel* model)
{
    return model == nullptr || model->sitState == SitState::SitOut || model->sitState == SitState::SitOutDealtIn;
}

// An amount of an action, when it is there and a number.
std::optional<int64_t> centsOf(const engine::Json& action, std::string_view key)
{
    // Missing and non-numeric values both come back empty, which keeps them apart from a real
    // amount of 0. Callers that must tell a missing key from a broken one have to test for the key
    // themselves, as preActionBits does.
    const engine::Json value = action[key];
    if (!value.isNumber()) {
        return std::nullopt;
    }
    return value.asInt();
}

} // namespace

// ---- Pre-action boxes ----

PreCheckButton* padViewController::preCheckButton(std::string_view path) const
{
    // Hidden boxes must be found too: startUpPButtons hides every box before setPButton looks up
    // the ones to show, and ticks are also read from boxes that are not visible.
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<PreCheckButton>() : nullptr;
}

// Both rows are cleared whatever the layout, so no tick stays behind in the row that is not in
// use. Boxes the pad does not have are passed over.
void padViewController::setAllPButtonsUnChecked()
{
    for (std::string_view path : kNormalPreActions) {
        if (PreCheckButton* box = preCheckButton(path)) {
            box->setButtonChecked(false);
        }
    }
    for (std::string_view path : kWhirloPreActions) {
        if (PreCheckButton* box = preCheckButton(path)) {
            box->setButtonChecked(false);
        }
    }
}

// Folds a list of actions into one bit set that setPButton compares as a whole. Fold with Check
// gives 1 | 2 = 3 and amount 0; a lone Call with chip 50 gives 8 and amount 50. An entry that is
// not a list gives 0, which shows no box.
int32_t padViewController::preActionBits(const engine::Json& entry, int64_t& amount)
{
    amount = 0;
    int32_t bits = 0;
    if (!entry.isArray()) {
        return bits;
    }
    for (size_t index = 0; index < entry.size(); ++index) {
        const engine::Json action = entry[index];
        const std::string flag = action["flag"].asString();
        const bool hasChip = action.isObject() && action.has("chip");
        const std::optional<int64_t> chip = centsOf(action, "chip");
        // A "chip" that is there but is no number drops the action. It must not fall through,
        // because for a call or raise an empty amount means "any": it would set kBitCallAny or
        // kBitRaiseAny instead.
        if (hasChip && !chip.has_value()) {
            engine::log::warn("action pad: a pre-action \"" + flag + "\" with a broken \"chip\" is skipped");
            continue;
        }
        if (flag == "Fold") {
            bits |= kBitFold;
        } else if (flag == "Check") {
            bits |= kBitCheck;
        } else if (flag == "Bet") {
            bits |= kBitBet;
            amount = chip.value_or(0);
        } else if (flag == "Call") {
            bits |= chip.has_value() ? kBitCall : kBitCallAny;
            if (chip.has_value()) {
                amount = *chip;
            }
        } else if (flag == "Raise" || flag == "RaiseTo") {
            // "Raise" and "RaiseTo" share their bits. Without a chip the amount is left alone, so
            // one set by an earlier action of the same entry survives.
            bits |= chip.has_value() ? kBitRaise : kBitRaiseAny;
            if (chip.has_value()) {
                amount = *chip;
            }
        }
    }
    return bits;
}

void padViewController::setPButtons(const engine::Json& preActions)
{
    if (!preActions.isArray() || preActions.size() == 0 || isSittingOut(model())) {
        return;
    }
    // Has to come before the entries: it hides all boxes, and each setPButton call then shows its
    // own. The other way round it would hide what was just raised.
    startUpPButtons();
    for (size_t index = 0; index < preActions.size(); ++index) {
        setPButton(preActions[index]);
    }
    const gameModel* table = model();
    PreCheckButton* allIn = preCheckButton(PREACTION_ALLIN_WHIRLO);
    if (allIn == nullptr) {
        return;
    }
    // The all-in box belongs to no entry. The table decides on it: it shows only with the jackpot
    // layout and the limit type "no", and is hidden explicitly otherwise.
    const bool isShown = isJackpotLayout(getId()) && table != nullptr && table->limitType == "no";
    allIn->node()->setActive(isShown);
    if (isShown) {
        allIn->setButton(0);
    }
}

// Picks the box for the layout in use. A jackpot table without the variant falls back to the
// normal box. With isHidingOther the counterpart is hidden, so the two never show together;
// without it this is a plain lookup, used to read a tick without changing what is visible.
PreCheckButton* padViewController::layoutBox(std::string_view normal, std::string_view whirlo, bool isHidingOther)
{
    PreCheckButton* variant = preCheckButton(whirlo);
    PreCheckButton* plain = preCheckButton(normal);
    const bool isWhirlo = variant != nullptr && isJackpotLayout(getId());
    PreCheckButton* other = isWhirlo ? plain : variant;
    if (isHidingOther && other != nullptr) {
        other->node()->setActive(false);
    }
    return isWhirlo ? variant : plain;
}

void padViewController::setPButton(const engine::Json& entry)
{
    int64_t amount = 0;
    const int32_t bits = preActionBits(entry, amount);
    const int32_t slot = getId();
    const gameModel* table = model();
    const auto show = [](PreCheckButton* box, int64_t chip) {
        if (box != nullptr) {
            box->node()->setActive(true);
            box->setButton(chip);
        }
    };
    // The bits are compared for equality, not tested one by one: an entry of Fold and Check (3)
    // raises the single check/fold box and neither the fold nor the check box.
    if (bits == kBitFold) {
        // At a fast-fold table whose lessThanFullStarted is not set, a lone fold shows the
        // "FoldNow" game button instead of a box to tick. Only a check/fold box ticked earlier
        // goes further and gives the hand up at once.
        if (lib_pokerrule::isRushPoker(slot) && table != nullptr && !table->lessThanFullStarted) {
            const PreCheckButton* checkFold = layoutBox(PREACTION_CHECKFOLD, PREACTION_CHECKFOLD_WHIRLO, false);
            if (checkFold == nullptr || !checkFold->isChecked) {
                showButton(BTN_FOLD_NOW, true);
                return;
            }
            // Check/fold was ticked and only a fold is left: the fast-fold pool gives the hand up.
            startDownPButtons();
            if (CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->sendGiveUpPlayNow(slot, true, true);
            }
            return;
        }
        PreCheckButton* fold = layoutBox(PREACTION_FOLD, PREACTION_FOLD_WHIRLO, true);
        show(fold, 0);
        const PreCheckButton* checkFold = layoutBox(PREACTION_CHECKFOLD, PREACTION_CHECKFOLD_WHIRLO, false);
        // Carries the choice over when checking is no longer possible. If check/fold was ticked
        // for an entry of 3 and the next entry is only Fold (1), the tick moves to the fold box.
        // This relies on the tick outlasting the hiding of its box, and all boxes are cleared
        // first so that fold ends up as the only one ticked.
        if (fold != nullptr && checkFold != nullptr && checkFold->isChecked) {
            setAllPButtonsUnChecked();
            fold->setButtonChecked(true);
        }
    } else if (bits == kBitCheck) {
        show(layoutBox(PREACTION_CHECK, PREACTION_CHECK_WHIRLO, true), 0);
    } else if (bits == (kBitFold | kBitCheck)) {
        show(layoutBox(PREACTION_CHECKFOLD, PREACTION_CHECKFOLD_WHIRLO, true), 0);
    } else if (bits == kBitBet) {
        show(preCheckButton(PREACTION_BET), amount);
    } else if (bits == kBitRaise) {
        show(preCheckButton(PREACTION_RAISE), amount);
    }
}

void padViewController::startUpPButtons()
{
    if (isSittingOut(model())) {
        return;
    }
    showButton(kPreActionButtons, true);
    // The pre-action boxes and the game buttons exclude each other: the boxes are for choices
    // ahead of the turn, so the turn's own buttons, the slider and the between-hands group go down
    // here.
    if (engine::Node* group = gameButtons()) {
        group->setActive(false);
    }
    startDownSButtons();
    showButton("Slider", false);
    for (std::string_view path : kNormalPreActions) {
        showButton(path, false);
    }
    showButton(BTN_FOLD_NOW, false);
    for (std::string_view path : kWhirloPreActions) {
        showButton(path, false);
    }
    showButton(kDiscard, false);
    // The buttons are hidden as well as their row; otherwise raising the row again would bring
    // back those of an earlier hand.
    if (engine::Node* row = showCardButtons()) {
        for (engine::Node* button : row->children()) {
            button->setActive(false);
        }
        row->setActive(false);
    }
}

void padViewController::startDownPButtons()
{
    const gameModel* table = model();
    // A seated player who is not in the hand keeps the group. Callers that need it gone regardless
    // use startDownPButtonsForced.
    if (table != nullptr && table->sitState == SitState::SitIn && !table->isParticipant) {
        return;
    }
    startDownPButtonsForced();
}

void padViewController::startDownPButtonsForced()
{
    // The jackpot boxes are also hidden one by one, so raising the group alone does not show them
    // again. Ticks are not cleared here; that is the work of setAllPButtonsUnChecked.
    showButton(kPreActionButtons, false);
    for (std::string_view path : {PREACTION_ALLIN_WHIRLO, PREACTION_FOLD_WHIRLO, PREACTION_CHECKFOLD_WHIRLO,
             PREACTION_CALL_WHIRLO, PREACTION_CHECK_WHIRLO}) {
        showButton(path, false);
    }
}

std::string padViewController::getCheckedPreActionButton() const
{
    using Box = std::pair<std::string_view, std::string_view>;
    // The order in which the ticked box is looked for; the jackpot skin's all-in box is not in it.
    static constexpr std::array<Box, 4> kWhirlo{{
        {PREACTION_CALL_WHIRLO, "Call"},
        {PREACTION_CHECK_WHIRLO, "Check"},
        {PREACTION_CHECKFOLD_WHIRLO, "CheckFold"},
        {PREACTION_FOLD_WHIRLO, "Fold"},
    }};
    static constexpr std::array<Box, 6> kNormal{{
        {PREACTION_BET, "Bet"},
        {PREACTION_RAISE, "Raise"},
        {PREACTION_CALL, "Call"},
        {PREACTION_CHECK, "Check"},
        {PREACTION_CHECKFOLD, "CheckFold"},
        {PREACTION_FOLD, "Fold"},
    }};
    // Only the row of the current layout is searched, so a tick left in the other row does not
    // count. The first ticked box in the listed order wins, which settles the case of several
    // ticks.
    const std::span<const Box> order = isJackpotLayout(getId()) ? std::span<const Box>(kWhirlo) : std::span<const Box>(kNormal);
    for (const auto& [path, name] : order) {
        const PreCheckButton* box = preCheckButton(path);
        if (box != nullptr && box->isChecked) {
            return std::string(name);
        }
    }
    return {};
}

// Handles one action at a time; false means that this action does not fit the tick and another one
// may be tried. The names compared here are those getCheckedPreActionButton returns.
bool padViewController::performPreAction_(const engine::Json& action, const std::string& checkedPreAction)
{
    const std::string flag = action["flag"].asString();
    // A ticked bet and a ticked raise are interchangeable: either one answers a "Bet" or a
    // "RaiseTo", since the request may offer the other one by the time the turn comes.
    if (checkedPreAction == "Bet" || checkedPreAction == "Raise") {
        if (flag != "Bet" && flag != "RaiseTo") {
            return false;
        }
        // A "RaiseTo" answers with its minimum and uses "chip" only when "min" is missing or no
        // number; a "Bet" answers with "chip". With min 400 and max 1000 the raise sent is 400.
        std::optional<int64_t> chip = flag == "RaiseTo" ? centsOf(action, "min") : std::nullopt;
        if (!chip.has_value()) {
            chip = centsOf(action, "chip");
        }
        if (!chip.has_value()) {
            engine::log::warn("action pad: a ticked pre-action cannot answer \"" + flag + "\" without an amount");
            return false;
        }
        // The amount stays within this request's own bounds; the button's are those of the last
        // request it showed.
        int64_t amount = *chip;
        // A maximum of 0 or less counts as no bound. The minimum is applied last and so wins if
        // the two conflict. A bet of 200 with min 100 and max 150 is sent as 150.
        if (const std::optional<int64_t> max = centsOf(action, "max"); max.has_value() && *max > 0) {
            amount = std::min(amount, *max);
        }
        if (const std::optional<int64_t> min = centsOf(action, "min"); min.has_value() && *min >= 1) {
            amount = std::max(amount, *min);
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendSelection(getId(), flag, amount, "", true);
        }
        // This branch sends the selection itself instead of going through sendMessageToGButton, so
        // it lowers the button groups and clears the ticks on its own.
        startDownSButtons();
        startDownGButtons();
        setAllPButtonsUnChecked();
        return true;
    }
    if (checkedPreAction == "Check") {
        if (flag != "Check") {
            return false;
        }
        sendMessageToGButton("Check", -1);
        return true;
    }
    if (checkedPreAction == "Call") {
        if (flag != "Call") {
            return false;
        }
        // The amount comes from this request, not from the one the box was showing when it was
        // ticked.
        const std::optional<int64_t> chip = centsOf(action, "chip");
        if (!chip.has_value()) {
            engine::log::warn("action pad: a ticked pre-action cannot answer \"Call\" without an amount");
            return false;
        }
        sendMessageToGButton("Call", *chip);
        return true;
    }
    if (checkedPreAction == "CheckFold") {
        // Either flag fits, so the answer is whichever of the two the caller passes in first. When
        // a request offers both, the order of its actions decides.
        if (flag != "Check" && flag != "Fold") {
            return false;
        }
        sendMessageToGButton(flag, -1);
        return true;
    }
    if (checkedPreAction == "Fold") {
        if (flag != "Fold") {
            return false;
        }
        sendMessageToGButton("Fold", -1);
        return true;
    }
    return false;
}

bool padViewController::answerWithJackpotAllIn(const engine::Json& actions)
{
    const int32_t slot = getId();
    const gameModel* table = model();
    PreCheckButton* allIn = preCheckButton(PREACTION_ALLIN_WHIRLO);
    if (table == nullptr || table->limitType != "no" || !isJackpotLayout(slot) || allIn == nullptr || !allIn->isChecked) {
        return false;
    }
    for (size_t index = 0; index < actions.size(); ++index) {
        const engine::Json action = actions[index];
        const std::string flag = action["flag"].asString();
        const int64_t max = centsOf(action, "max").value_or(0);
        // "AllIn" fits as it is. A bet or raise fits only if its maximum is all the player has:
        // with 1200 behind and 300 already bet this round, a "RaiseTo" with max 1500 is an all-in.
        const bool isAllInOffer = flag == "AllIn" || ((flag == "RaiseTo" || flag == "Bet") && max > 0 && isAllin(max, flag));
        if (!isAllInOffer) {
            continue;
        }
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->sendSelection(slot, flag, max, "", true);
        }
        // The tick is cleared only once an offer was answered; a request without an all-in leaves
        // it for a later one.
        allIn->setButtonChecked(false);
        return true;
    }
    return false;
}

// ---- The custom wait-for-big-blind box ----

void padViewController::setCustomPreActionForWaitForBB()
{
    const gameModel* table = model();
    if (table == nullptr || lib_pokerrule::is7Card(table->gameType)) {
        return;
    }
    showCustomPreActionForWaitForBB(true);
    if (PreCheckButton* box = preCheckButton(kWaitForBB)) {
        box->setButton(0);
        box->setButtonChecked(table->isWaitFor);
    }
}

void padViewController::showCustomPreActionForWaitForBB(bool isShow)
{
    // Unlike setCustomPreActionForWaitForBB, this still works without a model. Only a known
    // seven-card table is refused.
    const gameModel* table = model();
    if (table != nullptr && lib_pokerrule::is7Card(table->gameType)) {
        return;
    }
    // The box is a child of the group, so both must be active for it to be seen.
    if (engine::Node* group = node()->find(kCustomButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(isShow);
    }
    if (engine::Node* box = node()->find(kWaitForBB, engine::Lookup::IncludeInactive)) {
        box->setActive(isShow);
    }
}

// ---- The all-in-or-fold box ----

void padViewController::startUpAOFLButtons(int32_t actionMode)
{
    if (isSittingOut(model())) {
        return;
    }
    // The mode is set before the box shows, so a press already finds the right one: it either acts
    // or only ticks.
    setActionMode(actionMode);
    if (engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
        // The box stands where the book lies, as the game buttons do.
        makeWayForGameButtons();
    }
}

void padViewController::startDownAOFLButtons(bool isReset)
{
    engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    group->setActive(false);
    // Back in pre-action mode a press only toggles a tick. Without isReset the ticks stay, and the
    // next setAOFLButtons can answer with them.
    for (const auto& [mode, button] : AOFLBtns()) {
        button->actionMode = ActionMode::PRE_ACTION;
        if (isReset) {
            button->setChecked(false);
        }
    }
    // The book returns only if it had given way and the game buttons are hidden too; they stand in
    // the same place, so it would otherwise lie over them. Clearing the flag keeps a later call
    // from raising a book that was hidden for another reason.
    if (BookView* book = bookView(); book != nullptr && m_isBookMadeWay && getHiddenGameButton()) {
        book->node()->setActive(true);
        m_isBookMadeWay = false;
    }
}

void padViewController::setActionMode(int32_t actionMode)
{
    for (const auto& [mode, button] : AOFLBtns()) {
        button->actionMode = static_cast<ActionMode>(actionMode);
    }
}

// An action press puts all buttons back into pre-action mode, so a further press cannot act again
// in the same turn. A pre-action press works like a radio group that can be emptied: isChecked is
// the state before the press, so pressing an unticked all-in ticks it and unticks the others, and
// pressing it again leaves none ticked.
void padViewController::AOFLBtnClicked(int32_t buttonMode, int32_t actionMode, bool isChecked)
{
    for (const auto& [mode, button] : AOFLBtns()) {
        if (actionMode == static_cast<int32_t>(ActionMode::ACTION)) {
            wasPerformedAOFL = true;
            button->actionMode = ActionMode::PRE_ACTION;
        } else if (actionMode == static_cast<int32_t>(ActionMode::PRE_ACTION)) {
            button->setChecked(mode == buttonMode ? !isChecked : false);
        }
    }
}

int32_t padViewController::getCheckedAOFLButton() const
{
    for (const auto& [mode, button] : AOFLBtns()) {
        if (button->getChecked()) {
            return static_cast<int32_t>(button->btnMode);
        }
    }
    return -1;
}

std::string padViewController::setAOFLButtons(const engine::Json& actions, int32_t /*actionMode*/)
{
    if (!actions.isArray()) {
        return {};
    }
    const int32_t checked = getCheckedAOFLButton();
    // A choice ticked in advance is tried against the actions in request order, and the first that
    // fits is carried out. If none fits, the box is prepared for a choice by hand below.
    if (checked != -1) {
        for (size_t index = 0; index < actions.size(); ++index) {
            if (performAOFLButton_(actions[index], checked)) {
                // performAOFLButton_ leaves its button in action mode; this returns all of them to
                // pre-action mode while the box stays up.
                startUpAOFLButtons(static_cast<int32_t>(ActionMode::PRE_ACTION));
                return std::string(kAOFLPerformed);
            }
        }
    }
    startUpAOFLButtons(static_cast<int32_t>(ActionMode::ACTION));
    startDownSButtons();
    const auto buttons = AOFLBtns();
    const auto found = [&buttons](BtnMode mode) {
        const auto at = buttons.find(static_cast<int32_t>(mode));
        return at != buttons.end() ? at->second : nullptr;
    };
    AOFLButton* allIn = found(BtnMode::ALL_IN);
    AOFLButton* fold = found(BtnMode::FOLD);
    bool isBetOrRaiseArmed = false;
    for (size_t index = 0; index < actions.size(); ++index) {
        const engine::Json action = actions[index];
        const std::string flag = action["flag"].asString();
        // One all-in button stands for bet, raise and call, and a bet or raise takes precedence in
        // either order. With Call 200 and RaiseTo max 5000 it ends up as RaiseTo 5000: a call that
        // comes first is overwritten, one that comes later is ignored. A bet or raise without a
        // usable "max" does not count, so a call can still fill the button.
        if (flag == "Bet" || flag == "RaiseTo" || (flag == "Call" && !isBetOrRaiseArmed)) {
            const std::string_view key = flag == "Call" ? "chip" : "max";
            const std::optional<int64_t> amount = centsOf(action, key);
            if (!amount.has_value()) {
                engine::log::warn("action pad: the all-in-or-fold box skips \"" + flag + "\" without \""
                    + std::string(key) + "\"");
                continue;
            }
            if (allIn != nullptr) {
                allIn->setButton(flag, *amount);
            }
            isBetOrRaiseArmed = isBetOrRaiseArmed || flag != "Call";
        } else if (flag == "Fold" && fold != nullptr) {
            fold->setButton("Fold", -1);
        }
    }
    return {};
}

bool padViewController::performAOFLButton_(const engine::Json& action, int32_t checkedAOFLButton)
{
    const auto buttons = AOFLBtns();
    const auto found = buttons.find(checkedAOFLButton);
    AOFLButton* button = found != buttons.end() ? found->second : nullptr;
    if (button == nullptr) {
        return false;
    }
    const std::string flag = action["flag"].asString();
    if (checkedAOFLButton == static_cast<int32_t>(BtnMode::ALL_IN)) {
        button->actionMode = ActionMode::ACTION;
        if (flag != "RaiseTo" && flag != "Bet" && flag != "Call") {
            return false;
        }
        // Going all-in by bet or raise means its maximum, while a call has only its "chip".
        const std::string_view key = flag == "Call" ? "chip" : "max";
        const std::optional<int64_t> amount = centsOf(action, key);
        if (!amount.has_value()) {
            engine::log::warn("action pad: the ticked all-in cannot answer \"" + flag + "\" without \""
                + std::string(key) + "\"");
            return false;
        }
        // runAction takes no arguments, so the button must be given this request's flag and amount
        // first.
        button->setButton(flag, *amount);
        button->runAction();
        return true;
    }
    if (checkedAOFLButton == static_cast<int32_t>(BtnMode::FOLD)) {
        button->actionMode = ActionMode::ACTION;
        if (flag != "Fold") {
            return false;
        }
        button->setButton("Fold", -1);
        button->runAction();
        return true;
    }
    return false;
}

std::string padViewController::GetAOFLBoxSprite(int32_t boxType) const
{
    // Values other than Box_Small get the wide box.
    return boxType == static_cast<int32_t>(AOFLBOX_TYPE::Box_Small) ? "aofl_box_small" : "aofl_box";
}

void padViewController::updateAOFButton()
{
    engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    const bool isTournament = lib_pokerrule::isTournament(getId());
    const AOFLBOX_TYPE type = isTournament ? AOFLBOX_TYPE::Box_Small : AOFLBOX_TYPE::Box;
    if (auto* image = group->getComponent<engine::Image>()) {
        image->setSprite(GetAOFLBoxSprite(static_cast<int32_t>(type)));
    }
    const float width = (isTournament ? kNarrowBox : kWideBox) / kPixelsPerUnit;
    // The size is set here because the place of each button below is worked out from the same
    // width.
    group->transform().size = {width, kBoxHeight / kPixelsPerUnit};
    // The buttons share the box's width equally: three at a cash table, two in a tournament.
    const float places = isTournament ? 2 : 3;
    for (const auto& [mode, button] : AOFLBtns()) {
        const bool isCashOut = mode == static_cast<int32_t>(BtnMode::CASH_OUT);
        button->node()->setActive(!isCashOut || !isTournament);
        // Without the cash-out button (key 0) the others move one place to the left, so fold and
        // all-in take places 0 and 1.
        const float place = isTournament ? static_cast<float>(mode - 1) : static_cast<float>(mode);
        // Centres each button in its share, measured from the middle of the box. At a cash table
        // (width 5, three places) they lie at about -1.67, 0 and 1.67; in a tournament (width
        // about 3.35, two places) at about -0.84 and 0.84.
        button->node()->transform().localPosition = {-width / 2 + width / places * (place + 0.5F), 0};
    }
}
