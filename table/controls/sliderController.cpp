// The bet slider of a table's action pad.
#include "table/controls/sliderController.h"

#include "core/EffectManager.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/TypedAmount.h"
#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "table/controls/PadAmounts.h"
#include "table/controls/PotButton.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Color kPanel = engine::Color::fromBytes(0x1E, 0x24, 0x2B);
constexpr engine::Color kTrack = engine::Color::fromBytes(0x3A, 0x45, 0x52);
constexpr engine::Color kHandle = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kValueText = engine::Color::kWhite;
constexpr float kPotButtonHeight = 0.3F;
constexpr float kPotButtonGap = 0.06F;

// Null when the node has no game view or the view has no model; callers have to handle both as one
// case.
gameModel* modelOf(const engine::Node* node)
{
    GameView* view = GameView::of(node);
    return view != nullptr ? view->model() : nullptr;
}

// Halves go to the even neighbour, as the default rounding mode does.
int64_t roundHalfEven(long double value)
{
    return static_cast<int64_t>(std::nearbyint(value));
}

} // namespace

// Builds the whole panel in code and returns its controller with the layer switched off, so the
// caller has to activate it. The names given to the children are the paths the other methods look
// up, so renaming one here breaks those lookups silently: they test for null and go on.
sliderController* sliderController::build(engine::Node* pad, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* layer = pad->createChild("Slider");
    layer->transform().size = size;
    layer->transform().localPosition = position;
    layer->addComponent<engine::Image>()->setColor(kPanel);

    // The value line at the top opens the key pad.
    engine::Node* keyPad = layer->createChild("KeyPad");
    keyPad->transform().size = {size.x - 0.1F, 0.34F};
    // The line is 0.34 high and centred 0.22 below the top edge, so it ends 0.39 down; the button
    // list starts at 0.5, which leaves a gap of 0.11.
    keyPad->transform().localPosition = {0, size.y / 2 - 0.22F};
    keyPad->addComponent<engine::Image>()->setColor(kTrack);
    keyPad->addComponent<engine::Button>();
    engine::Node* value = keyPad->createChild("Value");
    value->transform().size = keyPad->transform().size;
    auto* valueText = value->addComponent<engine::Text>();
    valueText->setFontSize(0.17F);
    valueText->setAutoSize(0.09F, 0.17F);
    valueText->setColor(kValueText);
    valueText->setAlignment(engine::TextAlignment::MiddleCenter);
    // The text covers the whole key pad button, so it must not catch the pointer meant for the
    // button under it.
    valueText->setRaycastTarget(false);

    const float listTop = size.y / 2 - 0.5F;
    engine::Node* buttons = layer->createChild("PotButtons");
    buttons->transform().size = {0.6F, size.y - 0.5F};
    // Positions are centres, hence the half height. For a panel 3 high, listTop is 1.0, the first
    // button sits at 0.85 and the next at 0.49, a step of height plus gap, 0.36.
    float y = listTop - kPotButtonHeight / 2;
    for (const auto& [key, label] : kPotButtons) {
        PotButton::build(buttons, key, {0.58F, kPotButtonHeight}, {-size.x / 2 + 0.35F, y});
        y -= kPotButtonHeight + kPotButtonGap;
    }

    // The track beside the buttons; its handle follows the value.
    const float trackHeight = size.y - 0.6F;
    engine::Node* trackNode = layer->createChild("Track");
    trackNode->transform().size = {0.3F, trackHeight};
    // The track is 0.6 shorter than the panel and centred 0.25 below its middle, which leaves 0.55
    // above it for the value line and 0.05 below.
    trackNode->transform().localPosition = {size.x / 2 - 0.25F, -0.25F};
    trackNode->addComponent<engine::Image>()->setColor(kTrack);
    auto* slider = trackNode->addComponent<engine::Slider>();
    slider->setDirection(engine::Slider::Direction::BottomToTop);
    engine::Node* handle = trackNode->createChild("Handle");
    handle->transform().size = {0.4F, 0.16F};
    auto* handleImage = handle->addComponent<engine::Image>();
    handleImage->setColor(kHandle);
    // Presses on the handle fall through to the track, whose Slider component handles the
    // dragging.
    handleImage->setRaycastTarget(false);
    slider->setHandle("Handle");

    engine::Node* bubble = layer->createChild("SliderBox");
    bubble->transform().size = {0.9F, 0.3F};
    // The box hangs outside the panel: 0.9 wide and centred 0.5 beyond the left edge, it keeps
    // 0.05 clear of it.
    bubble->transform().localPosition = {-size.x / 2 - 0.5F, 0};
    bubble->addComponent<engine::Image>()->setColor(kPanel);
    engine::Node* bubbleValue = bubble->createChild("Value");
    bubbleValue->transform().size = bubble->transform().size;
    auto* bubbleText = bubbleValue->addComponent<engine::Text>();
    bubbleText->setFontSize(0.15F);
    bubbleText->setAutoSize(0.08F, 0.15F);
    bubbleText->setColor(kValueText);
    bubbleText->setAlignment(engine::TextAlignment::MiddleCenter);
    bubbleText->setRaycastTarget(false);
    bubble->setActive(false);

    // Added after the children, because awake looks them up by name and connects just those it
    // finds.
    auto* controller = layer->addComponent<sliderController>();
    layer->setActive(false);
    return controller;
}

// Wires the controls to this object. Dragging runs from pointer down through value changes to
// pointer up, while the wheel goes to nudge and the value line opens the key pad.
void sliderController::awake()
{
    TableSlot::listen(*this, channel);
    if (engine::Slider* slider = track()) {
        slider->onValueChanged.connect([this](float y) {
            // UpdateScroll moves the handle from code; without this guard that move could come
            // back as if the player had made it and rewrite the value from a rounded position.
            if (!m_isSettingHandle) {
                OnScrollValueChanged(y);
            }
        });
        slider->onPointerDown.connect([this] { OnBeginDragEventTriggerForSlider(); });
        slider->onPointerUp.connect([this] { OnEndDdragEventTriggerForSlider(); });
        // The direction of the wheel counts and its size does not: a turn of 3 moves one step,
        // like a turn of 1.
        slider->onWheel.connect([this](float steps) { nudge(steps > 0 ? 1 : -1); });
    }
    if (auto* keyPadBtn = child<engine::Button>("KeyPad")) {
        keyPadBtn->onClick.connect([this] { OnKeyPadBtnClicked(); });
    }
    SetLocalizableString();
}

void sliderController::onEnable()
{
    setPotButtonsToRevertColor();
}

// A key pad opened from the slider is closed with it. The drag flag is cleared here as well, since
// a panel hidden in mid-drag may not get its pointer-up.
void sliderController::onDisable()
{
    if (GameView* view = GameView::of(node())) {
        view->closeAmountPad(GameView::AmountPad::Slider);
    }
    isSliderDrag = false;
}

int32_t sliderController::getId() const
{
    return TableSlot::of(*this, channel);
}

void sliderController::onChannel(int32_t slot)
{
    channel = slot;
}

padViewController* sliderController::padView() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->padView() : nullptr;
}

engine::Slider* sliderController::track() const
{
    return child<engine::Slider>("Track");
}

PotButton* sliderController::potButton(std::string_view type) const
{
    const engine::Node* found = node()->find("PotButtons/" + std::string(type), engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<PotButton>() : nullptr;
}

// Without a model the answer is false, so amounts are then left unrounded.
bool sliderController::isWholeChipTable() const
{
    const gameModel* model = modelOf(node());
    return model != nullptr && PadAmounts::isWholeChipTable(getId(), *model);
}

int64_t sliderController::toWholeChips(int64_t value) const
{
    return PadAmounts::roundToWholeChips(value);
}

// Takes an amount in cents and writes it in big blinds when the player has chosen that display,
// otherwise as money. This affects the text alone; _value stays in cents.
std::string sliderController::displayText(int64_t value) const
{
    const gameModel* model = modelOf(node());
    if (model != nullptr && model->isShowChipsBB && CtrUI::ctrUI != nullptr) {
        return CtrUI::ctrUI->getBigBlindAmount(getId(), value, false);
    }
    return Format::CentFixFormat(value, false);
}

// Sets the name under which UpdateValue reports amounts to the pad. Call it before SetRange, which
// reports at once and would otherwise use the previous name.
void sliderController::setSlider(const std::string& flag)
{
    btnType = flag;
    showBubble(false);
}

// The upper limit is the third argument; the second is just kept in _maxRangeValue. The value
// restarts at min, and the text, the pad and the handle are brought in line with it.
void sliderController::SetRange(int64_t min, int64_t maxRange, int64_t max)
{
    minValue = min;
    maxValue = max;
    _maxRangeValue = maxRange;
    _value = min;
    UpdateValue();
    UpdateScroll();
}

void sliderController::setPotInfo(const std::string& type, int64_t value)
{
    // A negative amount is replaced by the minimum in force at this moment, so SetRange has to run
    // first. With a minimum of 200, -1 is stored as 200; a later SetRange does not change it.
    const int64_t stored = value < 0 ? minValue : value;
    if (type == "pot") {
        valueOfPot = stored;
    } else if (type == "halfpot") {
        valueOfHalfPot = stored;
    } else if (type == "threeQuartersPot") {
        valueOfThreeQuartersPot = stored;
    } else if (type == "oneQuartersPot") {
        valueOfOneQuartersPot = stored;
    } else if (type == "min") {
        valueOfMin = stored;
    }
}

void sliderController::setPotButtonsToRevertColor()
{
    for (const auto& [key, label] : kPotButtons) {
        if (PotButton* button = potButton(key)) {
            button->SetRevertColor();
        }
    }
}

// Pushes _value to the value line, the bubble and the pad. Whatever changes _value calls this
// afterwards, so the three show the same amount.
void sliderController::UpdateValue()
{
    if (isWholeChipTable()) {
        // The rounded amount is written back, so the text and the pad get the same whole-chip
        // figure.
        _value = toWholeChips(_value);
    }
    const std::string text = displayText(_value);
    if (auto* line = child<engine::Text>("KeyPad/Value")) {
        line->setText(text);
    }
    if (auto* bubble = child<engine::Text>("SliderBox/Value")) {
        bubble->setText(text);
    }
    if (padViewController* pad = padView()) {
        pad->setPotAmount(_value, btnType);
    }
}

void sliderController::SetLocalizableString()
{
    if (Global::global == nullptr) {
        return;
    }
    // In kPotButtons the key names the button's node and the label names its entry in the language
    // table. Where the entry is missing or is not a string, the button keeps the label it has.
    for (const auto& [key, label] : kPotButtons) {
        const engine::Json text = Global::global->langGameView["padbutton_new"][label]["text"];
        if (PotButton* button = potButton(key); button != nullptr && text.isString()) {
            button->setLabel(Format::replaceNewLine(text.asString()));
        }
    }
}

bool sliderController::isActive() const
{
    return node()->activeInHierarchy();
}

// Turns a shortcut name into an amount and fits it to the range. "allin" is the upper limit
// itself, "cap" comes from the model, and an unknown name counts as 0 and so ends at the minimum.
void sliderController::SetPotAmount(const std::string& type)
{
    int64_t amount = 0;
    if (type == "min") {
        amount = valueOfMin;
    } else if (type == "oneQuartersPot") {
        amount = valueOfOneQuartersPot;
    } else if (type == "halfpot") {
        amount = valueOfHalfPot;
    } else if (type == "threeQuartersPot") {
        amount = valueOfThreeQuartersPot;
    } else if (type == "pot") {
        amount = valueOfPot;
    } else if (type == "allin") {
        amount = maxValue;
    } else if (type == "cap") {
        const gameModel* model = modelOf(node());
        amount = model != nullptr ? model->capAmount : 0;
    }
    // With a range of 200 to 1000, a pot of 1500 gives 1000 and an amount of 0 gives 200.
    _value = amount < minValue ? minValue : std::min(amount, maxValue);
    UpdateValue();
    UpdateScroll();
}

// Returns the other pot buttons to their default colour, so the clicked one stands out. Hidden and
// disabled buttons are left alone, and the amount is not touched; that is SetPotAmount's part.
void sliderController::PotBtnClicked(const std::string& type)
{
    for (const auto& [key, label] : kPotButtons) {
        PotButton* button = potButton(key);
        if (key != type && button != nullptr && button->node()->activeSelf() && button->getEnabled()) {
            button->SetDefaultColor();
        }
    }
}

// Fits a computed amount to the range and rounds it to a whole cent. Limits are returned as
// stored, without passing through the rounding.
int64_t sliderController::ValidateValue(double value) const
{
    if (value > static_cast<double>(maxValue)) {
        return maxValue;
    }
    if (value <= static_cast<double>(minValue)) {
        return minValue;
    }
    return roundHalfEven(value);
}

void sliderController::OnScrollValueChanged(double y)
{
    // Changes count between pointer down and pointer up alone; a position that arrives at any
    // other time is ignored.
    if (!isSliderDrag) {
        return;
    }
    long double v = 0;
    if (y > 1.5) {
        v = static_cast<long double>(maxValue);
    } else if (y < 0) {
        v = static_cast<long double>(minValue);
    } else {
        // The position travels as a float; its shortest decimal form is the one meant.
        const auto position = static_cast<long double>(static_cast<float>(y));
        // The position is a share of the range added to the minimum. From 200 to 1000, a position
        // of 0.25 gives 800 * 0.25 = 200, plus 200, so 400. The share is rounded to thousandths of
        // a cent first, which removes float noise before ValidateValue rounds to whole cents.
        v = static_cast<long double>(roundHalfEven(static_cast<long double>(maxValue - minValue) * position * 1000)) / 1000
            + static_cast<long double>(minValue);
    }
    _value = ValidateValue(static_cast<double>(v));
    UpdateValue();
    if (EffectManager::effectManager != nullptr) {
        EffectManager::effectManager->vibrateFor(VibrationEvent::SliderStep);
    }
}

// The reverse of OnScrollValueChanged: puts the handle where _value lies in the range. From 200 to
// 1000, a value of 400 gives 0.25.
void sliderController::UpdateScroll()
{
    engine::Slider* slider = track();
    // Equal limits would mean a division by zero, so the handle stays where it is.
    if (slider == nullptr || maxValue == minValue) {
        return;
    }
    // The value is clamped for the handle's sake, which keeps the position between 0 and 1; _value
    // itself is not changed.
    const double position = static_cast<double>(ValidateValue(static_cast<double>(_value)) - minValue)
        / static_cast<double>(maxValue - minValue);
    m_isSettingHandle = true;
    slider->setNormalizedValue(static_cast<float>(std::nearbyint(position * 1e9) / 1e9));
    m_isSettingHandle = false;
}

void sliderController::OnBeginDragEventTriggerForSlider()
{
    isSliderDrag = true;
    // Drops the hide still pending from a previous drag, which would otherwise take the bubble
    // away in the middle of this one.
    cancelInvoke("hideBubble");
    showBubble(true);
}

void sliderController::OnEndDdragEventTriggerForSlider()
{
    if (EffectManager::effectManager != nullptr) {
        EffectManager::effectManager->vibrateFor(VibrationEvent::SliderDragEnd);
    }
    // The bubble lingers for delayTimeForScrollBox after release, so the final amount can be read.
    // The call carries a name so that the next drag can cancel it.
    invoke("hideBubble", delayTimeForScrollBox, [this] { showBubble(false); });
    isSliderDrag = false;
}

void sliderController::showBubble(bool isShown)
{
    if (engine::Node* bubble = node()->find("SliderBox", engine::Lookup::IncludeInactive)) {
        bubble->setActive(isShown);
    }
}

bool sliderController::isBubbleShown() const
{
    const engine::Node* bubble = node()->find("SliderBox", engine::Lookup::IncludeInactive);
    return bubble != nullptr && bubble->activeSelf();
}

std::string sliderController::valueText() const
{
    const auto* line = child<engine::Text>("KeyPad/Value");
    return line != nullptr ? line->text() : std::string();
}

// Opens the key pad with the current amount as its text and the range, game and slot as options.
// Without a view or a model nothing opens.
void sliderController::OnKeyPadBtnClicked()
{
    const int32_t slot = getId();
    GameView* view = GameView::of(node());
    const gameModel* model = modelOf(node());
    if (view == nullptr || model == nullptr) {
        return;
    }
    engine::Json options = engine::Json::object();
    options.set("min", minValue);
    options.set("max", maxValue);
    options.set("category", model->category);
    options.set("mode", model->mode);
    options.set("channel", slot);
    const int64_t shown = isWholeChipTable() ? toWholeChips(_value) : _value;
    // The key pad may be confirmed after this slider is gone, so the callback holds a weak
    // reference and does nothing once the slider no longer exists.
    const engine::WeakRef<sliderController> self = weakRef(this);
    view->openAmountPad(GameView::AmountPad::Slider, displayText(shown), options, [self](const TypedAmount& number) {
        if (sliderController* slider = self.get()) {
            slider->onKeyPadConfirmed(number);
        }
    });
}

// Takes the typed number over as the new value. It is read as money cut to hundredths, unless the
// player sees big blinds; then the same digits are a count of blinds and are converted with the
// table's current big blind.
void sliderController::onKeyPadConfirmed(const TypedAmount& number)
{
    const gameModel* model = modelOf(node());
    int64_t amount = number.hundredthsTruncated();
    if (model != nullptr && model->isShowChipsBB && CtrUI::ctrUI != nullptr) {
        amount = PadAmounts::bigBlindsToCents(number, CtrUI::ctrUI->getCurrentBigBlind(getId()), isWholeChipTable());
    }
    _value = amount;
    if (padViewController* pad = padView()) {
        pad->setPotAmount(_value, btnType);
    }
    UpdateValue();
    UpdateScroll();
}

// Moves the value by whole steps without a drag, so it sets _value directly and then updates the
// handle.
void sliderController::nudge(int32_t steps)
{
    // An empty or reversed range has no room to move in, and std::clamp needs a lower limit that
    // is not above the upper one.
    if (maxValue <= minValue) {
        return;
    }
    const int64_t bigBlind = CtrUI::ctrUI != nullptr ? CtrUI::ctrUI->getCurrentBigBlind(getId()) : 0;
    // One big blind is a step; without one it is a twentieth of the range, at least 1 so that a
    // narrow range still moves. From 200 to 1000 that is 40, while a range of 10 would divide to 0
    // and uses 1.
    const int64_t step = bigBlind > 0 ? bigBlind : std::max<int64_t>(1, (maxValue - minValue) / 20);
    // The last step is cut at the limit: with a maximum of 1000 and a step of 50, 980 goes to 1000
    // and not to 1030.
    _value = std::clamp(_value + steps * step, minValue, maxValue);
    UpdateValue();
    UpdateScroll();
}
