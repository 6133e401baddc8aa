// The buy-in sheet's amounts: the offered range, the slider with its Min and Max buttons, the
// amount entry field and the all-in-or-fold stack-reduction field.
#include "popups/CommonUiBuyInPopup.h"

#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "popups/BuyInSheetLayout.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"

#include <algorithm>
#include <string>

namespace {

namespace sheet = buyin_sheet;

// The field's text as a number, read with or without its thousands commas.
std::optional<TypedAmount> typedIn(const engine::InputField* input)
{
    // A missing field gives an empty result here, so callers handle it with the same check as text
    // that does not read as a number.
    return input != nullptr ? TypedAmount::read(input->text()) : std::nullopt;
}

} // namespace

// ---- Range ----

void CommonUiBuyInPopup::UpdateBuyInfo()
{
    if (buyInPopupType == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR) {
        // maxBalance and defaultAmount are inputs to this calculation and are overwritten with its
        // results below, so a repeated call starts from the earlier results.
        const BuyInRange range
            = BuyInAmounts::forFleetor(displayMin, displayMax, userAmount, defaultAmount, bblindAmount, maxBalance);
        minBalance = range.minBalance;
        maxBalance = range.maxBalance;
        // The range must be in place before _updateBalance, which clamps against it, and before
        // ValidateValueOfAmount, which reads minBalance and maxBalance.
        setSliderRange(minBalance, maxBalance);
        showAmountLabels(range);
        ApplyBuyInAmountInputText(range.amount);
        _updateBalance(range.amount);
        setLabel(label(sheet::kTableEntryValue), numberOftables);
        defaultAmount = range.amount;
        ValidateValueOfAmount(range.amount);
        return;
    }
    const BuyInRange range = BuyInAmounts::forCashTable(displayMin, displayMax, userAmount, defaultAmount);
    minBalance = range.minBalance;
    maxBalance = range.maxBalance;
    defaultAmount = range.amount;
    setSliderRange(minBalance, maxBalance);
    showAmountLabels(range);
    ApplyBuyInAmountInputText(defaultAmount);
    _updateBalance(defaultAmount);
    // _updateBalance writes requestBuyChip only when the slider's amount changes. Setting it here
    // covers a slider that already stands on the default amount.
    requestBuyChip = defaultAmount;
    ValidateValueOfAmount(defaultAmount);
}

// The captions use the range's own label amounts, which are separate from the limits that the
// slider and the checks work with. The currency mark is shown for real money only.
void CommonUiBuyInPopup::showAmountLabels(const BuyInRange& range)
{
    setLabel(label(sheet::kMinValue), BuyInAmounts::amountText(range.minLabel, isReal));
    setLabel(label(sheet::kMaxValue), BuyInAmounts::amountText(range.maxLabel, isReal));
    setShown(sheetPart(sheet::kCurrencyText), isReal);
    sheet::alignLimits(node());
}

// Judges the amount against the current minBalance and maxBalance together with userAmount. A
// refusal locks both the buy button and the slider, and also dims the button if it has a canvas
// group.
void CommonUiBuyInPopup::ValidateValueOfAmount(int64_t value)
{
    const BuyInRange range{minBalance, maxBalance, value, 0, 0};
    const bool isAllowed = range.allows(value, userAmount);
    if (engine::Button* button = buyInBtn()) {
        button->setInteractable(isAllowed);
        if (auto* look = button->node()->getComponent<engine::CanvasGroup>()) {
            look->setAlpha(isAllowed ? 1.0F : 0.4F);
        }
    }
    if (engine::Slider* slider = betSlider()) {
        slider->setInteractable(isAllowed);
    }
}

// ---- Slider and its buttons ----

void CommonUiBuyInPopup::setSliderRange(int64_t low, int64_t high)
{
    m_sliderMinimum = low;
    m_sliderMaximum = high;
    if (engine::Slider* slider = betSlider()) {
        // The flag makes OnValueChanged(float) ignore an event raised while the widget takes its
        // new range; otherwise it would be taken for the player's move.
        m_isSettingSlider = true;
        slider->setRange(static_cast<float>(low), static_cast<float>(high));
        m_isSettingSlider = false;
    }
    // A new range moves a value outside it onto its nearest end, which counts as a change.
    const int64_t kept = clampToSlider(m_sliderAmount);
    if (kept != m_sliderAmount) {
        moveSlider(kept);
    }
}

int64_t CommonUiBuyInPopup::clampToSlider(int64_t amount) const
{
    // std::clamp needs a lower bound no greater than the upper one. With a minimum of 500 and a
    // maximum of 300 the lower bound becomes 300, so every amount ends up at 300.
    return std::clamp(amount, std::min(m_sliderMinimum, m_sliderMaximum), m_sliderMaximum);
}

// Expects an amount already clamped by the caller. The exact cents are kept in m_sliderAmount
// because the widget holds only a float, and the amounts are updated even when the sheet has no
// slider.
void CommonUiBuyInPopup::moveSlider(int64_t amount)
{
    if (engine::Slider* slider = betSlider()) {
        m_isSettingSlider = true;
        slider->setValueWithoutNotify(static_cast<float>(amount));
        m_isSettingSlider = false;
    }
    m_sliderAmount = amount;
    applySliderAmount(amount);
}

void CommonUiBuyInPopup::OnValueChanged(float value)
{
    if (m_isSettingSlider) {
        return;
    }
    // The widget's position is only as fine as a float; the amount is cut to whole cents and
    // kept inside the range exactly.
    const double position = static_cast<double>(value);
    // Starting from the maximum keeps the top end exact when the float rounds up: a maximum of
    // 16777219 arrives as 16777220 and still gives 16777219. Below the maximum the cast drops the
    // fraction, so 2500.75 becomes 2500.
    int64_t cents = m_sliderMaximum;
    if (position < static_cast<double>(m_sliderMaximum)) {
        cents = std::max(m_sliderMinimum, static_cast<int64_t>(position));
    }
    m_sliderAmount = clampToSlider(cents);
    applySliderAmount(m_sliderAmount);
}

void CommonUiBuyInPopup::applySliderAmount(int64_t amount)
{
    requestBuyChip = amount;
    buyInValue = amount;
    ApplyBuyInAmountInputText(amount);
    refreshSliderLook();
}

void CommonUiBuyInPopup::refreshSliderLook()
{
    // The look follows buyInValue, so that must be set first. With a range of 2000 to 10000 and a
    // value of 4000 the fill is 0.25, and on a slider 400 wide the handle sits at -200 + 100 =
    // -100. An empty range puts it at the left end.
    const int64_t span = m_sliderMaximum - m_sliderMinimum;
    const double share = span > 0 ? static_cast<double>(buyInValue - m_sliderMinimum) / static_cast<double>(span) : 0;
    const float fill = static_cast<float>(std::clamp(share, 0.0, 1.0));
    if (auto* image = part<engine::Image>(sheet::path(sheet::kSlideColor))) {
        image->setFillAmount(fill);
    }
    engine::Node* handle = sheetPart(sheet::kSliderHandle);
    const engine::Slider* slider = betSlider();
    if (handle != nullptr && slider != nullptr) {
        const float width = slider->node()->transform().size.x;
        handle->transform().localPosition.x = -width / 2 + width * fill;
    }
}

void CommonUiBuyInPopup::OnClickedMinBtn()
{
    _setAmount("min", -1);
}

void CommonUiBuyInPopup::OnClickedMaxBtn()
{
    _setAmount("max", -1);
}

void CommonUiBuyInPopup::_setAmount(std::string_view type, int64_t value)
{
    // An explicit value is used as it is and the type is then ignored. With -1 the type picks a
    // limit, and any other type just refreshes the sheet from buyInValue.
    int64_t amount = value;
    if (value == -1) {
        if (type == "min") {
            amount = minBalance;
        } else if (type == "max") {
            amount = maxBalance;
        } else {
            _updateBalance(-1);
            return;
        }
    }
    // Set before the call because _updateBalance does not write buyInValue when the slider already
    // stands on the amount, yet still redraws from it.
    buyInValue = amount;
    _updateBalance(amount);
}

void CommonUiBuyInPopup::_updateBalance(int64_t amount)
{
    if (amount == -1) {
        amount = buyInValue;
    }
    // The slider keeps its value inside its range and reports a change of it only.
    const int64_t kept = clampToSlider(amount);
    if (kept != m_sliderAmount) {
        moveSlider(kept);
    } else {
        refreshSliderLook();
    }
    // Written last, so the field shows the amount as passed in, replacing the clamped text that
    // moveSlider may have written.
    ApplyBuyInAmountInputText(amount);
}

int64_t CommonUiBuyInPopup::_validateValue(int64_t amount) const
{
    // -1 stands for the current amount and is returned without clamping; any other amount is
    // brought between minBalance and maxBalance.
    if (amount == -1) {
        return buyInValue;
    }
    return std::clamp(amount, std::min(minBalance, maxBalance), maxBalance);
}

void CommonUiBuyInPopup::ApplyBuyInAmountInputText(int64_t amountCents)
{
    if (engine::InputField* field = buyInAmountValueInput()) {
        field->setTextWithoutNotify(BuyInAmounts::amountText(amountCents, false));
    }
}

// ---- Entry fields ----

void CommonUiBuyInPopup::OnValueChanged(engine::InputField* input)
{
    const bool isAmount = input == buyInAmountValueInput() && isShown(sheetPart(sheet::kBuyInAmountPanel));
    const bool isReduce = input == reduceStackOneTimeAmount() && isShown(sheetPart(sheet::kReduceAOFLPanel));
    // An empty field is left alone so that the player can clear it and type a new amount.
    if ((!isAmount && !isReduce) || input->text().empty()) {
        return;
    }
    const std::optional<TypedAmount> typed = typedIn(input);
    if (!typed) {
        return;
    }
    // Only the upper limit is enforced while typing, since the first digits of a valid amount may
    // be below the minimum. A stack reduction must stay a cent under the current stack: with 5000
    // cents, 4999 is the highest.
    const int64_t highest = isAmount ? maxBalance : currentBalance - 1;
    if (typed->compareHundredths(highest) > 0) {
        // Replacing the text without a notification keeps this handler from being called again by
        // its own correction.
        input->setTextWithoutNotify(BuyInAmounts::amountText(highest, false));
        MoveTextEnd(input);
        input->deselect();
        return;
    }
    LimitDecimalPoint(input, 2);
}

void CommonUiBuyInPopup::OnEndEdit(engine::InputField* input)
{
    if (input == buyInAmountValueInput() && isShown(sheetPart(sheet::kBuyInAmountPanel))) {
        if (const std::optional<TypedAmount> typed = typedIn(input)) {
            // The minimum takes effect here, once typing is over: with limits of 2000 and 10000, a
            // typed 12.50 is 1250 cents and becomes 2000. Text that cannot be read changes
            // nothing.
            _updateBalance(_validateValue(typed->hundredthsHalfEven()));
        }
        return;
    }
    if (input == reduceStackOneTimeAmount() && isShown(sheetPart(sheet::kReduceAOFLPanel))) {
        const std::optional<TypedAmount> typed = typedIn(input);
        if (typed && typed->compareHundredths(currentBalance - 1) > 0) {
            input->setTextWithoutNotify(InvariantNumber::groupDigits(typed->plainText()));
        }
    }
}

void CommonUiBuyInPopup::OnDeselect(engine::InputField* input)
{
    if (input == buyInAmountValueInput()) {
        // Losing focus applies the amount in the same way as ending the edit. Running both is
        // harmless, because the second pass finds an amount already in range.
        OnEndEdit(input);
        return;
    }
    if (input == reduceStackOneTimeAmount() && isShown(sheetPart(sheet::kReduceAOFLPanel))) {
        if (const std::optional<TypedAmount> typed = typedIn(input)) {
            validateInputValueForReduceStack_(typed->hundredthsHalfEven());
        }
    }
}

void CommonUiBuyInPopup::LimitDecimalPoint(engine::InputField* input, int32_t limit)
{
    const std::string& text = input->text();
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return;
    }
    const auto length = static_cast<int64_t>(text.size());
    const auto caret = static_cast<int64_t>(input->caretPosition());
    // With the caret at the end: more digits after the point than the limit.
    if (caret + static_cast<int64_t>(point) - length >= length - limit - 1) {
        return;
    }
    const std::optional<TypedAmount> typed = typedIn(input);
    if (!typed) {
        return;
    }
    input->setTextWithoutNotify(typed->truncatedText(limit));
    MoveTextEnd(input);
    input->deselect();
}

void CommonUiBuyInPopup::MoveTextEnd(engine::InputField* input)
{
    const std::string key = "MoveTextEnd/" + input->node()->name();
    // The caret moves slightly later, when the field may already be gone, hence the weak
    // reference. The text length is read at that moment, so it fits whatever the field then holds.
    invoke(key, 0.001, [field = input->weakRef(input)] {
        if (engine::InputField* target = field.get()) {
            target->setCaretPosition(static_cast<int>(target->text().size()));
        }
    });
}

bool CommonUiBuyInPopup::checkAmount(int64_t amount)
{
    const char* refusal = nullptr;
    // Both limits are themselves accepted. The test uses displayMin and displayMax, while the
    // correction below moves the slider to minBalance or maxBalance.
    if (amount < displayMin) {
        refusal = "GC-buyin-error-higher-than-minimum";
    } else if (amount > displayMax) {
        refusal = "GC-buyin-error-lower-than-maximum";
    }
    if (refusal == nullptr) {
        return true;
    }
    CommonUiPopup* box = CommonUi::sibling<CommonUiPopup>(this);
    if (box == nullptr) {
        box = CommonUi::frontPopup(engine());
    }
    if (box != nullptr) {
        // The sheet stays open for another amount: the box only closes.
        box->openPopUpWithOneButton(LanguageText::commonMessage(refusal), inc_mode::ONE_CLOSE, [] {}, "");
    }
    // The amount is corrected and refused even if no box was found to show the message. The caller
    // gets false and must not go on with the amount it passed.
    _setAmount(amount < displayMin ? "min" : "max", -1);
    return false;
}

int64_t CommonUiBuyInPopup::checkReduceStackValue_(std::string_view value) const
{
    const std::optional<TypedAmount> typed = TypedAmount::read(value);
    // Text that cannot be read counts as displayMax, the same amount that
    // validateInputValueForReduceStack_ puts in the field for a value that is too low.
    return typed ? BuyInAmounts::reduceStackValue(*typed, currentBalance, displayMax) : displayMax;
}

void CommonUiBuyInPopup::validateInputValueForReduceStack_(int64_t value)
{
    engine::InputField* input = reduceStackOneTimeAmount();
    // displayMax is the lowest stack the field may ask for: values at or above it keep the
    // player's text, and lower ones are replaced by it.
    if (input == nullptr || value >= displayMax) {
        return;
    }
    input->setTextWithoutNotify(BuyInAmounts::wholeUnitsText(displayMax));
    MoveTextEnd(input);
}
