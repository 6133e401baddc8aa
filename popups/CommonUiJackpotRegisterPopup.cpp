// The lobby's sheet for registering to jackpot sit-and-go games.
#include "popups/CommonUiJackpotRegisterPopup.h"

#include "core/ClampedMath.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/PopupNodes.h"
#include "popups/PopupTapArea.h"
#include "popups/RegistrationAmounts.h"
#include "popups/SheetSlide.h"
#include "core/PacketFields.h"
#include "tournaments/lists/JackpotsController.h"

#include <algorithm>
#include <string>
#include <vector>

// Shows the price of entering jackpot games and lets the player change the number of entries
// before registering. The opener passes a payload that is copied into the fields, from which the
// labels are written; a changed number goes to the jackpot list, whose later reply refreshes the
// payment fields and the price. The sheet does not register anybody: the Register button closes it
// and calls the stored callback. Two flags drive the slide, isMoving for whether there is work in
// a frame and isOpened for the direction, and update() hides the layer once the closing slide has
// arrived.
CommonUiJackpotRegisterPopup* CommonUiJackpotRegisterPopup::jackpotRegisterPopup = nullptr;

namespace {

// The sheet hangs from the bottom edge of the screen: closed it lies just below the edge, open
// it stands on it.
constexpr std::string_view kLayer = "JackpotRegisterPopup";
// The anchor has no height and marks the screen's bottom edge. The body moves in the anchor's
// coordinates, so another screen height changes only the anchor and not the two slide positions.
constexpr std::string_view kAnchor = "JackpotRegisterPopup/Anchor";
constexpr std::string_view kBody = "JackpotRegisterPopup/Anchor/RegisterPopupBg";
// Parts of the sheet, under its body.
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kBalanceLabel = "BalanceLabel";
constexpr std::string_view kRealMoneyLabel = "RealMoneyLabel";
constexpr std::string_view kRealMoneyValue = "RealMoneyValue";
constexpr std::string_view kBucksLabel = "TournamentBucksLabel";
constexpr std::string_view kBucksValue = "TournamentBucksValue";
constexpr std::string_view kTicketsLabel = "TournamentTicketsLabel";
constexpr std::string_view kTicketsValue = "TournamentTicketsValue";
constexpr std::string_view kMyJackpotsLabel = "MyJackpotsLabel";
constexpr std::string_view kRegisteredLabel = "RegisteredLabel";
constexpr std::string_view kPlayingLabel = "PlayingLabel";
constexpr std::string_view kNumberOfTableLabel = "NumberOfTableLabel";
constexpr std::string_view kMinusBtn = "MinusButton";
constexpr std::string_view kTableEntryValue = "TableEntryValue";
constexpr std::string_view kPlusBtn = "PlusButton";
// The price has two layouts on the same row: this one centred label, or the next two side by side.
// updateTransform shows one layout and hides the other.
constexpr std::string_view kAmountValue = "AmountValue";
constexpr std::string_view kAmountValueWithTT = "AmountValueWithTT";
constexpr std::string_view kTtValue = "TtValue";
constexpr std::string_view kRegisterBtn = "RegisterButton";
constexpr std::string_view kRegisterBtnLabel = "RegisterButton/Text";
// Half of this height gives the closed and opened positions, so they follow a change here. The
// parts on the body have fixed positions and do not.
constexpr engine::Vec2 kBodySize{780, 460};

// The part names are relative to the body, and lookups start at the popup's node, so a bare name
// has to be completed first: "Title" becomes "JackpotRegisterPopup/Anchor/RegisterPopupBg/Title".
std::string inSheet(std::string_view name)
{
    return std::string(kBody) + "/" + std::string(name);
}

std::string removeEscapedLineBreaks(std::string text)
{
    // What is removed is the four visible characters backslash, r, backslash, n, as left by text
    // that was escaped twice. Real line breaks stay in the text.
    return TextReplace::replaceAll(std::move(text), "\\r\\n", "");
}

// The chosen number of entries; a text that is no number counts as one entry.
int32_t entriesOf(const std::string& option)
{
    const std::optional<int64_t> entries = InvariantNumber::parseInteger(option);
    // The limits are applied to the 64-bit number before it is narrowed, so a huge value cannot
    // wrap around. "0" gives 1, "3" gives 3 and "9" gives 4.
    return static_cast<int32_t>(
        std::clamp<int64_t>(entries.value_or(1), 1, CommonUiJackpotRegisterPopup::MAX_ENTRY_NUMBER));
}

// Reads Global::global without a test, so the caller must have made sure that it is set, as
// UpdateSkinColor does. A configured value that is not a string gives the fallback.
std::string colorOf(std::string_view section, std::string_view key, std::string_view fallback)
{
    const engine::Json value = Global::global->colorConfig[section][key];
    return value.isString() ? value.asString() : std::string(fallback);
}

} // namespace

void CommonUiJackpotRegisterPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* layer = makeScreenPanel(root, kLayer);
    // The layer and the body each get a tap area. Only the layer's is wired to closing, in awake,
    // so the two must stay separate.
    layer->addComponent<PopupTapArea>();
    // This height is a starting value from the reference screen; showJackpotRegiPopup replaces it
    // with the real one each time the sheet opens.
    makeNode(root, kAnchor, {kBodySize.x, 0}, {0, -CommonUiLoading::kReferenceHeight / 2});
    // The body's centre lies half its height under the anchor: 460 high, it sits at -230 and its
    // top edge just touches the screen's bottom edge. awake takes this as the closed position.
    makeImage(root, kBody, kBodySize, {0, -kBodySize.y / 2}, Format::ParseColor("#102544"))
        ->node()
        ->addComponent<PopupTapArea>();
    const engine::Color muted = Format::ParseColor("#C9D3E0");
    makeLabel(root, inSheet(kTitle), {740, 44}, {0, 190}, 30)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, inSheet(kBalanceLabel), {340, 34}, {-200, 135}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kRealMoneyLabel), {200, 34}, {-270, 95}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kRealMoneyValue), {160, 34}, {-100, 95}, 22, engine::Color::kWhite, engine::TextAlignment::MiddleRight);
    makeLabel(root, inSheet(kBucksLabel), {200, 34}, {-270, 55}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kBucksValue), {160, 34}, {-100, 55}, 22, engine::Color::kWhite, engine::TextAlignment::MiddleRight);
    makeLabel(root, inSheet(kTicketsLabel), {200, 34}, {-270, 15}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kTicketsValue), {160, 34}, {-100, 15}, 22, engine::Color::kWhite, engine::TextAlignment::MiddleRight);
    makeLabel(root, inSheet(kMyJackpotsLabel), {300, 34}, {210, 135}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kRegisteredLabel), {300, 34}, {210, 95}, 22, engine::Color::kWhite, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kPlayingLabel), {300, 34}, {210, 55}, 22, engine::Color::kWhite, engine::TextAlignment::MiddleLeft);
    makeLabel(root, inSheet(kNumberOfTableLabel), {300, 40}, {-200, -60}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeButton(root, inSheet(kMinusBtn), {48, 48}, {20, -60}, Format::ParseColor("#2E4A6E"), 28);
    // The caption is a child of the button named "Text", reached by extending the button's path.
    setLabel(componentAt<engine::Text>(root, inSheet(kMinusBtn) + "/Text"), "-");
    makeLabel(root, inSheet(kTableEntryValue), {60, 40}, {80, -60}, 26)->setFontStyle(engine::FontStyle::Bold);
    makeButton(root, inSheet(kPlusBtn), {48, 48}, {140, -60}, Format::ParseColor("#2E4A6E"), 28);
    setLabel(componentAt<engine::Text>(root, inSheet(kPlusBtn) + "/Text"), "+");
    makeLabel(root, inSheet(kAmountValue), {740, 40}, {0, -120}, 26)->setFontStyle(engine::FontStyle::Bold);
    // This label and the next share the row of the centred price, at -120, and would overlap it if
    // all three were visible.
    makeLabel(root, inSheet(kAmountValueWithTT), {360, 40}, {-80, -120}, 26, engine::Color::kWhite,
        engine::TextAlignment::MiddleRight);
    makeLabel(root, inSheet(kTtValue), {260, 40}, {230, -120}, 22, muted, engine::TextAlignment::MiddleLeft);
    makeButton(root, inSheet(kRegisterBtn), {360, 64}, {0, -185}, Format::ParseColor("#ff0000"));
    // The sheet starts in the centred layout. The list in the loop head holds whole strings that
    // live until the loop ends, so the views into them stay valid.
    for (std::string_view hidden : {inSheet(kAmountValueWithTT), inSheet(kTtValue)}) {
        setShown(root->find(hidden, engine::Lookup::IncludeInactive), false);
    }
}

void CommonUiJackpotRegisterPopup::awake()
{
    keepInstanceIn(jackpotRegisterPopup);
    // The positions are read off the built body, before anything has moved it. The opened one
    // mirrors the closed one across the anchor: -230 becomes 230, which puts the lower edge of a
    // 460 high body on the screen's edge.
    if (engine::Node* body = registerPopupBg()) {
        closedPosition = body->transform().localPosition;
        openedPosition = {closedPosition.x, -closedPosition.y};
    }
    // A first attempt; if the colours have not been loaded yet, the next opening of the sheet
    // tries again.
    UpdateSkinColor();
    using popup_nodes::onClick;
    onClick(node(), inSheet(kRegisterBtn), this, [](CommonUiJackpotRegisterPopup& sheet) { sheet.onClickRegisterBtn(); });
    onClick(node(), inSheet(kMinusBtn), this, [](CommonUiJackpotRegisterPopup& sheet) { sheet.onClickEntryBtn("minus"); });
    onClick(node(), inSheet(kPlusBtn), this, [](CommonUiJackpotRegisterPopup& sheet) { sheet.onClickEntryBtn("plus"); });
    popup_nodes::onTap(node(), kLayer, this, [](CommonUiJackpotRegisterPopup& sheet) { sheet.OnPointerClick(); });
    // Updates are requested once for good, and updateNeedsFrames narrows them to the time when the
    // sheet slides.
    setWantsUpdate(true);
}

void CommonUiJackpotRegisterPopup::UpdateSkinColor()
{
    // The colours are applied only once. While the configuration is missing, isUpdated stays false
    // and the built-in colours remain, so a later call can still succeed.
    if (isUpdated || Global::global == nullptr || Global::global->colorConfig.isEmpty()) {
        return;
    }
    if (auto* body = part<engine::Image>(kBody)) {
        body->setColor(Format::ParseColor(colorOf("common", "mainBg", "#102544")));
    }
    if (auto* button = part<engine::Image>(inSheet(kRegisterBtn))) {
        button->setColor(Format::ParseColor(colorOf("common", "buttonBg", "#ff0000")));
    }
    if (auto* label = part<engine::Text>(inSheet(kRegisterBtnLabel))) {
        label->setColor(Format::ParseColor(colorOf("commonUiBuyInPopUp", "buyInBtnTxt", "#ffffff")));
    }
    isUpdated = true;
}

void CommonUiJackpotRegisterPopup::showJackpotRegiPopup(
    const engine::Json& registerPayload, CallbackOpenJackpotRegisterPopup callback)
{
    UpdateSkinColor();
    jackpotRegisterPopupCallback = std::move(callback);
    const engine::Json& payload = registerPayload;
    // A count missing from the payload becomes 0, meaning that nothing is paid that way.
    cashEntryJoinCnt = PacketFields::intOr(payload["cashEntryJoinCnt"], 0);
    tdEntryJoinCnt = PacketFields::intOr(payload["tdEntryJoinCnt"], 0);
    ttEntryJoinCnt = PacketFields::intOr(payload["ttEntryJoinCnt"], 0);
    ticketDisplayName = payload["ticketDisplayName"].asString();
    selectedBuyInItem = payload["selectedBuyInItem"];
    cashGameBalanceText = payload["cashGameBalanceText"].asString();
    cashGameBucksText = payload["cashGameBucksText"].asString();
    // The number and the word are joined into one string, such as "3" and the word for ticket, and
    // cleaned together, so an escaped break in either part disappears.
    availableTicketCnt = removeEscapedLineBreaks(payload["availableTicketCnt"].asString() + " "
        + LanguageText::findWebsiteView1("tournament", "ticket").value_or(""));
    // Must be set before the price is made: _makeBuyInTextToRegi takes the counts as arguments but
    // reads this amount from the field. An absent value empties it, so a split from an earlier
    // opening does not linger.
    combinedJoinAmount = payload.has("combinedJoinAmount") ? payload["combinedJoinAmount"] : engine::Json();
    registeredCnt = PacketFields::intOr(payload["registeredCnt"], 0);
    runningCnt = PacketFields::intOr(payload["runningCnt"], 0);
    txtToRegi = _makeBuyInTextToRegi(selectedBuyInItem, cashEntryJoinCnt, tdEntryJoinCnt, ttEntryJoinCnt);
    SetLocalizableString();
    // The payload already carries the worked-out payment, so the list is not asked. The number
    // shown is gameEntryOption as it stands, which is "1" at first and again after each close.
    UpdateView(false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
    // The sheet stands on the screen's bottom edge, wherever the screen's shape puts it.
    if (engine::Node* anchor = partNode(kAnchor)) {
        // Positions count from the screen's middle, so the bottom edge is at minus half the
        // height: 1000 high gives -500.
        anchor->transform().localPosition.y = -screenHeight() / 2;
    }
    // The layer has to be visible before the slide begins. The two flags then make update() move
    // the body towards the opened position.
    setShown(jackpotRegisterPopupPanel(), true);
    isMoving = true;
    isOpened = true;
}

std::string CommonUiJackpotRegisterPopup::_makeBuyInTextToRegi(
    const engine::Json& buyInItem, int32_t cash, int32_t td, int32_t tt) const
{
    using Amounts = RegistrationAmounts;
    // An item without a price counts as 0 for each entry; the parts are still written for every
    // way of paying that has a count.
    const int64_t perEntry = Amounts::hasEntryPrice(buyInItem) ? Amounts::entryPrice(buyInItem) : 0;
    const bool isReal = Amounts::isRealMoney(buyInItem);
    std::string cashText = cash > 0 ? Format::CentLongFlexFormatWithCent(ClampedMath::times(cash, perEntry), isReal) : "";
    std::string tdText = td > 0 ? Format::CentToTournamentDollorCurrencyFlexed(ClampedMath::times(td, perEntry)) : "";
    // A split entry replaces both money texts, even when the count of tournament dollar entries is
    // 0. Take a price of 500, cash 2, td 1 and a split of 200 and 300: cash is 200 + 1 × 500 =
    // 700, and tournament dollars are 300 + 1 × 500 = 800.
    if (combinedJoinAmount.isObject()) {
        // The entry paid from both is counted among the cash entries.
        const int64_t fullCashEntries = ClampedMath::times(std::max(cash - 1, 0), perEntry);
        cashText = Format::CentLongFlexFormatWithCent(
            ClampedMath::plus(combinedJoinAmount["cashAmount"].asInt(), fullCashEntries), isReal);
        tdText = Format::CentToTournamentDollorCurrencyFlexed(
            ClampedMath::plus(combinedJoinAmount["tdAmount"].asInt(), ClampedMath::times(td, perEntry)));
    }
    std::string ttText;
    if (tt > 0) {
        // The wording depends on company: next to money the "Tickets" text is used, and tickets
        // standing alone get the longer key.
        const std::string_view key = cash > 0 || td > 0 ? "Tickets" : "TournamentTicket(s)";
        ttText = std::to_string(tt) + " " + LanguageText::findWebsiteView2("tournament", key).value_or("");
    }
    std::string joined;
    // Parts that pay nothing are empty and skipped, so no stray plus sign appears: A, nothing and
    // C give "A + C". When nothing pays at all the result is empty.
    for (const std::string& partText : {ttText, tdText, cashText}) {
        if (partText.empty()) {
            continue;
        }
        joined += joined.empty() ? partText : " + " + partText;
    }
    return joined;
}

// Runs at every opening, so texts that were loaded after the sheet was built still reach the
// labels. A missing text leaves its label empty.
void CommonUiJackpotRegisterPopup::SetLocalizableString()
{
    const auto text = [](std::string_view group, std::string_view key) {
        return LanguageText::findWebsiteView2(group, key).value_or("");
    };
    setLabel(part<engine::Text>(inSheet(kBalanceLabel)), text("cashier", "Balance"));
    setLabel(part<engine::Text>(inSheet(kRealMoneyLabel)), text("jackpot", "cash-balance"));
    setLabel(part<engine::Text>(inSheet(kBucksLabel)), text("jackpot", "zephra-balance"));
    setLabel(part<engine::Text>(inSheet(kTicketsLabel)), text("tournament", "TournamentTickets"));
    setLabel(part<engine::Text>(inSheet(kMyJackpotsLabel)), text("jackpot", "MyWhirlo"));
    setLabel(part<engine::Text>(inSheet(kNumberOfTableLabel)), Format::ToUpperAscii(text("buyin-popup", "number-of-tables")));
    setLabel(part<engine::Text>(inSheet(kRegisterBtnLabel)), Format::ToUpperAscii(text("jackpots", "btn-jackpot-register")));
}

JackpotsController* CommonUiJackpotRegisterPopup::jackpots() const
{
    // The jackpot list is a view of the same lobby canvas.
    const engine::Node* canvas = node() != nullptr ? node()->parent() : nullptr;
    // The search starts at the parent and includes inactive nodes, so the list is found even while
    // it is hidden. The result can be null, both without a parent and without a list.
    return canvas != nullptr ? canvas->getComponentInChildren<JackpotsController>(engine::Lookup::IncludeInactive)
                             : nullptr;
}

void CommonUiJackpotRegisterPopup::UpdateView(bool haveToRecalculate)
{
    // The chosen number is shown at once in both modes, while a recalculated price follows only
    // when the list has replied.
    setLabel(tableEntryValue(), gameEntryOption);
    // With false the view is redrawn from the fields, balances included. With true only the
    // payment is asked for, and applyPayment does the redrawing; the balances do not depend on the
    // number of entries.
    if (!haveToRecalculate) {
        txtToRegi = _makeBuyInTextToRegi(selectedBuyInItem, cashEntryJoinCnt, tdEntryJoinCnt, ttEntryJoinCnt);
        setLabel(realMoneyValue(), cashGameBalanceText);
        setLabel(tournamentBucksValue(), cashGameBucksText);
        setLabel(tournamentTicketsValue(), availableTicketCnt);
        updateTransform();
        updateLabel();
        return;
    }
    JackpotsController* list = jackpots();
    if (list == nullptr) {
        engine::log::warn("jackpot registration: no jackpot list to work out the payment");
        return;
    }
    // The reply may come after the sheet has been destroyed, so the callback holds a weak
    // reference and drops the reply when the sheet is gone.
    list->ReCalculateTryJoinMethod(entriesOf(gameEntryOption))
        .then([weak = weakRef(this)](const engine::Json& payment) {
            if (CommonUiJackpotRegisterPopup* sheet = weak.get()) {
                sheet->applyPayment(payment);
            }
        })
        .catchError([](const engine::Error& error) {
            // The price and counts stay as they were.
            engine::log::info("jackpot registration: the payment was not worked out: " + error.describe());
        });
}

// Replaces all the payment fields together, so that the price, the layout and the counts describe
// the same payment. Balances and the selected item are not part of the reply and stay.
void CommonUiJackpotRegisterPopup::applyPayment(const engine::Json& payment)
{
    cashEntryJoinCnt = PacketFields::intOr(payment["cashEntryJoinCnt"], 0);
    tdEntryJoinCnt = PacketFields::intOr(payment["tdEntryJoinCnt"], 0);
    ttEntryJoinCnt = PacketFields::intOr(payment["ttEntryJoinCnt"], 0);
    // A reply without a split clears the previous one; otherwise the price would go on adding an
    // entry paid from both.
    combinedJoinAmount = payment["combinedJoinAmount"].isObject() ? payment["combinedJoinAmount"] : engine::Json();
    txtToRegi = _makeBuyInTextToRegi(selectedBuyInItem, cashEntryJoinCnt, tdEntryJoinCnt, ttEntryJoinCnt);
    updateTransform();
    updateLabel();
}

void CommonUiJackpotRegisterPopup::updateTransform()
{
    // Exactly one ticket and no money chooses the layout that has room for the ticket's name. Two
    // tickets, or one ticket plus cash, use the centred label.
    const bool isOneTicket = ttEntryJoinCnt == 1 && cashEntryJoinCnt == 0 && tdEntryJoinCnt == 0;
    setShown(amountValueTransform(), !isOneTicket);
    setShown(amountValueWithTTTransform(), isOneTicket);
    setShown(ttValueTransform(), isOneTicket);
    if (isOneTicket) {
        setLabel(part<engine::Text>(inSheet(kAmountValueWithTT)), txtToRegi);
        setLabel(part<engine::Text>(inSheet(kTtValue)), "(" + ticketDisplayName + ")");
    } else {
        // Only the visible layout is written; the hidden labels may hold an older price until they
        // are chosen again.
        setLabel(part<engine::Text>(inSheet(kAmountValue)), txtToRegi);
    }
}

void CommonUiJackpotRegisterPopup::updateLabel()
{
    // An item without a title text leaves the previous title standing. The two counts below come
    // from the opening payload and do not change with the number of entries.
    if (selectedBuyInItem["title"].has("text")) {
        setLabel(titleText(), selectedBuyInItem["title"]["text"].asString());
    }
    const auto text = [](std::string_view key) { return LanguageText::findWebsiteView2("jackpots", key).value_or(""); };
    setLabel(registeredLabel(), text("my-tournament-condition-registered") + ": " + std::to_string(registeredCnt));
    setLabel(playingLabel(), text("my-tournament-condition-playing") + ": " + std::to_string(runningCnt));
}

void CommonUiJackpotRegisterPopup::onClickEntryBtn(std::string_view action)
{
    const int32_t entries = entriesOf(gameEntryOption);
    int32_t chosen = entries;
    // At the limits neither branch applies: minus at 1 and plus at 4 leave the number as it was,
    // and so does an unknown action. The early return then spares the list a needless request.
    if (action == "minus" && entries - 1 > 0) {
        chosen = entries - 1;
    } else if (action == "plus" && entries + 1 <= MAX_ENTRY_NUMBER) {
        chosen = entries + 1;
    }
    if (chosen == entries) {
        return;
    }
    // The new number must be stored first, because UpdateView reads it both for the label and for
    // the request to the list.
    gameEntryOption = std::to_string(chosen);
    UpdateView(true);
}

void CommonUiJackpotRegisterPopup::onClickRegisterBtn()
{
    // Closing comes before the callback, so the sheet's counts are already 0 and the entry number
    // is back to "1" when the callback runs. It is handed an empty object and has to take the
    // payment from its own data.
    onCloseRegisterPopup();
    if (jackpotRegisterPopupCallback) {
        jackpotRegisterPopupCallback(engine::Json::object());
    }
}

// Resets what belongs to the player's choice. Balances, the selected item and the callback stay
// until the next opening overwrites them.
void CommonUiJackpotRegisterPopup::ClearJackpotRegisterPopup()
{
    cashEntryJoinCnt = 0;
    tdEntryJoinCnt = 0;
    ttEntryJoinCnt = 0;
    gameEntryOption = "1";
    txtToRegi.clear();
}

void CommonUiJackpotRegisterPopup::onCloseRegisterPopup()
{
    ClearJackpotRegisterPopup();
    // The layer is not hidden here: the flags turn the slide towards the closed position, and
    // update() hides the layer on arrival. Only the dimming goes at once.
    isMoving = true;
    isOpened = false;
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

void CommonUiJackpotRegisterPopup::OnPointerClick()
{
    // A tap counts as soon as the layer is visible, also while the sheet is still sliding in; it
    // then turns back from where it is.
    if (isShown(jackpotRegisterPopupPanel())) {
        onCloseRegisterPopup();
    }
}

void CommonUiJackpotRegisterPopup::update(double deltaTime)
{
    engine::Node* body = registerPopupBg();
    if (!isMoving || body == nullptr) {
        return;
    }
    // The target is chosen anew in each frame, so a close in the middle of the opening slide
    // reverses it without a jump.
    const engine::Vec2 target = isOpened ? openedPosition : closedPosition;
    // The distance grows with the frame's duration, which keeps the speed the same at any frame
    // rate. The body's position is moved in place, and a true result means that it has arrived.
    if (SheetSlide::step(body->transform().localPosition, target, SheetSlide::kSpeed * static_cast<float>(deltaTime))) {
        // Clearing the flag also ends the need for frames, as updateNeedsFrames returns it.
        isMoving = false;
        // Only a finished closing slide hides the layer; hiding it any sooner would cut the
        // movement off.
        if (!isOpened) {
            setShown(jackpotRegisterPopupPanel(), false);
        }
    }
}

engine::Node* CommonUiJackpotRegisterPopup::jackpotRegisterPopupPanel() const { return partNode(kLayer); }
engine::Node* CommonUiJackpotRegisterPopup::registerPopupBg() const { return partNode(kBody); }
engine::Text* CommonUiJackpotRegisterPopup::titleText() const { return part<engine::Text>(inSheet(kTitle)); }
engine::Text* CommonUiJackpotRegisterPopup::realMoneyValue() const { return part<engine::Text>(inSheet(kRealMoneyValue)); }
engine::Text* CommonUiJackpotRegisterPopup::tournamentBucksValue() const { return part<engine::Text>(inSheet(kBucksValue)); }
engine::Text* CommonUiJackpotRegisterPopup::tournamentTicketsValue() const { return part<engine::Text>(inSheet(kTicketsValue)); }
engine::Text* CommonUiJackpotRegisterPopup::registeredLabel() const { return part<engine::Text>(inSheet(kRegisteredLabel)); }
engine::Text* CommonUiJackpotRegisterPopup::playingLabel() const { return part<engine::Text>(inSheet(kPlayingLabel)); }
engine::Text* CommonUiJackpotRegisterPopup::tableEntryValue() const { return part<engine::Text>(inSheet(kTableEntryValue)); }
// These three give nodes and not texts because updateTransform switches their visibility; the
// words are set through the text component at the same paths.
engine::Node* CommonUiJackpotRegisterPopup::amountValueTransform() const { return partNode(inSheet(kAmountValue)); }
engine::Node* CommonUiJackpotRegisterPopup::amountValueWithTTTransform() const { return partNode(inSheet(kAmountValueWithTT)); }
engine::Node* CommonUiJackpotRegisterPopup::ttValueTransform() const { return partNode(inSheet(kTtValue)); }
