// The action pad's game buttons for a request of the game server, the slider's set-up and the
// keyboard's shortcuts.
#include "table/controls/padViewController.h"

#include "core/Format.h"
#include "core/TypedAmount.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "table/controls/BookView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PadAmounts.h"
#include "table/controls/PotButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/sliderController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace {

using Mode = GameButton::BTN_OPTION_MODE;

constexpr int32_t kYourTurnSound = 8;

// An amount of an action or of the request's attributes that must be there.
int64_t requiredCents(const engine::Json& from, std::string_view key)
{
    // A missing key arrives here as an empty value rather than an exception, so both bad cases end
    // in one throw whose text names the key. In setGButtons the loop over the actions turns that
    // throw into an entry of its result.
    const engine::Json value = from[key];
    if (!value.isNumber()) {
        throw std::runtime_error("\"" + std::string(key) + "\" is " + (value.isEmpty() ? "missing" : "not a number"));
    }
    return value.asInt();
}

// An amount that may be absent (the fallback) but, when there, is a number.
int64_t optionalCents(const engine::Json& from, std::string_view key, int64_t fallback)
{
    // Absence is tested with has(), not by the type of the value: a key that is there but holds
    // text still goes on to requiredCents and throws instead of quietly becoming the fallback.
    if (!from.isObject() || !from.has(key)) {
        return fallback;
    }
    return requiredCents(from, key);
}

// An empty object counts as no attributes, which sends setSlider to its own estimate of the pot.
bool hasAttributes(const engine::Json& attributes)
{
    return attributes.isObject() && attributes.size() > 0;
}

bool isJackpotUi(int32_t slot)
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
}

// Goes through the table list by slot, while model() climbs from this pad's own node. Either way
// can give null, so callers check the result.
GameView* viewAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

bool isRestyledKeyPadOpen(int32_t slot)
{
    const GameView* view = viewAt(slot);
    return view != nullptr && view->isAmountPadOpen(GameView::AmountPad::Restyled);
}

} // namespace

// Null when the pad's node has no GameView to be found from it. Callers treat that as nothing to
// do.
gameModel* padViewController::model() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->model() : nullptr;
}

GameButton* padViewController::gameButton(std::string_view path) const
{
    // The lookup has to include inactive nodes, because most callers ask for a button that is
    // still hidden in order to fill it and then show it.
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<GameButton>() : nullptr;
}

sliderController* padViewController::sliderLayer() const
{
    const engine::Node* found = node()->find("Slider", engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<sliderController>() : nullptr;
}

// A path that isn't in this pad's layout is passed over silently, so callers may name buttons
// without checking for them first.
void padViewController::showButton(std::string_view path, bool isShown)
{
    if (engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive)) {
        found->setActive(isShown);
    }
}

// Reads the button's own active flag, not its parents'. A button can count as shown here while the
// whole group is hidden, which is why pressShortcut tests the group and the hierarchy separately.
bool padViewController::isShownButton(std::string_view path) const
{
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr && found->activeSelf();
}

bool padViewController::isSliderShown() const
{
    const sliderController* slider = sliderLayer();
    return slider != nullptr && slider->isActive();
}

// A pad without a button group counts as hidden, so the shortcuts and typed digits stay off there
// too.
bool padViewController::getHiddenGameButton() const
{
    const engine::Node* group = gameButtons();
    return group == nullptr || !group->activeSelf();
}

// Callers in this file pass -1 as the chip when the answer carries no amount, as with SitOut.
// Without a CtrUI the answer is dropped and the caller isn't told.
void padViewController::send(const std::string& flag, int64_t chip)
{
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->sendSelection(getId(), flag, chip, "", false);
    }
}

// Brings the pad to a blank state for a new request. setGButton mostly switches buttons on, so
// whatever the last request left visible has to be hidden here first.
void padViewController::startUpGButtons()
{
    const int32_t slot = getId();
    // With the jackpot UI an open restyled key pad has taken the place of the button group (see
    // OnKeyPadBtnClicked), so the group stays hidden until that pad is done.
    if (engine::Node* group = gameButtons(); group != nullptr && !(isJackpotUi(slot) && isRestyledKeyPadOpen(slot))) {
        group->setActive(true);
    }
    startDownPButtons();
    makeWayForGameButtons();
    showButton("Slider", false);
    if (GameView* view = viewAt(slot)) {
        view->closeAmountPad(GameView::AmountPad::Slider);
    }
    for (std::string_view path : kActionButtons) {
        showButton(path, false);
    }
    if (engine::Node* row = whirloButtons()) {
        row->setActive(false);
    }
    showButton(kDiscard, false);
    hideShowCardRow(true);
}

// m_isBookMadeWay records that this pad hid the book, so startDownGButtons reopens it only then
// and leaves alone a book that was closed already. A second call in the same request finds the
// book inactive and keeps the flag as it was.
void padViewController::makeWayForGameButtons()
{
    if (BookView* book = bookView(); book != nullptr && book->node()->activeSelf()) {
        book->node()->setActive(false);
        m_isBookMadeWay = true;
    }
}

// Ends a request: hides the action buttons, the slider and the group, closes the restyled key pad
// of the jackpot UI, unchecks the pre-action boxes and gives the book its place back. The
// splash-pot flag is cleared as well, so it has to be set again for a later request to show the
// effect.
void padViewController::startDownGButtons()
{
    for (std::string_view path : kActionButtons) {
        showButton(path, false);
    }
    if (engine::Node* row = whirloButtons()) {
        row->setActive(false);
    }
    showButton(kDiscard, false);
    hideShowCardRow(false);
    if (engine::Node* group = gameButtons()) {
        group->setActive(false);
    }
    showButton("Slider", false);
    const int32_t slot = getId();
    if (GameView* view = viewAt(slot); view != nullptr && isJackpotUi(slot)) {
        view->closeAmountPad(GameView::AmountPad::Restyled);
    }
    setAllPButtonsUnChecked();
    isAvailableSplashPot = false;
    // The book returns only if it was hidden for the buttons. The flag is then cleared in either
    // case, so a second call can't reopen a book that was closed in between.
    if (BookView* book = bookView(); book != nullptr && m_isBookMadeWay) {
        book->node()->setActive(true);
    }
    m_isBookMadeWay = false;
}

// Switches the bet or raise button between its modes and opens or closes the slider to match: the
// option mode hides it, the action mode shows it, and another value leaves it as it is.
void padViewController::UpdateOptionMode(int32_t mode)
{
    static constexpr std::array<std::string_view, 3> kNames{"NONE", "ACTION", "OPTION"};
    const int32_t slot = getId();
    // The range check keeps an unexpected mode from indexing past the three names; it is logged as
    // a question mark.
    engine::log::debug("UpdateOptionMode: " + std::string(mode >= 0 && mode <= 2 ? kNames[mode] : "?")
        + ", channel: " + std::to_string(slot));
    m_optionMode = mode;
    // Fixed-limit games have one bet size and so no slider. The mode is still stored before this
    // return.
    if (lib_pokerrule::isFixed(slot)) {
        return;
    }
    if (mode == kOptionMode) {
        showButton("Slider", false);
    } else if (mode == kActionMode) {
        showButton("Slider", true);
    }
    // Bet is looked at before raise, so if both were shown only the bet button would be toggled.
    GameButton* target = nullptr;
    if (isShownButton(BTN_ACTION_BET)) {
        target = gameButton(BTN_ACTION_BET);
    } else if (isShownButton(BTN_ACTION_RAISE)) {
        target = gameButton(BTN_ACTION_RAISE);
    }
    if (target != nullptr) {
        target->toggleActionBtn(static_cast<Mode>(mode));
    }
}

bool padViewController::getCheckedWaitForBB() const
{
    const PreCheckButton* box = preCheckButton(kWaitForBB);
    return box != nullptr && box->isChecked;
}

// Turns one request into buttons, or into an immediate answer. The order matters: clear the pad,
// settle the wait-for-big-blind choice, try a checked pre-action, try the jackpot all-in, and only
// then build buttons. Each early return means the request was answered without the player. The
// result holds the messages of actions that couldn't be built and is empty when all went well.
std::vector<std::string> padViewController::setGButtons(
    const engine::Json& actions, const engine::Json& attributes, const engine::Json& /*customBetSizes*/, int32_t /*raiseCount*/)
{
    gameModel* table = model();
    std::vector<std::string> failures;
    if (table == nullptr || !actions.isArray()) {
        return failures;
    }
    // Must be reset for each request. The Call action fills it in again, and setSlider counts it
    // twice in its pot estimate, so a leftover value would inflate the pot buttons.
    callValue = 0;
    table->isCanRejoin = false;
    startUpGButtons();
    startDownSButtons();
    makeWayForGameButtons();
    table->isAutoPost = true;

    // This pass runs before the buttons are built because isAutoPost must be settled first: the
    // server may list a blind ahead of WaitForBigBlind, and setGButton would then post it at once.
    for (size_t index = 0; index < actions.size(); ++index) {
        if (actions[index]["flag"].asString() != "WaitForBigBlind") {
            continue;
        }
        // The player has already chosen to wait, so the request is answered through that box and
        // the blind in the same list is neither posted nor shown.
        if (getCheckedWaitForBB()) {
            startDownGButtons();
            sendMessageToGButton("WaitForBigBlind", -1);
            return failures;
        }
        // Waiting is on offer and the box isn't checked, so posting becomes the player's decision:
        // setGButton shows the post button instead of sending the blind itself.
        table->isAutoPost = false;
    }

    // The first action that the checked pre-action box can answer ends the request. If none fits,
    // the buttons are built as usual.
    for (size_t index = 0; index < actions.size(); ++index) {
        const std::string checked = getCheckedPreActionButton();
        if (!checked.empty() && performPreAction_(actions[index], checked)) {
            table->isPerformedPreAction = true;
            return failures;
        }
    }

    if (answerWithJackpotAllIn(actions)) {
        table->isPerformedPreAction = true;
        return failures;
    }

    if (actions.size() == 1 && actions[0]["flag"].asString() == "ShowCards") {
        // Nothing to show: the player's own show-cards answer is the between-hands row's.
        startDownGButtons();
        sendMessageToGButton("ShowCards", -1);
        return failures;
    }
    for (size_t index = 0; index < actions.size(); ++index) {
        const engine::Json action = actions[index];
        const std::string flag = action["flag"].asString();
        // The try block surrounds a single action, so one with a bad amount is reported while the
        // others still get their buttons. Otherwise a faulty raise could take Fold and Call away
        // from the player.
        try {
            // On this kind of draw, the show-cards button is built from the action's cards, and
            // its NoShowCards partner is skipped below without a button.
            if (table->isDrawByeShowCards && flag == "ShowCards") {
                SetGButtonForShowCards(flag, action["cards"]);
                continue;
            }
            if (table->isDrawByeShowCards && flag == "NoShowCards") {
                continue;
            }
            setGButton(flag, optionalCents(action, "chip", 0), optionalCents(action, "min", 0),
                optionalCents(action, "max", 0), attributes);
        } catch (const std::exception& error) {
            failures.emplace_back(error.what());
        }
    }
    return failures;
}

// Tells whether an amount uses up the player's whole stack. A call is the chips still to be added,
// while a bet or raise is a total that includes what already lies in front of the player. With
// 5000 left and 200 bet, a Call of 5000 is all-in, and so is a RaiseTo of 5200. Bets are tested
// with the flag "RaiseTo" too, since anything but "Call" adds the bet.
bool padViewController::isAllin(int64_t chip, const std::string& flag) const
{
    GameView* view = GameView::of(node());
    const gameModel* table = view != nullptr ? view->model() : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    // Without a seat of one's own there is no stack to compare with, so the answer is no and the
    // ordinary button is used.
    if (table == nullptr || table->mySeat < 0 || seats == nullptr) {
        return false;
    }
    const PlayerArea* mine = seats->player(table->mySeat);
    if (mine == nullptr) {
        return false;
    }
    const int64_t all = mine->model_maxamount + (flag == "Call" ? 0 : mine->model_betamount);
    return chip == all;
}

// Builds the button for one action, or answers it at once in the case of blinds. Throws when an
// amount the action needs isn't there; setGButtons catches that and goes on to the next action. A
// flag without a branch here shows nothing.
void padViewController::setGButton(
    const std::string& flag, int64_t chip, int64_t min, int64_t max, const engine::Json& attributes)
{
    const int32_t slot = getId();
    gameModel* table = model();
    if (table == nullptr) {
        return;
    }
    if (table->round != "Showdown" && lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(slot, kYourTurnSound);
    }
    const auto shownWith = [this](std::string_view path, int64_t amount) {
        if (GameButton* button = gameButton(path)) {
            button->setButton(amount, "");
            button->node()->setActive(true);
        }
    };
    const auto splash = [this, slot](std::string_view path) {
        if (!isAvailableSplashPot) {
            return;
        }
        if (GameButton* button = gameButton(path)) {
            const bool isUsable = CtrUiCondition::ctrUiCondition != nullptr
                && CtrUiCondition::ctrUiCondition->isSplashPotEnableCondition(slot);
            button->setEffectButton("SplashThePot", true, isUsable);
        }
    };
    // setGButtons reads an absent "chip" as 0, so 0 here means that the server sent no amount. The
    // throw keeps a button for nothing from being shown or a zero blind from being sent.
    const auto requireChip = [&chip, &flag](int64_t value) {
        if (value == 0) {
            throw std::runtime_error("action \"" + flag + "\" has no \"chip\"");
        }
        chip = value;
    };
    if (flag == "SmallBlind" || flag == "PostBlind" || flag == "PostDead" || flag == "PostAnte") {
        requireChip(chip);
        // The pad is cleared before the blind is sent, so no button of this request is left to be
        // clicked after the answer has gone out.
        if (table->isAutoPost) {
            startDownGButtons();
            send(flag, chip);
        } else {
            shownWith(flag == "PostDead" ? BTN_ACTION_POSTDEAD : BTN_ACTION_POSTBLIND, chip);
        }
    } else if (flag == "BigBlind") {
        requireChip(chip);
        const BookView* book = bookView();
        const bool isSittingOutNextBB = book != nullptr && book->getButtonChecked(BookView::kSitOutNextBB);
        // In Rush poker the sit-out box is ignored and the big blind is posted. Elsewhere a
        // checked box turns the blind into a sit-out, and an absent book counts as unchecked.
        if (lib_pokerrule::isRushPoker(slot) || !isSittingOutNextBB) {
            startDownGButtons();
            send("BigBlind", chip);
        } else {
            send("SitOut", -1);
        }
    } else if (flag == "Check") {
        table->isCanRejoin = true;
        shownWith(BTN_ACTION_CHECK, 0);
    } else if (flag == "BringIn") {
        requireChip(chip);
        table->isCanRejoin = true;
        shownWith(BTN_ACTION_BRINGIN, chip);
    } else if (flag == "Call") {
        requireChip(chip);
        // Kept for setSlider, which adds twice this amount to its own pot estimate when the Bet or
        // RaiseTo follows Call in the list.
        callValue = chip;
        if (isAllin(chip, "Call")) {
            setButtonToAllin("Call", chip);
        } else {
            shownWith(BTN_ACTION_CALL, chip);
        }
        splash(BTN_ACTION_CALL);
    } else if (flag == "Fold") {
        // Rush poker gets a second fold button beside the normal one, unless the table model has
        // lessThanFullStarted set.
        if (lib_pokerrule::isRushPoker(slot) && !table->lessThanFullStarted) {
            shownWith(BTN_ACTION_FOLD_STAY, 0);
        }
        shownWith(BTN_ACTION_FOLD, 0);
    } else if (flag == "SitOut") {
        shownWith(BTN_ACTION_SIT_OUT, 0);
    } else if (flag == "WaitForBigBlind") {
        shownWith(BTN_ACTION_WAIT_FOR_BBLIND, 0);
        if (GameButton* button = gameButton(BTN_ACTION_WAIT_FOR_BBLIND)) {
            button->setString();
        }
    } else if (flag == "Discard") {
        shownWith(kDiscard, 0);
    } else if (flag == "Bet" || flag == "RaiseTo") {
        // Fixed limit is described by a single "chip", the other limits by "min" and "max".
        // Checking them here means the code below can rely on positive limits whenever the game
        // isn't fixed.
        const bool isFixed = lib_pokerrule::isFixed(slot);
        if (isFixed) {
            requireChip(chip);
        } else if (min <= 0 || max <= 0) {
            throw std::runtime_error("action \"" + flag + "\" has no \"min\" or \"max\"");
        }
        // The jackpot UI has its own row of raise buttons and no slider, so the rest of this
        // branch is for the ordinary pad.
        if (isJackpotUi(slot)) {
            setWhirloBetButtons(flag, chip, min, max, attributes);
            return;
        }
        const std::string_view path = flag == "Bet" ? BTN_ACTION_BET : BTN_ACTION_RAISE;
        GameButton* button = gameButton(path);
        if (button == nullptr) {
            return;
        }
        if (engine::Node* row = whirloButtons()) {
            row->setActive(false);
        }
        button->node()->setActive(true);
        if (flag == "RaiseTo") {
            splash(BTN_ACTION_RAISE);
        }
        // Three cases follow. A real range, such as 400 to 5000, gets the slider and starts at the
        // minimum. Equal limits leave one amount, so the button is fixed to it. Fixed limit uses
        // the chip. In the last two, an amount equal to the whole stack goes to the all-in button
        // instead.
        if (!isFixed && min != max) {
            setSlider(flag, min, max, attributes);
            if (sliderController* slider = sliderLayer()) {
                slider->SetRange(min, max, max);
            }
            button->min = min;
            button->max = max;
            button->setButton(min, "", true);
            // The amount starts at the minimum, so a click made before the slider is touched has a
            // valid bet to work with.
            button->betAmount = min;
        } else if (!isFixed) {
            if (isAllin(min, "RaiseTo")) {
                setButtonToAllin(flag, min);
            } else {
                button->min = min;
                button->max = min;
                button->setButton(min, "");
            }
        } else if (isAllin(chip, "RaiseTo")) {
            setButtonToAllin(flag, chip);
        } else {
            button->min = min;
            button->max = max;
            button->setButton(chip, "");
        }
    }
}

// Swaps the action's own button for the all-in button. The flag is handed over with the amount, so
// the all-in button knows which action it stands for.
void padViewController::setButtonToAllin(const std::string& flag, int64_t chip)
{
    // A call that takes the whole stack leaves nothing to raise with, so the jackpot UI's raise
    // row is closed and its two presets are disabled.
    if (flag == "Call" && isJackpotUi(getId())) {
        if (engine::Node* row = whirloButtons()) {
            row->setActive(false);
        }
        disablePreset(BTN_ACTION_MIN_RAISE);
        disablePreset(BTN_ACTION_THREE_QUARTERS_RAISE);
    }
    if (flag == "Bet") {
        showButton(BTN_ACTION_BET, false);
    } else if (flag == "RaiseTo") {
        showButton(BTN_ACTION_RAISE, false);
    } else if (flag == "Call") {
        showButton(BTN_ACTION_CALL, false);
    } else {
        // Another flag has no button to replace, so the all-in button isn't shown for it.
        return;
    }
    if (GameButton* allIn = gameButton(BTN_ACTION_ALLIN)) {
        allIn->setButton(chip, flag);
        allIn->node()->setActive(true);
    }
}

// The button stays in the row but can't be used. Its amount and text are cleared too, so that no
// figure from an earlier request remains on it.
void padViewController::disablePreset(std::string_view path)
{
    if (GameButton* button = gameButton(path)) {
        button->setEnabled(false);
        button->setButton(0, "");
        button->setAmount(std::string());
    }
}

// The jackpot UI's counterpart of the bet branch in setGButton. It chooses which raise buttons are
// visible, fills them, and stores the range and flag that OnKeyPadBtnClicked needs later.
void padViewController::setWhirloBetButtons(
    const std::string& flag, int64_t chip, int64_t min, int64_t max, const engine::Json& attributes)
{
    const int32_t slot = getId();
    const gameModel* table = model();
    if (engine::Node* row = whirloButtons()) {
        row->setActive(false);
    }
    showButton(BTN_ACTION_MIN_RAISE, true);
    showButton(BTN_ACTION_THREE_QUARTERS_RAISE, true);
    showButton(BTN_ACTION_ALL_IN_RAISE, false);
    showButton(BTN_ACTION_POT_RAISE, false);
    if (lib_pokerrule::isFixed(slot)) {
        if (isAllin(chip, "RaiseTo")) {
            setButtonToAllinForWhirlo(flag, chip);
        }
        return;
    }
    if (min != max) {
        setRaiseButtons(flag, min, max, attributes);
    } else {
        // With equal limits one button is enough. In pot limit with chips to spare it is the pot
        // button: limits of 600 and a stack of 2000 give pot, but a stack of 600 gives all-in. The
        // other limits get the all-in button.
        const int64_t stack = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->ReturnMyPlayAmount(slot) : 0;
        const bool isPot = table != nullptr && table->limitType == "pot" && stack > min;
        showButton(BTN_ACTION_ALL_IN_RAISE, !isPot);
        showButton(BTN_ACTION_POT_RAISE, isPot);
        if (GameButton* shown = gameButton(isPot ? BTN_ACTION_POT_RAISE : BTN_ACTION_ALL_IN_RAISE)) {
            shown->min = min;
            shown->max = min;
            if (isPot) {
                shown->setEnabled(true);
            }
            shown->setButtonAs(min, "", flag);
        }
        disablePreset(BTN_ACTION_THREE_QUARTERS_RAISE);
        disablePreset(BTN_ACTION_MIN_RAISE);
    }
    // The key pad opens after this call has returned, so the range and the action's flag are kept
    // for it here.
    _whirloMinValue = min;
    _whirloMaxValue = max;
    _whirloType = flag;
    // The row stays closed while the restyled key pad is open, since that pad took its place.
    if (engine::Node* row = whirloButtons(); row != nullptr && !isRestyledKeyPadOpen(slot)) {
        row->setActive(true);
    }
}

// Fills the minimum, three-quarter and largest raise for a real range. Each preset is either given
// an amount or disabled, so none keeps a value from the previous request.
void padViewController::setRaiseButtons(const std::string& flag, int64_t min, int64_t max, const engine::Json& attributes)
{
    const int32_t slot = getId();
    const gameModel* table = model();
    if (table == nullptr) {
        return;
    }
    const bool isPotLimit = table->limitType == "pot";
    const bool withAttributes = hasAttributes(attributes);
    // -1 stands for no three-quarter amount. It fails the test for at least 1 further down, which
    // disables the preset.
    int64_t threeQuarters = -1;
    if (isPotLimit) {
        if (withAttributes) {
            // The server's pot share doesn't include the chips already bet, while a raise is a
            // total, so BetChips is added: 900 plus 200 offers 1100. Unlike in setSlider, BetChips
            // is required here, and its absence throws.
            threeQuarters = optionalCents(attributes, "ThreeQuartersPotBet", 0) + requiredCents(attributes, "BetChips");
        }
    } else if (withAttributes && attributes.has("ThreeQuartersPotBet")) {
        const int64_t value = requiredCents(attributes, "ThreeQuartersPotBet");
        // A negative share is passed on unchanged. Adding BetChips would make -1 plus 200 look
        // like a real amount of 199.
        threeQuarters = value >= 0 ? value + requiredCents(attributes, "BetChips") : value;
    }
    if (PadAmounts::isWholeChipTable(slot, *table)) {
        threeQuarters = PadAmounts::roundToWholeChips(threeQuarters);
    }
    const int64_t stack = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->ReturnMyPlayAmount(slot) : 0;
    if (GameButton* minimum = gameButton(BTN_ACTION_MIN_RAISE)) {
        minimum->min = min;
        minimum->max = max;
        if (stack < min) {
            disablePreset(BTN_ACTION_MIN_RAISE);
        } else {
            minimum->setEnabled(true);
            minimum->setButtonAs(min, "", flag);
        }
    }
    if (GameButton* quarters = gameButton(BTN_ACTION_THREE_QUARTERS_RAISE)) {
        // A three-quarter raise below the minimum is not allowed, so it is disabled rather than
        // lifted to the minimum as setSlider does.
        if (threeQuarters >= 1 && threeQuarters >= min) {
            quarters->setEnabled(true);
            quarters->min = threeQuarters;
            quarters->max = max;
            quarters->setButtonAs(threeQuarters, "", flag);
        } else {
            disablePreset(BTN_ACTION_THREE_QUARTERS_RAISE);
        }
    }
    // In pot limit the maximum is the pot as long as the player has more than that: a stack of
    // 5000 and a maximum of 1800 show the pot button with 1800. With a stack of 1800 or less, or
    // in another limit, the same maximum goes on the all-in button.
    if (isPotLimit && stack > max) {
        showButton(BTN_ACTION_ALL_IN_RAISE, false);
        showButton(BTN_ACTION_POT_RAISE, true);
        GameButton* pot = gameButton(BTN_ACTION_POT_RAISE);
        if (pot == nullptr) {
            return;
        }
        pot->min = min;
        pot->max = max;
        if (max < min) {
            disablePreset(BTN_ACTION_POT_RAISE);
            return;
        }
        pot->setEnabled(true);
        pot->setButtonAs(max, "", flag);
    } else {
        showButton(BTN_ACTION_POT_RAISE, false);
        showButton(BTN_ACTION_ALL_IN_RAISE, true);
        if (GameButton* allIn = gameButton(BTN_ACTION_ALL_IN_RAISE)) {
            allIn->min = min;
            allIn->max = max;
            allIn->setButtonAs(max, "", flag);
        }
    }
}

// Closes the row and leaves the all-in raise button as the one usable amount, with the flag
// telling it whether it stands for a call, a bet or a raise. Another flag returns early, with just
// the row closed.
void padViewController::setButtonToAllinForWhirlo(const std::string& flag, int64_t chip)
{
    if (engine::Node* row = whirloButtons()) {
        row->setActive(false);
    }
    if (flag == "Call") {
        showButton(BTN_ACTION_CALL, false);
    } else if (flag != "Bet" && flag != "RaiseTo") {
        return;
    }
    disablePreset(BTN_ACTION_MIN_RAISE);
    disablePreset(BTN_ACTION_THREE_QUARTERS_RAISE);
    showButton(BTN_ACTION_POT_RAISE, false);
    showButton(BTN_ACTION_ALL_IN_RAISE, true);
    if (GameButton* allIn = gameButton(BTN_ACTION_ALL_IN_RAISE)) {
        allIn->setButtonAs(chip, "", flag);
    }
}

// Swaps the jackpot UI's buttons for the key pad. The range comes from the last
// setWhirloBetButtons call, so it is valid only after one has been made for this request.
void padViewController::OnKeyPadBtnClicked()
{
    const int32_t slot = getId();
    const gameModel* table = model();
    GameView* view = viewAt(slot);
    if (table == nullptr || view == nullptr) {
        return;
    }
    engine::Json options = engine::Json::object();
    options.set("min", _whirloMinValue);
    options.set("max", _whirloMaxValue);
    options.set("category", table->category);
    options.set("mode", table->mode);
    options.set("channel", slot);
    // The starting zero is formatted in the unit the table shows, big blinds or money, to match
    // what the player is going to type.
    const std::string zero = table->isShowChipsBB && CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->getBigBlindAmount(slot, 0, false)
                                                                            : Format::CentFixFormat(int64_t{0}, false);
    if (engine::Node* group = gameButtons()) {
        group->setActive(false);
    }
    if (engine::Node* row = whirloButtons()) {
        row->setActive(false);
    }
    // The pad's answer comes later, when this controller may already be gone. The weak reference
    // lets the callback notice that and do nothing.
    const engine::WeakRef<padViewController> self = weakRef(this);
    view->openAmountPad(GameView::AmountPad::Restyled, zero, options, [self](const TypedAmount& number) {
        padViewController* pad = self.get();
        const gameModel* still = pad != nullptr ? pad->model() : nullptr;
        if (still == nullptr) {
            return;
        }
        int64_t amount = number.hundredthsTruncated();
        // The number was typed in big blinds when the table shows them, so it is converted with
        // the current big blind. The setting is read when the answer arrives, not when the pad was
        // opened.
        if (still->isShowChipsBB && CtrUI::ctrUI != nullptr) {
            const int32_t slot = pad->getId();
            amount = PadAmounts::bigBlindsToCents(number, CtrUI::ctrUI->getCurrentBigBlind(slot), PadAmounts::isWholeChipTable(slot, *still));
        }
        pad->_whirloValue = amount;
        pad->sendMessageToGButton(pad->_whirloType, amount);
    });
}

// Sets the slider's range and the preset amounts beside it. The presets come from the server's
// attributes or, in games other than pot limit, from an estimate when there are none. Each is then
// shown, disabled, lifted to the minimum or hidden. Buttons outlive a request, so each branch has
// to leave no old amount on offer.
void padViewController::setSlider(const std::string& flag, int64_t min, int64_t max, const engine::Json& attributes)
{
    sliderController* slider = sliderLayer();
    GameView* view = GameView::of(node());
    const gameModel* table = model();
    if (slider == nullptr || table == nullptr) {
        return;
    }
    const int32_t slot = getId();
    slider->setPotButtonsToRevertColor();
    slider->setSlider(flag);
    // The range first, so that amounts below it fall back to the minimum.
    slider->minValue = min;
    slider->maxValue = max;
    const int64_t stack = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->ReturnMyPlayAmount(slot) : 0;
    // -1 means that an amount isn't known, which is different from 0, a known amount that may be
    // lifted to the minimum below.
    int64_t pot = -1;
    int64_t half = -1;
    int64_t threeQuarters = -1;
    int64_t oneQuarter = -1;
    const bool withAttributes = hasAttributes(attributes);
    const bool isPotLimit = table->limitType == "pot";
    if (isPotLimit) {
        // In pot limit the largest legal raise is the pot itself, so no attribute is needed for
        // it.
        pot = max;
        if (withAttributes) {
            const int64_t betChips = optionalCents(attributes, "BetChips", 0);
            half = optionalCents(attributes, "HalfPotBet", 0) + betChips;
            threeQuarters = optionalCents(attributes, "ThreeQuartersPotBet", 0) + betChips;
            oneQuarter = optionalCents(attributes, "OneQuartersPotBet", 0) + betChips;
        }
    } else if (withAttributes) {
        const int64_t betChips = optionalCents(attributes, "BetChips", 0);
        pot = optionalCents(attributes, "PotBet", 0) + betChips;
        // An absent or negative share stays negative, so the tests for -1 below still recognise
        // it. A share of 300 with 200 already bet becomes 500.
        const auto fraction = [&](std::string_view key) {
            const int64_t value = optionalCents(attributes, key, -1);
            return value >= 0 ? value + betChips : value;
        };
        half = fraction("HalfPotBet");
        threeQuarters = fraction("ThreeQuartersPotBet");
        oneQuarter = fraction("OneQuartersPotBet");
    } else {
        const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
        // Estimates a pot-sized raise from the table: the pot, the bets in front of the players,
        // the rake, and the call twice, once as the chips that join the pot and once as part of
        // the raise's total. A pot of 1000, bets of 300, no rake and a call of 100 give 1500.
        pot = table->totalPot + (seats != nullptr ? seats->getAllPlayerBet() : 0) + table->potRakes + 2 * callValue;
        // Dividing first drops the remainder, so the half comes out as a multiple of 100: 1500
        // gives 700, not 750.
        half = pot / 200 * 100;
    }
    // The pot capped at the largest allowed bet: a pot of 2500 with a maximum of 1800 is kept as
    // 1800. The pot button itself is given the uncapped figure further down.
    tmpPotValue = std::min(pot, max);

    PotButton* potButton = slider->potButton("pot");
    PotButton* allInButton = slider->potButton("allin");
    PotButton* capButton = slider->potButton("cap");
    PotButton* halfButton = slider->potButton("halfpot");
    PotButton* threeQuartersButton = slider->potButton("threeQuartersPot");
    PotButton* quarterButton = slider->potButton("oneQuartersPot");
    PotButton* minButton = slider->potButton("min");
    const auto show = [](PotButton* button, bool isShown) {
        if (button != nullptr) {
            button->node()->setActive(isShown);
        }
    };
    const auto enable = [](PotButton* button, bool isEnabled) {
        if (button != nullptr) {
            button->setEnabled(isEnabled);
        }
    };
    const auto shown = [](const PotButton* button) { return button != nullptr && button->node()->activeSelf(); };

    show(capButton, false);
    // A pot smaller than the stack needs no all-in button, and its own button works only if the
    // pot reaches the minimum. Otherwise both are shown, and the limit rules below correct that
    // choice.
    if (pot < 1 || pot < stack) {
        show(allInButton, false);
        show(potButton, true);
        enable(potButton, pot >= min);
    } else {
        show(allInButton, true);
        show(potButton, true);
    }
    // No limit offers all-in whatever the pot. In pot limit a pot that covers the stack is the
    // same as all-in, so the pot button goes: a pot of 800 and a stack of 500 leave just all-in.
    if (table->limitType == "no") {
        show(allInButton, true);
    } else if (isPotLimit && pot >= stack) {
        show(potButton, false);
    }
    // Runs after the limit rules, since it replaces the all-in button only where they left it
    // visible. A cap below the stack is the most that can be bet, so the cap button takes that
    // place.
    if (lib_pokerrule::isCapGame(slot) && shown(allInButton)) {
        const bool isCapBelowStack = table->capAmount < stack;
        show(allInButton, !isCapBelowStack);
        show(capButton, isCapBelowStack);
    }

    show(threeQuartersButton, true);
    enable(threeQuartersButton, true);
    // An unknown amount disables the button. A known one below the minimum is offered as the
    // minimum: with a minimum of 400, a value of 300 becomes 400.
    if (threeQuarters == -1) {
        enable(threeQuartersButton, false);
    } else if (threeQuarters > 0 && threeQuarters >= min) {
        slider->setPotInfo("threeQuartersPot", threeQuarters);
    } else {
        slider->setPotInfo("threeQuartersPot", min);
    }

    // The minimum and quarter-pot buttons take turns: showing one hides the other.
    const auto minimumInstead = [&] {
        slider->setPotInfo("min", min);
        show(quarterButton, false);
        show(minButton, true);
    };
    const bool isEarlyRound = table->round == "NoRound" || table->round == "ForcedBet" || table->round == "FirstBet";
    // In the first betting round the minimum takes the quarter pot's place whatever the server
    // sent.
    if (isEarlyRound) {
        minimumInstead();
    } else if (table->bPreRaise) {
        if (oneQuarter == -1) {
            minimumInstead();
        } else if (oneQuarter < -1) {
            // Left as it is.
        } else if (oneQuarter >= min && oneQuarter < stack) {
            slider->setPotInfo("oneQuartersPot", oneQuarter);
            show(quarterButton, true);
            enable(quarterButton, true);
            show(minButton, false);
        } else {
            minimumInstead();
        }
    } else if (oneQuarter < 0) {
        enable(quarterButton, false);
    } else {
        enable(quarterButton, true);
        show(quarterButton, true);
        show(minButton, false);
        // Without an earlier raise the quarter-pot button keeps its place and is lifted instead:
        // 300 with a minimum of 400 is offered as 400.
        slider->setPotInfo("oneQuartersPot", std::max(oneQuarter, min));
    }

    enable(minButton, stack >= min);
    slider->setPotInfo("pot", pot);

    show(halfButton, true);
    enable(halfButton, true);
    if (half == -1) {
        enable(halfButton, false);
    } else if (half >= min && half < max && half <= stack) {
        slider->setPotInfo("halfpot", half);
    } else if (half < min) {
        slider->setPotInfo("halfpot", min);
    } else {
        // At or above the maximum, or above the stack: the button would offer an amount of an
        // earlier request, so it goes.
        show(halfButton, false);
    }
}

// Writes an amount on the bet or raise button that belongs to the flag. Other flags have no
// changeable amount and are ignored.
void padViewController::setPotAmount(int64_t chip, const std::string& flag)
{
    GameButton* button = nullptr;
    if (flag == "Bet") {
        button = gameButton(BTN_ACTION_BET);
    } else if (flag == "RaiseTo") {
        button = gameButton(BTN_ACTION_RAISE);
    }
    if (button != nullptr) {
        button->setAmount(chip);
    }
}

// Answers on the player's behalf by triggering the matching button's action, whether or not that
// button is visible. A flag without a button, such as ShowCards, triggers nothing, but the
// pre-action boxes are unchecked in each case so that an old choice can't answer the next request.
void padViewController::sendMessageToGButton(const std::string& flag, int64_t chip)
{
    if (flag == "WaitForBigBlind") {
        if (PreCheckButton* box = preCheckButton(kWaitForBB)) {
            box->ActionForBtn(flag, chip);
        }
    } else {
        std::string_view path;
        if (flag == "Bet") {
            path = BTN_ACTION_BET;
        } else if (flag == "RaiseTo") {
            path = BTN_ACTION_RAISE;
        } else if (flag == "Call") {
            path = BTN_ACTION_CALL;
        } else if (flag == "Fold") {
            path = BTN_ACTION_FOLD;
        } else if (flag == "Check") {
            path = BTN_ACTION_CHECK;
        }
        if (GameButton* button = path.empty() ? nullptr : gameButton(path)) {
            button->ActionForBtn(true, flag, chip);
        }
    }
    setAllPButtonsUnChecked();
}

// Returns true if a button was pressed. A shortcut does nothing while the buttons are hidden, so a
// key can't act outside the player's turn.
bool padViewController::pressShortcut(Shortcut shortcut)
{
    if (getHiddenGameButton() || !node()->activeInHierarchy()) {
        return false;
    }
    const auto press = [this](std::string_view path) {
        GameButton* button = gameButton(path);
        // Checks the whole hierarchy, because a button can be active itself while its parent row
        // is closed.
        if (button == nullptr || !button->node()->activeInHierarchy()) {
            return false;
        }
        button->onClickBtn();
        return true;
    };
    const auto pressFirst = [&press](std::initializer_list<std::string_view> paths) {
        for (std::string_view path : paths) {
            if (press(path)) {
                return true;
            }
        }
        return false;
    };
    switch (shortcut) {
    case Shortcut::Fold:
        return pressFirst({BTN_ACTION_FOLD});
    case Shortcut::CheckOrCall:
        // The order is the priority: the first visible button wins, so a free check is taken
        // before a call.
        return pressFirst({BTN_ACTION_CHECK, BTN_ACTION_CALL, BTN_ACTION_POSTBLIND, BTN_ACTION_POSTDEAD, BTN_ACTION_BRINGIN});
    case Shortcut::BetOrRaise:
        return pressFirst({BTN_ACTION_BET, BTN_ACTION_RAISE});
    case Shortcut::AllIn:
        // With the slider open, its all-in preset sets the amount first, and then the ordinary bet
        // or raise button sends it.
        if (isSliderShown()) {
            sliderLayer()->SetPotAmount("allin");
            return pressFirst({BTN_ACTION_BET, BTN_ACTION_RAISE});
        }
        if (isShownButton(BTN_ACTION_ALLIN)) {
            return press(BTN_ACTION_ALLIN);
        }
        // A bet or raise whose slider is closed goes all in through it.
        if (isShownButton(BTN_ACTION_BET) || isShownButton(BTN_ACTION_RAISE)) {
            UpdateOptionMode(kActionMode);
            // The slider is checked again because UpdateOptionMode leaves it closed in fixed-limit
            // games, where this shortcut then reports that nothing was pressed.
            if (isSliderShown()) {
                sliderLayer()->SetPotAmount("allin");
                return pressFirst({BTN_ACTION_BET, BTN_ACTION_RAISE});
            }
        }
        return false;
    // Confirms a bet the player is setting on the slider. With the slider closed, Return does
    // nothing, so it can't bet by accident.
    case Shortcut::Confirm:
        if (isSliderShown()) {
            return pressFirst({BTN_ACTION_BET, BTN_ACTION_RAISE});
        }
        return false;
    }
    return false;
}

void padViewController::onEnable()
{
    engine::EventSystem& events = engine().services().events();
    m_shortcutConnection = events.onShortcut.connect([this](engine::ShortcutKey key) { onShortcutKey(key); });
    m_typedConnection = events.onTypedWithoutFocus.connect([this](const std::string& typed) { onTypedWithoutFocus(typed); });
}

// Both handlers hold a bare pointer to this controller, so they must be disconnected here or a key
// press could reach it after it has been switched off. The event system is looked up in a way that
// may give null, as it may no longer be there.
void padViewController::onDisable()
{
    engine::EventSystem* events = engine().services().findEvents();
    if (events == nullptr) {
        return;
    }
    events->onShortcut.disconnect(m_shortcutConnection);
    events->onTypedWithoutFocus.disconnect(m_typedConnection);
}

void padViewController::onShortcutKey(engine::ShortcutKey key)
{
    GameView* view = GameView::of(node());
    const bool isKeyPadOpen = view != nullptr && view->isAmountPadOpen(GameView::AmountPad::Slider);
    sliderController* slider = sliderLayer();
    switch (key) {
    case engine::ShortcutKey::F1:
        pressShortcut(Shortcut::Fold);
        break;
    case engine::ShortcutKey::F2:
        pressShortcut(Shortcut::CheckOrCall);
        break;
    case engine::ShortcutKey::F3:
        pressShortcut(Shortcut::BetOrRaise);
        break;
    case engine::ShortcutKey::F4:
        pressShortcut(Shortcut::AllIn);
        break;
    case engine::ShortcutKey::Return:
        // An open key pad takes Return for itself, so the typed amount is confirmed there first
        // instead of the bet being sent. The flag also implies that the view isn't null.
        if (isKeyPadOpen) {
            view->confirmAmountPad();
        } else {
            pressShortcut(Shortcut::Confirm);
        }
        break;
    case engine::ShortcutKey::Backspace:
        if (isKeyPadOpen) {
            view->deleteAmountPadDigit();
        }
        break;
    case engine::ShortcutKey::Up:
    case engine::ShortcutKey::Down:
    case engine::ShortcutKey::PageUp:
    case engine::ShortcutKey::PageDown:
        // The slider holds still while its key pad is open, so the keys don't change the amount
        // under what is being typed. The page keys move it by 5 and the arrows by 1, with up as
        // plus.
        if (slider != nullptr && isSliderShown() && !isKeyPadOpen) {
            const int32_t step = key == engine::ShortcutKey::PageUp || key == engine::ShortcutKey::PageDown ? 5 : 1;
            slider->nudge(key == engine::ShortcutKey::Up || key == engine::ShortcutKey::PageUp ? step : -step);
        }
        break;
    }
}

// Lets the player type a bet without opening the key pad first. It works only while the slider is
// shown and the button group is active.
void padViewController::onTypedWithoutFocus(const std::string& typed)
{
    sliderController* slider = sliderLayer();
    GameView* view = GameView::of(node());
    if (slider == nullptr || view == nullptr || !isSliderShown() || getHiddenGameButton()) {
        return;
    }
    for (const char typedKey : typed) {
        // Only digits and the decimal point get through, so other letters and signs neither open
        // the key pad nor reach it.
        if ((typedKey < '0' || typedKey > '9') && typedKey != '.') {
            continue;
        }
        // The check is made for each character, so typing "12" opens the key pad at the 1, enters
        // that 1, and then adds the 2 to the open pad.
        if (!view->isAmountPadOpen(GameView::AmountPad::Slider)) {
            slider->OnKeyPadBtnClicked();
        }
        view->pressAmountPadKey(std::string(1, typedKey));
    }
}
