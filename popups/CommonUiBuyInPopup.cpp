// The buy-in and top-up sheet: opening, the forms' layouts and texts, the slide, the time-out,
// closing and the result.
#include "popups/CommonUiBuyInPopup.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/BrowserOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "popups/BuyInSheetLayout.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "popups/PopupNodes.h"
#include "popups/SheetSlide.h"
#include "session/GamesApiBuy.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <limits>
#include <vector>

// Runs the sheet in which a player buys into a table, tops up a stack or joins a fleetor game.
// Opening stores the request in `_data`, derives one of five forms from the popup type, the
// player's seat and the all-in-or-fold mode, then sizes, shows, stacks and labels the parts for
// it. `isOpened` is the wanted state and `isMoving` says that the sheet is still on its way;
// update slides it there and also runs the time limit. Closing clears the fields, so a confirmed
// result is built first, then the sheet is closed, and the callback gets the result after a delay.
CommonUiBuyInPopup* CommonUiBuyInPopup::buyInPopup = nullptr;

namespace {

namespace sheet = buyin_sheet;
using Form = CommonUiBuyInPopup::Form;

// The heights of a form's parts: the sheet, its body and footer, and the body's panels (0 keeps
// the panel's earlier height).
struct FormSizes {
    float sheet;
    float body;
    float footer;
    float info;
    float slider;
    float amount;
};

// In every form the sheet is 150 higher than its body and footer together, for example 760 - 430 -
// 180 or 960 - 650 - 160. The panels must also fit the body: 200 + 120 + 110 fills the 430 of a
// cash buy-in, while the all-in-or-fold top-up uses 430 of 650 and leaves 220 for its reduce
// panel.
FormSizes sizesOf(Form form)
{
    switch (form) {
    case Form::Fleetor:
        return {760, 430, 180, 0, 130, 150};
    case Form::AofCashBuyIn:
        return {760, 430, 180, 300, 0, 130};
    case Form::AofTopUp:
        return {960, 650, 160, 300, 0, 130};
    case Form::CashBuyIn:
    case Form::TopUp:
        break;
    }
    return {760, 430, 180, 200, 120, 110};
}

// These two forms have no slider and a locked amount field.
bool isAllinOrFoldForm(Form form)
{
    return form == Form::AofCashBuyIn || form == Form::AofTopUp;
}

// A label keeps its text when the language tables have none for it.
void setFoundLabel(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

// An absent text stays absent, so the result can go straight to setFoundLabel, which then leaves
// the label as it is.
std::optional<std::string> upper(std::optional<std::string> text)
{
    if (text) {
        *text = Format::ToUpperAscii(*text);
    }
    return text;
}

// A text of blanks only becomes an empty string, which still counts as found and so empties the
// label. For "  Buy in " the first kept index is 2 and the last 7, so six characters from index 2
// remain.
std::optional<std::string> trimmed(std::optional<std::string> text)
{
    if (text) {
        const std::size_t first = text->find_first_not_of(" \t\r\n");
        const std::size_t last = text->find_last_not_of(" \t\r\n");
        *text = first == std::string::npos ? std::string() : text->substr(first, last - first + 1);
    }
    return text;
}

} // namespace

// ---- Parts ----

engine::Node* CommonUiBuyInPopup::buyInPopupPanel() const
{
    return partNode(commonui_layout::kBuyInPopupPanel);
}

// `name` is relative to the sheet, and sheet::path turns it into the path from the root. Callers
// treat the result as possibly null.
engine::Node* CommonUiBuyInPopup::sheetPart(std::string_view name) const
{
    return partNode(sheet::path(name));
}

engine::Text* CommonUiBuyInPopup::label(std::string_view name) const
{
    return part<engine::Text>(sheet::path(name));
}

engine::Button* CommonUiBuyInPopup::buyInBtn() const
{
    return part<engine::Button>(sheet::path(sheet::kBuyInBtn));
}

engine::Slider* CommonUiBuyInPopup::betSlider() const
{
    return part<engine::Slider>(sheet::path(sheet::kBetSlider));
}

engine::InputField* CommonUiBuyInPopup::buyInAmountValueInput() const
{
    return part<engine::InputField>(sheet::path(sheet::kBuyInAmountInput));
}

engine::InputField* CommonUiBuyInPopup::reduceStackOneTimeAmount() const
{
    return part<engine::InputField>(sheet::path(sheet::kReduceStackInput));
}

engine::Toggle* CommonUiBuyInPopup::alwaysReduceChipCheckBtn() const
{
    return part<engine::Toggle>(sheet::path(sheet::kAlwaysReduceToggle));
}

// Follows the panel and not `isOpened`, so a sheet that is sliding shut still counts as visible
// until it has arrived.
bool CommonUiBuyInPopup::getHidden() const
{
    return !isShown(buyInPopupPanel());
}

// ---- Life cycle ----

void CommonUiBuyInPopup::buildPanel(engine::Node* root)
{
    sheet::build(root);
}

// Wires the controls once for the life of the component; later openings only change data, sizes
// and texts. The panel must already be built, because a slider or field that is not found here is
// skipped and never connected afterwards.
void CommonUiBuyInPopup::awake()
{
    keepInstanceIn(buyInPopup);
    using popup_nodes::onClick;
    using Sheet = CommonUiBuyInPopup;
    engine::Node* root = node();
    onClick(root, sheet::path(sheet::kBuyInBtn), this, [](Sheet& target) { target.OnClickedBuyInBtn(); });
    onClick(root, sheet::path(sheet::kCloseBtn), this, [](Sheet& target) { target.OnClickedCloseBtn(); });
    onClick(root, sheet::path(sheet::kInfoBtn), this, [](Sheet& target) { target.OnClickInfoIconBtn(); });
    onClick(root, sheet::path(sheet::kMinusTableCntBtn), this, [](Sheet& target) { target.OnClickedTableNumberBtn("minus"); });
    onClick(root, sheet::path(sheet::kPlusTableCntBtn), this, [](Sheet& target) { target.OnClickedTableNumberBtn("plus"); });
    onClick(root, sheet::path(sheet::kMinBtn), this, [](Sheet& target) { target.OnClickedMinBtn(); });
    onClick(root, sheet::path(sheet::kMaxBtn), this, [](Sheet& target) { target.OnClickedMaxBtn(); });
    if (engine::Slider* slider = betSlider()) {
        slider->setWholeNumbers(true);
        // The handler holds a weak reference, so a slider event that arrives after the sheet
        // component is gone does nothing.
        slider->onValueChanged.connect([weak = weakRef(this)](float value) {
            if (Sheet* target = weak.get()) {
                target->OnValueChanged(value);
            }
        });
    }
    // Each field's events, the entry fields' wiring first, then the skin.
    for (engine::InputField* field : {reduceStackOneTimeAmount(), buyInAmountValueInput()}) {
        if (field == nullptr) {
            continue;
        }
        // Both fields share the same three handlers, and the field passed along tells a handler
        // which one changed. The sheet and the field are both held weakly, and the handler runs
        // only while both exist.
        const auto bind = [this, field](engine::Signal<const std::string&>& signal, void (Sheet::*handler)(engine::InputField*)) {
            signal.connect([weak = weakRef(this), input = field->weakRef(field), handler](const std::string&) {
                Sheet* target = weak.get();
                engine::InputField* changed = input.get();
                if (target != nullptr && changed != nullptr) {
                    (target->*handler)(changed);
                }
            });
        };
        bind(field->onValueChanged, &Sheet::OnValueChanged);
        bind(field->onEndEdit, &Sheet::OnEndEdit);
        bind(field->onDeselect, &Sheet::OnDeselect);
    }
    // Takes the sheet's place as built for the closed one, so that both end positions are set
    // before the first opening computes them anew for its form.
    UpdatePopupPosition();
    UpdateSkinColor();
    // The slide, the time limit and the restoring of the dim all run in update, so without frames
    // the sheet would never leave its shut place.
    setWantsUpdate(true);
}

// Applies the skin once. While the colour configuration is not there yet it returns without
// setting `isUpdated`, and since awake and both opening methods call it, the next opening tries
// again. A key missing from the section falls back to the colour given beside it.
void CommonUiBuyInPopup::UpdateSkinColor()
{
    if (isUpdated || Global::global == nullptr || Global::global->colorConfig.isEmpty()) {
        return;
    }
    const engine::Json section = Global::global->colorConfig["commonUiBuyInPopUp"];
    const auto color = [&section](std::string_view key, std::string_view fallback) {
        return skinColor(section, key, fallback);
    };
    if (auto* image = part<engine::Image>(sheet::path(sheet::kBg))) {
        image->setColor(color("bg", "#102544"));
    }
    if (auto* image = part<engine::Image>(sheet::path(sheet::kBuyInBtn))) {
        image->setColor(color("buyInBtn", "#ff0000"));
    }
    if (engine::Text* text = label(sheet::kBuyInBtnText)) {
        text->setColor(color("buyInBtnTxt", "#ffffff"));
    }
    if (auto* image = part<engine::Image>(sheet::path(sheet::kSlideColor))) {
        image->setColor(color("slideColor", "#ff0000"));
    }
    isUpdated = true;
}

// ---- The open data ----

bool CommonUiBuyInPopup::hasChannel() const
{
    return PacketFields::isGiven(_data["channel"]);
}

// Null has several causes: no channel in the data, no table scene, no view at that channel, or a
// view without a model. A channel that cannot be read as a number is looked up as -1.
gameModel* CommonUiBuyInPopup::tableOfData() const
{
    if (!hasChannel() || Tessary::tessary == nullptr) {
        return nullptr;
    }
    GameView* view = Tessary::tessary->viewAt(PacketFields::intOr(_data["channel"], -1));
    return view != nullptr ? view->model() : nullptr;
}

// Without a channel the answer is false, which leads to a top-up form. With a channel but no model
// the answer is true: a table that cannot be found counts as one where the player has no seat.
bool CommonUiBuyInPopup::isUnseatedTable() const
{
    if (!hasChannel()) {
        return false;
    }
    const gameModel* model = tableOfData();
    return model == nullptr || !isSeated(model->sitState);
}

// The fleetor type wins over everything else. Otherwise the seat chooses between buy-in and
// top-up, and the mode picks the variant: an unseated player at an all-in-or-fold table gets
// AofCashBuyIn, a seated one AofTopUp. It reads `_data`, `buyInPopupType` and `isAllinOrFoldMode`,
// so these have to be set before it is called.
CommonUiBuyInPopup::Form CommonUiBuyInPopup::form() const
{
    if (buyInPopupType == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR) {
        return Form::Fleetor;
    }
    if (isUnseatedTable()) {
        return isAllinOrFoldMode ? Form::AofCashBuyIn : Form::CashBuyIn;
    }
    return isAllinOrFoldMode ? Form::AofTopUp : Form::TopUp;
}

// Only the buy-in path reads the play type, where "SitGo" and "Scheduled" switch off real-money
// display even if the mode says "real". Missing amounts become 0.
void CommonUiBuyInPopup::readCommonData(bool readsPlayType)
{
    const engine::Json& data = _data;
    isReal = PacketFields::textOf(data["mode"]) == "real";
    if (readsPlayType) {
        const std::string playType = PacketFields::textOf(data["playType"]);
        if (playType == "SitGo" || playType == "Scheduled") {
            isReal = false;
        }
    }
    displayMin = PacketFields::longOr(data["displayMin"], 0);
    // The maximum is cut to the largest 32-bit value: 3000000000 becomes 2147483647, while smaller
    // values pass unchanged.
    displayMax = std::min<int64_t>(PacketFields::longOr(data["displayMax"], 0), std::numeric_limits<int32_t>::max());
    defaultAmount = PacketFields::longOr(data["defaultBuyin"], 0);
    userAmount = PacketFields::longOr(data["userAmount"], 0);
}

// ---- Opening ----

void CommonUiBuyInPopup::OpenBuyInPopup(const engine::Json& data, CallbackOpenBuyInPopup callback)
{
    UpdateSkinColor();
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
    // The data and the mode must be stored before BuyInPanelUpdate, because form() reads the
    // channel and the mode to choose the layout. Stored later, the sheet would be laid out for the
    // previous request.
    _data = data;
    if (callback) {
        buyInPopupCallback = std::move(callback);
    }
    if (data.has("isAllinOrFold")) {
        isAllinOrFoldMode = PacketFields::boolOr(data["isAllinOrFold"], false);
    }
    BuyInPanelUpdate(BUYIN_POPUP_TYPE::BUYIN_NORMAL);
    setShown(buyInPopupPanel(), true);
    if (isUnseatedTable()) {
        const gameModel* model = tableOfData();
        // A time in the data takes precedence over the table model's own timeout. A value of 0
        // from either source means that the sheet stays open without limit.
        openTime = PacketFields::isGiven(data["time"]) ? static_cast<float>(PacketFields::intOr(data["time"], 0))
                                                       : static_cast<float>(model != nullptr ? model->timeout : 0);
        SetBuyChips();
    } else {
        SetOneTimeTopUp();
    }
    // These two flags together start the upward slide; update does the moving from the next frame
    // on.
    isMoving = true;
    isOpened = true;
}

// Here the layout may come before the data, since the fleetor type alone decides the form.
// SetBuyChips does read `_data`, so the assignment has to stay ahead of it. This path sets no time
// limit of its own.
void CommonUiBuyInPopup::OpenBuyInPopupForFleetor(const engine::Json& data, CallbackOpenBuyInPopupForFleetor callback)
{
    UpdateSkinColor();
    setShown(buyInPopupPanel(), true);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
    BuyInPanelUpdate(BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR);
    _data = data;
    SetBuyChips();
    buyInPopupForFleetorCallback = std::move(callback);
    isMoving = true;
    isOpened = true;
}

// The type is stored first because form() depends on it. Sizes come before visibility, as stacking
// the body reads the heights of the panels, and the texts come last.
void CommonUiBuyInPopup::BuyInPanelUpdate(BUYIN_POPUP_TYPE type)
{
    buyInPopupType = type;
    SetSizeOfObject(type);
    SetActiveObject(type);
    SetTextOfObject(type);
}

void CommonUiBuyInPopup::SetBuyChips()
{
    const bool isFleetor = buyInPopupType == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR;
    readCommonData(true);
    currentBalance = PacketFields::intOr(_data["currentBalance"], 0);
    currencyType = PacketFields::textOf(_data["currencyType"]);
    const std::string tableName = PacketFields::textOf(_data["tableName"]);
    if (isFleetor) {
        setLabel(label(sheet::kGameInfoTitle), tableName);
        runningCnt = PacketFields::intOr(_data["runningCnt"], 0);
        // Each fleetor opening starts again at one table. The count is kept as text, the form in
        // which it is shown and sent.
        numberOftables = "1";
    } else {
        setLabel(label(sheet::kTableValue), tableName);
        showStakes(PacketFields::textOf(_data["stakesText"]));
        // A negative amount leaves the balance label as it stands. A missing one was read as 0 and
        // is therefore shown as a zero balance.
        if (userAmount >= 0) {
            setLabel(label(sheet::kBalanceValue), Format::ToDollarFormat(userAmount, 1, isReal));
        }
        bblindAmount = PacketFields::longOr(_data["bblindAmount"], 0);
        if (isAllinOrFoldMode) {
            setLabel(label(sheet::kYourMoneyValue), "N/A");
        }
    }
    UpdateBuyInfo();
}

// An empty text hides both the caption and the value, and a later opening with stakes shows them
// again.
void CommonUiBuyInPopup::showStakes(const std::string& stakes)
{
    setLabel(label(sheet::kStakesValue), stakes);
    // No caption stands without its stakes.
    for (std::string_view part : {sheet::kStakesLabel, sheet::kStakesValue}) {
        if (engine::Text* line = label(part)) {
            line->node()->setActive(!stakes.empty());
        }
    }
}

void CommonUiBuyInPopup::SetOneTimeTopUp()
{
    // The play type is left out here, so the mode alone decides whether amounts are shown as real
    // money.
    readCommonData(false);
    setLabel(label(sheet::kTableValue), PacketFields::textOf(_data["tableName"]));
    showStakes(PacketFields::textOf(_data["stakesText"]));
    isAlwaysReduceChip = PacketFields::boolOr(_data["isAlwaysReduceChip"], false);
    isOneTimeTopUp = PacketFields::boolOr(_data["isOneTimeTopUp"], false);
    if (PacketFields::isGiven(_data["currentBalance"])) {
        currentBalance = PacketFields::intOr(_data["currentBalance"], 0);
    }
    if (currentBalance > 0) {
        setLabel(label(sheet::kYourMoneyValue), BuyInAmounts::amountText(currentBalance, isReal));
    }
    if (userAmount >= 0) {
        setLabel(label(sheet::kBalanceValue), Format::ToDollarFormat(userAmount, 1, isReal));
    }
    bblindAmount = PacketFields::longOr(_data["bblindAmount"], 0);
    if (isAllinOrFoldMode) {
        if (engine::Toggle* box = alwaysReduceChipCheckBtn()) {
            box->setIsOn(isAlwaysReduceChip);
        }
        // Only a stack above the table maximum can be reduced.
        if (engine::InputField* field = reduceStackOneTimeAmount()) {
            // With a maximum of 4000, a stack of 5000 opens the field, while a stack of exactly
            // 4000 keeps it locked.
            field->setInteractable(displayMax < currentBalance);
        }
    }
    UpdateBuyInfo();
}

// ---- Layout ----

void CommonUiBuyInPopup::SetSizeOfObject(BUYIN_POPUP_TYPE type)
{
    const Form shown = type == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR ? Form::Fleetor : form();
    const FormSizes sizes = sizesOf(shown);
    // Every part gets the full sheet width. A height of 0 is skipped, so a panel unused by this
    // form keeps its last size; that does no harm to the stacking, which passes over hidden
    // panels.
    const auto resize = [this](std::string_view name, float height) {
        if (engine::Node* panel = sheetPart(name); panel != nullptr && height > 0) {
            panel->transform().size = {kSheetWidth, height};
        }
    };
    resize(sheet::kSheet, sizes.sheet);
    resize(sheet::kBg, sizes.sheet);
    resize(sheet::kBody, sizes.body);
    resize(sheet::kFooter, sizes.footer);
    resize(sheet::kBuyInInfoPanel, sizes.info);
    resize(sheet::kSliderPanel, sizes.slider);
    resize(sheet::kBuyInAmountPanel, sizes.amount);
    sheet::arrange(node(), sizes.sheet, sizes.body, sizes.footer);
    // The sheet hangs from the screen's bottom edge, wherever the screen's shape puts it, and
    // every opening starts it from its shut place just below that edge.
    if (engine::Node* anchor = partNode(sheet::anchorPath())) {
        anchor->transform().localPosition.y = -screenHeight() / 2;
    }
    if (engine::Node* panel = sheetPart(sheet::kSheet)) {
        // Positions are those of the centre. A sheet 760 high is put at -380, so its top edge lies
        // exactly on the anchor at the screen's bottom edge and nothing of it shows.
        panel->transform().localPosition = {0, -sizes.sheet / 2};
    }
    // Must follow the placing above, because the place where the sheet stands now is taken as its
    // closed position.
    UpdatePopupPosition();
}

// The open position mirrors the closed one: -380 becomes 380, which puts the lower edge of a 760
// high sheet on the anchor. Call it only while the sheet is in its shut place, or the two ends
// would be swapped.
void CommonUiBuyInPopup::UpdatePopupPosition()
{
    if (const engine::Node* panel = sheetPart(sheet::kSheet)) {
        closedPosition = panel->transform().localPosition;
        openedPosition = {closedPosition.x, -closedPosition.y};
    }
}

void CommonUiBuyInPopup::SetActiveObject(BUYIN_POPUP_TYPE type)
{
    Form shown = type == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR ? Form::Fleetor : form();
    // A top-up without a table takes the all-in-or-fold top-up's panels.
    if (type == BUYIN_POPUP_TYPE::BUYIN_NORMAL && !hasChannel()) {
        shown = Form::AofTopUp;
    }
    const bool isFleetor = shown == Form::Fleetor;
    const bool isAof = isAllinOrFoldForm(shown);
    setShown(sheetPart(sheet::kInfoBox), isAof);
    setShown(sheetPart(sheet::kBalanceBox), !isFleetor);
    setShown(sheetPart(sheet::kGameInfoTitle), isFleetor);
    setShown(sheetPart(sheet::kBuyInInfoPanel), !isFleetor);
    setShown(sheetPart(sheet::kSliderPanel), !isAof);
    setShown(sheetPart(sheet::kBuyInAmountPanel), true);
    setShown(sheetPart(sheet::kNumberOfTablePanel), isFleetor);
    setShown(sheetPart(sheet::kYourMoneyLabel), isAof);
    setShown(sheetPart(sheet::kYourMoneyValue), isAof);
    setShown(sheetPart(sheet::kReduceAOFLPanel), shown == Form::AofTopUp);
    if (engine::InputField* field = buyInAmountValueInput()) {
        // In the all-in-or-fold forms the amount cannot be typed; the buy button then sends
        // `maxBalance` and does not read this field.
        field->setInteractable(!isAof);
    }
    // Stacking comes after the panels have been switched on or off, since it leaves no room for
    // hidden ones.
    stackBody(shown);
}

// Sets the visible panels one under another from the body's top edge, without gaps. For a cash
// buy-in the body of 430 starts at 215: the info panel (200) gets its centre at 115, the slider
// (120) at -45 and the amount (110) at -160, which ends at -215, the body's lower edge.
void CommonUiBuyInPopup::stackBody(Form shown)
{
    std::vector<std::string_view> order;
    if (shown == Form::Fleetor) {
        order = {sheet::kBuyInAmountPanel, sheet::kSliderPanel, sheet::kNumberOfTablePanel};
    } else {
        order = {sheet::kBuyInInfoPanel, sheet::kSliderPanel, sheet::kBuyInAmountPanel, sheet::kReduceAOFLPanel};
    }
    const engine::Node* body = sheetPart(sheet::kBody);
    float top = body != nullptr ? body->transform().size.y / 2 : 0;
    for (std::string_view name : order) {
        engine::Node* panel = sheetPart(name);
        if (!isShown(panel)) {
            continue;
        }
        const float height = panel->transform().size.y;
        panel->transform().localPosition = {0, top - height / 2};
        top -= height;
    }
}

// Fills the captions from the language tables. An entry that is not found leaves the previous text
// in place, which after a change of form may be the caption of the earlier form.
void CommonUiBuyInPopup::SetTextOfObject(BUYIN_POPUP_TYPE type)
{
    const Form shown = type == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR ? Form::Fleetor : form();
    const engine::Json gameViewTable = Global::global != nullptr ? Global::global->langGameView : engine::Json();
    std::optional<std::string> buttonText;
    switch (shown) {
    case Form::CashBuyIn:
    case Form::AofCashBuyIn:
        buttonText = trimmed(LanguageText::findGameView("common", "buyin-title"));
        break;
    case Form::AofTopUp:
        buttonText = upper(LanguageText::findGameView("buy", "apply"));
        break;
    case Form::TopUp:
        buttonText = upper(LanguageText::find(gameViewTable["padbutton_new"], "rebuy_in", "text"));
        break;
    case Form::Fleetor:
        buttonText = LanguageText::findWebsiteView2("buyin-popup", "join-game");
        break;
    }
    setFoundLabel(label(sheet::kBuyInBtnText), buttonText);
    setFoundLabel(label(sheet::kBuyInAmountLabel),
        shown == Form::AofTopUp ? upper(LanguageText::findGameView("buychipsview", "tableBuyIn"))
                                : LanguageText::findGameView("buychipsview", "buyin-amount"));
    if (shown != Form::Fleetor) {
        setFoundLabel(label(sheet::kBalanceLabel), upper(LanguageText::findWebsiteView2("cashier", "Balance")));
    } else {
        setFoundLabel(label(sheet::kNumberOfTableLabel), upper(LanguageText::findWebsiteView2("buyin-popup", "number-of-tables")));
    }
    setFoundLabel(label(sheet::kStakesLabel), LanguageText::findWebsiteView2("global-common", "Stakes"));
    for (const auto& [name, key] : {std::pair{sheet::kSliderMinLabel, "Min"}, std::pair{sheet::kSliderMaxLabel, "Max"}}) {
        if (std::optional<std::string> text = upper(LanguageText::findWebsiteView2("global-common", key))) {
            // The colon is added only to a caption that was found, so a missing entry does not
            // leave a lone colon.
            setLabel(label(name), *text + ":");
        }
    }
    // The labels of the sheet's own rows.
    setFoundLabel(label(sheet::kYourMoneyLabel), LanguageText::findGameView("buychipsview", "your-money"));
    setFoundLabel(label(sheet::kAlwaysReduceLabel), LanguageText::findGameView("buychipsview", "always-reduce-stack"));
    setFoundLabel(label(sheet::kReduceOnceLabel), LanguageText::findGameView("buychipsview", "reduce-stack-once"));
    // Runs after the minimum and maximum captions have been set, so that the limits are aligned
    // for the current texts.
    sheet::alignLimits(node());
}

// ---- Per frame ----

void CommonUiBuyInPopup::update(double deltaTime)
{
    if (isMoving) {
        slide(deltaTime);
    }
    if (openTime > 0) {
        openTime -= static_cast<float>(deltaTime);
        // A count that lands on 0 exactly has run out as well.
        if (openTime <= 0) {
            openTime = std::min(openTime, -std::numeric_limits<float>::min());
        }
    }
    // The time-out waits until the opening slide has finished, even if the time ran out during it.
    // Closing sets `openTime` back to 0, the value for no limit, so the time-out closes the sheet
    // once and not on every frame.
    if (!isMoving && isOpened && openTime < 0) {
        CloseBuyInPopup(true, false);
        return;
    }
    // A box shown over the open sheet takes the dim with it when it closes: the sheet puts its
    // own back.
    if (isOpened && !getHidden()) {
        if (auto* loading = CommonUi::sibling<CommonUiLoading>(this); loading != nullptr && !loading->isDim()) {
            loading->showDim(true, kDimColor);
        }
    }
}

// Moves the sheet by speed times elapsed time toward the end that `isOpened` asks for. Closing
// during the opening slide therefore just turns the sheet round from where it is.
void CommonUiBuyInPopup::slide(double deltaTime)
{
    engine::Node* panel = sheetPart(sheet::kSheet);
    if (panel == nullptr) {
        isMoving = false;
        return;
    }
    const engine::Vec2 target = isOpened ? openedPosition : closedPosition;
    if (!SheetSlide::step(panel->transform().localPosition, target, kSlideSpeed * static_cast<float>(deltaTime))) {
        return;
    }
    isMoving = false;
    isCompletelyOpened = isOpened;
    // The panel is hidden only on arrival; hiding it when the closing starts would cut off the
    // slide.
    if (!isOpened) {
        setShown(buyInPopupPanel(), false);
    }
}

// ---- Closing ----

void CommonUiBuyInPopup::ClearBuyInPopup()
{
    if (engine::InputField* field = reduceStackOneTimeAmount()) {
        // Emptied without notice, so that clearing the field does not run OnValueChanged as if the
        // player had typed.
        field->setTextWithoutNotify("");
        if (field->isFocused()) {
            field->deselect();
        }
    }
    setLabel(label(sheet::kYourMoneyValue), "");
    // The amount field only loses its focus here; its text is left alone.
    if (engine::InputField* field = buyInAmountValueInput(); field != nullptr && field->isFocused()) {
        field->deselect();
    }
}

// Closes with a slide, or at once with `runImmediately`. The immediate way returns before the
// cancel message, so it sends none even when `sendCancelPacket` is true.
void CommonUiBuyInPopup::CloseBuyInPopup(bool sendCancelPacket, bool runImmediately)
{
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
    ClearBuyInPopup();
    openTime = 0;
    // Remembered before the flag is cleared, so a second close during the slide does not send the
    // cancel message again.
    const bool wasOpen = isOpened;
    if (runImmediately) {
        // Put away at once: nothing may still take the sheet for open, neither the table's
        // swipes and seats nor the dim of the root.
        if (engine::Node* panel = sheetPart(sheet::kSheet)) {
            panel->transform().localPosition = closedPosition;
        }
        isMoving = false;
        isOpened = false;
        isCompletelyOpened = false;
        setShown(buyInPopupPanel(), false);
        return;
    }
    isMoving = true;
    isOpened = false;
    // The table is told only when an open normal sheet is given up by a player without a seat; a
    // purchase amount of 0 stands for the cancelled buy-in. Top-ups and fleetor sheets close
    // without a message.
    if (wasOpen && sendCancelPacket && buyInPopupType == BUYIN_POPUP_TYPE::BUYIN_NORMAL && isUnseatedTable()
        && GamesApiBuy::gamesApiBuy != nullptr) {
        GamesApiBuy::gamesApiBuy->sendMessage_BuyChip(PacketFields::intOr(_data["channel"], -1), 0);
    }
}

void CommonUiBuyInPopup::OnClickedCloseBtn()
{
    CloseBuyInPopup(true, false);
}

void CommonUiBuyInPopup::stopTimersAndAnimations()
{
    // With 0 the time-out check no longer applies, so the sheet stays open until it is closed in
    // another way. A slide in progress goes on.
    openTime = 0;
}

// ---- Buttons ----

void CommonUiBuyInPopup::OnClickedBuyInBtn()
{
    // The fleetor result has its own shape, a table count and a cash payload, and goes to its own
    // callback. The sheet closes without a cancel message, because this is a confirmation.
    if (buyInPopupType == BUYIN_POPUP_TYPE::BUYIN_FOR_FLEETOR) {
        engine::Json currency = engine::Json::object();
        currency.set("type", "Cash");
        currency.set("value", requestBuyChip);
        engine::Json result = engine::Json::object();
        result.set("numberOfTables", numberOftables);
        result.set("currencyPayload", currency);
        CloseBuyInPopup(false, false);
        runCallback(buyInPopupForFleetorCallback, result);
        return;
    }
    engine::Json result = engine::Json::object();
    int64_t amount = 0;
    if (isAllinOrFoldMode) {
        // A balance limit below the table's maximum ends the tap here: nothing is sent and the
        // sheet stays open.
        if (maxBalance < displayMax) {
            return;
        }
        const engine::Toggle* box = alwaysReduceChipCheckBtn();
        const bool isContinuous = box != nullptr && box->isOn();
        result.set("continuous", isContinuous);
        const engine::InputField* field = reduceStackOneTimeAmount();
        // The one-time reduction is sent only if the continuous one is off and the field holds a
        // readable amount; otherwise the result has no "chipToCarry" at all.
        if (!isContinuous && field != nullptr && TypedAmount::read(field->text())) {
            result.set("chipToCarry", checkReduceStackValue_(field->text()));
        }
        amount = maxBalance;
    } else {
        const engine::InputField* field = buyInAmountValueInput();
        const std::optional<TypedAmount> typed = field != nullptr ? TypedAmount::read(field->text()) : std::nullopt;
        if (!typed) {
            return;
        }
        amount = typed->hundredthsHalfEven();
        // An unreadable or refused amount returns before the sheet is closed, so the player can
        // correct the entry.
        if (!checkAmount(amount)) {
            return;
        }
    }
    result.set("requestBuyChip", amount);
    // The result has to be complete by now, since closing empties the reduce field that it was
    // read from.
    CloseBuyInPopup(false, false);
    runCallback(buyInPopupCallback, result);
}

void CommonUiBuyInPopup::runCallback(const CallbackOpenBuyInPopup& callback, const engine::Json& result)
{
    if (!callback) {
        return;
    }
    // The result goes to the callback of this opening, even when the sheet is opened again
    // before it is delivered.
    invoke("BuyInPopupResult", kCallbackDelay, [callback, result] { callback(result); });
}

// Opens the rules page only in all-in-or-fold mode, and only if the configuration holds a
// non-empty address for it.
void CommonUiBuyInPopup::OnClickInfoIconBtn()
{
    if (!isAllinOrFoldMode || Global::global == nullptr) {
        return;
    }
    const engine::Json address = Global::global->websiteConfig["siteUrl"]["desktopWebsite"]["aof-rules"];
    if (address.isString() && !address.asString().empty()) {
        engine().services().browser().open(address.asString());
    }
}

// Keeps the count between 1 and MAX_NUMBER_OF_TABLES: "minus" at 1 and "plus" at the maximum
// change nothing. A count that cannot be parsed is taken as 1, so "plus" then gives 2. The label
// is written again in every case.
void CommonUiBuyInPopup::OnClickedTableNumberBtn(std::string_view btnType)
{
    const std::optional<int64_t> parsed = InvariantNumber::parseInteger(numberOftables);
    const int64_t count = parsed.value_or(1);
    if (btnType == "minus" && count - 1 > 0) {
        numberOftables = std::to_string(count - 1);
    } else if (btnType == "plus" && count + 1 <= MAX_NUMBER_OF_TABLES) {
        numberOftables = std::to_string(count + 1);
    }
    setLabel(label(sheet::kTableEntryValue), numberOftables);
}
