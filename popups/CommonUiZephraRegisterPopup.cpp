// The lobby's registration sheet and its re-enter offer.
#include "popups/CommonUiZephraRegisterPopup.h"

#include "core/ClampedMath.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "popups/PopupNodes.h"
#include "popups/PopupTapArea.h"
#include "popups/RegistrationAmounts.h"
#include "popups/SheetSlide.h"
#include "popups/StakingTicketChoices.h"
#include "core/PacketFields.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Runs two popups from one set of fields: a registration sheet that slides up from the bottom
// edge, and a panel that offers to enter a game again. Opening clears the fields, reads the
// payload into them, composes the amount text and then shows one popup or the other according to
// isReEnterPossible. Button handlers close their popup first and then send a Json reply through
// the stored callback. The sheet's slide is driven frame by frame in update, which hides the
// sheet's panel only after the closing slide has ended. Nodes are built once under fixed paths and
// looked up again by those same paths.
CommonUiZephraRegisterPopup* CommonUiZephraRegisterPopup::zephraRegisterPopup = nullptr;

namespace {

namespace layout = commonui_layout;

// The sheet hangs from the bottom edge of the screen: closed it lies just below the edge, open it
// stands on it. Its parts are named under its body; the re-enter panel's under its box.
constexpr std::string_view kAnchor = "Anchor";
constexpr std::string_view kBody = "Anchor/RegisterPopupBg";
constexpr std::string_view kReEnterBox = "ReEnterPopupBg";
// The height also sets the slide: the body's centre rests half of it, 250, below the anchor when
// closed and 250 above it when open.
constexpr engine::Vec2 kBodySize{780, 500};

constexpr std::string_view kTitle = "Title";
constexpr std::string_view kEntriesLabel = "TableEntriesLabel";
constexpr std::string_view kEntriesValue = "TableEntriesValue";
constexpr std::string_view kAmountTitle = "RegiAmountTitle";
constexpr std::string_view kAmountValue = "AmountValue";
constexpr std::string_view kAmountValueWithTT = "AmountValueWithTT";
constexpr std::string_view kTtValue = "TtValue";
constexpr std::string_view kTicketSelection = "TicketSelection";
// Nested names carry their parent's name, so the dropdown is placed relative to TicketSelection
// and is hidden along with it. The buttons in OneBtns and TwoBtns work the same way.
constexpr std::string_view kTicketDropdown = "TicketSelection/Dropdown";
constexpr std::string_view kRealMoneyLabel = "RealMoneyLabel";
constexpr std::string_view kRealMoneyValue = "RealMoneyValue";
constexpr std::string_view kBucksLabel = "TournamentBucksLabel";
constexpr std::string_view kBucksValue = "TournamentBucksValue";
constexpr std::string_view kTicketsLabel = "TournamentTicketsLabel";
constexpr std::string_view kTicketsValue = "TournamentTicketsValue";
constexpr std::string_view kMyTournamentsLabel = "MyTournamentsLabel";
constexpr std::string_view kRegisteredLabel = "RegisteredLabel";
constexpr std::string_view kPlayingLabel = "PlayingLabel";
constexpr std::string_view kOneBtns = "OneBtns";
constexpr std::string_view kOneRegisterBtn = "OneBtns/RegisterButton";
constexpr std::string_view kTwoBtns = "TwoBtns";
constexpr std::string_view kTwoRegisterBtn = "TwoBtns/RegisterButton";
constexpr std::string_view kTwoGoToTourneyBtn = "TwoBtns/GoToTourneyButton";
constexpr std::string_view kCashierBtn = "CashierButton";

// Shares its text with the sheet's kTitle. The two stay distinct because sheetPath and reEnterPath
// put different parents in front.
constexpr std::string_view kReEnterTitle = "Title";
constexpr std::string_view kReEnterCloseBtn = "CloseButton";
constexpr std::string_view kReEnterPlace = "DisplayPlace";
constexpr std::string_view kReEnterReBuyIn = "DisplayReBuyIn";
constexpr std::string_view kReEnterTicket = "TicketDisplay";
constexpr std::string_view kReEnterConfirm = "ConfirmText";
constexpr std::string_view kReEnterRemaining = "RemainingText";
constexpr std::string_view kReEnterBtn = "ReEnterButton";
constexpr std::string_view kGiveUpBtn = "GiveUpButton";
constexpr std::string_view kReEnterGoToTourneyBtn = "GoToTourneyButton";

// Turns a name under the sheet's body into a path from the root: the panel, then
// "Anchor/RegisterPopupBg", then the name. Nested names such as "OneBtns/RegisterButton" work too.
std::string sheetPath(std::string_view name)
{
    return std::string(layout::kZephraRegisterPopupPanel) + "/" + std::string(kBody) + "/" + std::string(name);
}

// The same for the re-enter panel, whose box hangs directly under the panel with no anchor
// between, as it does not slide.
std::string reEnterPath(std::string_view name)
{
    return std::string(layout::kReEnterPopupPanel) + "/" + std::string(kReEnterBox) + "/" + std::string(name);
}

std::string websiteView1(std::string_view group, std::string_view key)
{
    // The lookup yields an optional, so a key without a text takes the fallback instead of
    // failing. The two helpers below do the same for their own tables.
    return LanguageText::findWebsiteView1(group, key).value_or("");
}

std::string websiteView2(std::string_view group, std::string_view key)
{
    return LanguageText::findWebsiteView2(group, key).value_or("");
}

std::string commonMessage(std::string_view key)
{
    return LanguageText::findCommonMessage(key).value_or("");
}

bool hasDisplayGroup(const engine::Json& row, std::string_view group)
{
    // Position 0 is a match as well, so the test is for not negative rather than for non-zero.
    return Format::indexOf(row["displayGroup"], group) >= 0;
}

// A staker's share as a whole percentage: a fraction of 1 ("0.5"), a percentage ("50") or a
// ratio ("1 / 2").
std::string offeredPercentage(const engine::Json& offered)
{
    const std::string text = offered.asString();
    if (const std::optional<double> share = InvariantNumber::parseFloat(text)) {
        // A value up to and including 1 is taken as a fraction: "0.5" gives 50 and "1" gives 100,
        // while "50" stays 50. Halves round away from zero, so "0.125" becomes 12.5 and then 13.
        const double percentage = *share <= 1 ? *share * 100 : *share;
        return InvariantNumber::integer(static_cast<int64_t>(std::llround(percentage)));
    }
    // Reached when the text does not parse as a number, as with a ratio like "1 / 2".
    return Common::getRationalToPercentage(text, true);
}

} // namespace

// Creates the nodes that the rest of the class later finds by path, each parent before the
// children whose paths run through it. Positions are offsets from the parent's centre: the title
// at 215 in a sheet 500 high sits 35 below the top edge. Renaming a path constant moves builder
// and lookups together, but the "/Text" and "/Label" endings are spelled out where they are used.
void CommonUiZephraRegisterPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    const engine::Color muted = Format::ParseColor("#C9D3E0");
    const auto left = engine::TextAlignment::MiddleLeft;
    const auto right = engine::TextAlignment::MiddleRight;

    engine::Node* sheet = makeScreenPanel(root, layout::kZephraRegisterPopupPanel);
    sheet->addComponent<PopupTapArea>();
    const std::string panel(layout::kZephraRegisterPopupPanel);
    // The anchor starts on the bottom edge of the reference height. UpdateView moves it to the
    // real screen's edge at each opening of the sheet.
    makeNode(root, panel + "/" + std::string(kAnchor), {kBodySize.x, 0}, {0, -CommonUiLoading::kReferenceHeight / 2});
    // The body is built in its closed place, hanging under the anchor, and awake takes that place
    // as the closed position. It has a tap area of its own, while the tap handler that closes the
    // sheet is connected to the full-screen panel.
    makeImage(root, panel + "/" + std::string(kBody), kBodySize, {0, -kBodySize.y / 2}, Format::ParseColor("#102544"))
        ->node()
        ->addComponent<PopupTapArea>();
    makeLabel(root, sheetPath(kTitle), {560, 44}, {-40, 215}, 30)->setFontStyle(engine::FontStyle::Bold);
    makeButton(root, sheetPath(kCashierBtn), {120, 44}, {315, 215}, Format::ParseColor("#2E4A6E"), 20);
    makeLabel(root, sheetPath(kEntriesLabel), {240, 36}, {-260, 165}, 22, muted, left);
    makeLabel(root, sheetPath(kEntriesValue), {120, 36}, {-60, 165}, 24, engine::Color::kWhite, left);
    makeLabel(root, sheetPath(kAmountTitle), {240, 36}, {-260, 120}, 22, muted, left);
    // The amount has two labels on one row, of which one is shown at a time. Both begin 100 left
    // of the centre: this one runs from -100 to 360, the next from -100 to 140, which leaves room
    // for the ticket name from 150 to 380.
    makeLabel(root, sheetPath(kAmountValue), {460, 36}, {130, 120}, 24, engine::Color::kWhite, left)
        ->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, sheetPath(kAmountValueWithTT), {240, 36}, {20, 120}, 24, engine::Color::kWhite, left)
        ->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, sheetPath(kTtValue), {230, 36}, {265, 120}, 20, muted, left);
    makeNode(root, sheetPath(kTicketSelection), {740, 48}, {0, 70});
    makeImage(root, sheetPath(kTicketDropdown), {600, 44}, {40, 0}, Format::ParseColor("#2E4A6E"))
        ->node()
        ->addComponent<engine::Dropdown>();
    // The dropdown's visible text is a separate label, which the code has to write itself whenever
    // the options or the choice change.
    makeLabel(root, sheetPath(kTicketDropdown) + "/Label", {580, 44}, {}, 20, engine::Color::kWhite, left);
    makeLabel(root, sheetPath(kRealMoneyLabel), {240, 34}, {-260, 15}, 22, muted, left);
    makeLabel(root, sheetPath(kRealMoneyValue), {160, 34}, {-60, 15}, 22, engine::Color::kWhite, right);
    makeLabel(root, sheetPath(kBucksLabel), {240, 34}, {-260, -25}, 22, muted, left);
    makeLabel(root, sheetPath(kBucksValue), {160, 34}, {-60, -25}, 22, engine::Color::kWhite, right);
    makeLabel(root, sheetPath(kTicketsLabel), {240, 34}, {-260, -65}, 22, muted, left);
    makeLabel(root, sheetPath(kTicketsValue), {160, 34}, {-60, -65}, 22, engine::Color::kWhite, right);
    makeLabel(root, sheetPath(kMyTournamentsLabel), {300, 34}, {210, 15}, 22, muted, left);
    makeLabel(root, sheetPath(kRegisteredLabel), {300, 34}, {210, -25}, 22, engine::Color::kWhite, left);
    makeLabel(root, sheetPath(kPlayingLabel), {300, 34}, {210, -65}, 22, engine::Color::kWhite, left);
    // Both button rows lie at the same height, so exactly one of them may be visible. UpdateView
    // makes that choice.
    makeNode(root, sheetPath(kOneBtns), {kBodySize.x, 80}, {0, -180});
    makeButton(root, sheetPath(kOneRegisterBtn), {360, 68}, {}, Format::ParseColor("#E53935"));
    makeNode(root, sheetPath(kTwoBtns), {kBodySize.x, 80}, {0, -180});
    makeButton(root, sheetPath(kTwoRegisterBtn), {340, 68}, {-185, 0}, Format::ParseColor("#E53935"));
    makeButton(root, sheetPath(kTwoGoToTourneyBtn), {340, 68}, {185, 0}, Format::ParseColor("#2E4A6E"));
    // Parts that depend on the payload start hidden. The lookup includes inactive nodes, so a part
    // is found whatever its state.
    for (std::string_view hidden : {kAmountValueWithTT, kTtValue, kTicketSelection, kOneBtns, kTwoBtns}) {
        setShown(root->find(sheetPath(hidden), engine::Lookup::IncludeInactive), false);
    }

    makeScreenPanel(root, layout::kReEnterPopupPanel);
    makeImage(root, std::string(layout::kReEnterPopupPanel) + "/" + std::string(kReEnterBox), {720, 460}, {},
        Format::ParseColor("#102544"))
        ->node()
        ->addComponent<PopupTapArea>();
    makeLabel(root, reEnterPath(kReEnterTitle), {600, 44}, {0, 190}, 28)->setFontStyle(engine::FontStyle::Bold);
    makeButton(root, reEnterPath(kReEnterCloseBtn), {52, 52}, {320, 190}, Format::ParseColor("#616161"));
    // A button's caption is the Text node under it, reached by adding "/Text" to the button's
    // path.
    setLabel(componentAt<engine::Text>(root, reEnterPath(kReEnterCloseBtn) + "/Text"), "X");
    makeLabel(root, reEnterPath(kReEnterPlace), {660, 36}, {0, 130}, 24);
    makeLabel(root, reEnterPath(kReEnterReBuyIn), {660, 60}, {0, 75}, 22, muted);
    makeLabel(root, reEnterPath(kReEnterTicket), {660, 34}, {0, 30}, 20, Format::ParseColor("#FFD54A"));
    makeLabel(root, reEnterPath(kReEnterConfirm), {660, 36}, {0, -20}, 24);
    makeLabel(root, reEnterPath(kReEnterRemaining), {660, 34}, {0, -60}, 20, muted);
    makeButton(root, reEnterPath(kReEnterBtn), {300, 68}, {-170, -160}, Format::ParseColor("#E53935"));
    makeButton(root, reEnterPath(kGiveUpBtn), {300, 68}, {170, -160}, Format::ParseColor("#616161"));
    // Shares its place with the give-up button above. UpdateView shows one of the two, depending
    // on where the popup was opened from.
    makeButton(root, reEnterPath(kReEnterGoToTourneyBtn), {300, 68}, {170, -160}, Format::ParseColor("#2E4A6E"));
}

// Needs the nodes from buildPanel to exist, since it reads the body's position and connects the
// buttons by path.
void CommonUiZephraRegisterPopup::awake()
{
    keepInstanceIn(zephraRegisterPopup);
    if (engine::Node* body = registerPopupBg()) {
        // The open position mirrors the closed one about the anchor: a closed y of -250 gives an
        // open y of 250. It must be read before the first slide, while the body is still where it
        // was built.
        closedPosition = body->transform().localPosition;
        openedPosition = {closedPosition.x, -closedPosition.y};
    }
    selectedBuyInItem = engine::Json();
    popupType = TournamentRegisterPopupType::Lobby;
    UpdateSkinColor();
    using popup_nodes::onClick;
    using Sheet = CommonUiZephraRegisterPopup;
    // Both register buttons lead to the same handler, so the reply does not depend on which row is
    // visible.
    onClick(node(), sheetPath(kOneRegisterBtn), this, [](Sheet& sheet) { sheet.onClickRegisterBtn(); });
    onClick(node(), sheetPath(kTwoRegisterBtn), this, [](Sheet& sheet) { sheet.onClickRegisterBtn(); });
    onClick(node(), sheetPath(kTwoGoToTourneyBtn), this, [](Sheet& sheet) { sheet.onClickGoToTourneyBtn(); });
    onClick(node(), sheetPath(kCashierBtn), this, [](Sheet& sheet) { sheet.OnClickCashierBtn(); });
    onClick(node(), reEnterPath(kReEnterCloseBtn), this, [](Sheet& sheet) { sheet.OnCloseReEnterPopup(); });
    // Giving up does no more than the close button: the panel goes away and no reply is sent.
    onClick(node(), reEnterPath(kGiveUpBtn), this, [](Sheet& sheet) { sheet.OnCloseReEnterPopup(); });
    onClick(node(), reEnterPath(kReEnterBtn), this, [](Sheet& sheet) { sheet.OnClickReEnterBtn(); });
    onClick(node(), reEnterPath(kReEnterGoToTourneyBtn), this,
        [](Sheet& sheet) { sheet.OnClickGoToTourneyBtnForReEnter(); });
    popup_nodes::onTap(node(), layout::kZephraRegisterPopupPanel, this, [](Sheet& sheet) { sheet.OnPointerClick(); });
    if (engine::Dropdown* dropdown = ticketSelectionDropdown()) {
        // The connection holds a weak reference, so a change that arrives after the popup is gone
        // is ignored instead of reaching a dead object.
        dropdown->onValueChanged.connect([weak = weakRef(this)](int index) {
            if (CommonUiZephraRegisterPopup* sheet = weak.get()) {
                sheet->onChangeChooseTicket(index);
            }
        });
    }
    // The slide advances in update, so the popup has to ask for frame updates.
    setWantsUpdate(true);
}

// Applies the configured colours once. It is called from awake and again at each opening, because
// the colour config may not be there yet at the first call.
void CommonUiZephraRegisterPopup::UpdateSkinColor()
{
    // Leaving here does not set isUpdated, so a call made before the config has arrived is tried
    // again at the next opening.
    if (isUpdated || Global::global == nullptr || Global::global->colorConfig.isEmpty()) {
        return;
    }
    const engine::Json section = Global::global->colorConfig["commonUiZephraRegisterPopUp"];
    const auto color = [&section](std::string_view key, std::string_view fallback) {
        return skinColor(section, key, fallback);
    };
    if (auto* body = part<engine::Image>(std::string(layout::kZephraRegisterPopupPanel) + "/" + std::string(kBody))) {
        body->setColor(color("bg", "#102544"));
    }
    // Both rows' register labels: the row shown depends on where the sheet is opened from.
    for (std::string_view button : {kOneRegisterBtn, kTwoRegisterBtn}) {
        if (engine::Text* text = label(std::string(button) + "/Text")) {
            text->setColor(color("registerBtn", "#ffffff"));
        }
    }
    isUpdated = true;
}

// ---- Opening ----

bool CommonUiZephraRegisterPopup::hasStakingTickets(const engine::Json& payload) const
{
    return payload["useableGameToStakingTicketsObj"].size() > 0;
}

bool CommonUiZephraRegisterPopup::isOnlyTicketGame() const
{
    // Reads the field rather than a payload, so the answer is right only after readPayload has
    // stored the current game.
    return gameTable::isSupportOnlyTicket(selectedBuyInItem["buyInMethods"]["methods"]);
}

// Copies the payload into the fields that the texts, the view and the replies are made from. Apart
// from the place, each value is replaced at every call, so nothing from an earlier game shows
// through.
void CommonUiZephraRegisterPopup::readPayload(const engine::Json& payload)
{
    // A payload that names no place keeps the last one.
    const std::string type = payload["popupType"].asString();
    if (type == "BigLobby") {
        popupType = TournamentRegisterPopupType::BigLobby;
    } else if (type == "Lobby") {
        popupType = TournamentRegisterPopupType::Lobby;
    }
    // Counts that cannot be read as integers become 0, which the later checks treat as having no
    // entry of that kind.
    entryJoinCnt = PacketFields::intOr(payload["entryJoinCnt"], 0);
    cashEntryJoinCnt = PacketFields::intOr(payload["cashEntryJoinCnt"], 0);
    tdEntryJoinCnt = PacketFields::intOr(payload["tdEntryJoinCnt"], 0);
    ttEntryJoinCnt = PacketFields::intOr(payload["ttEntryJoinCnt"], 0);
    stEntryJoinCnt = PacketFields::intOr(payload["stEntryJoinCnt"], 0);
    ticketDisplayName = payload["ticketDisplayName"].asString();
    selectedBuyInItem = payload["selectedBuyInItem"];
    cashGameBalanceText = payload["cashGameBalanceText"].asString();
    cashGameBucksText = payload["cashGameBucksText"].asString();
    // The count is kept as finished text, number and word together, because UpdateView puts it in
    // its label unchanged.
    availableTicketCnt = payload["availableTicketCnt"].asString() + " " + websiteView1("tournament", "ticket");
    registeredCnt = PacketFields::intOr(payload["registeredCnt"], 0);
    runningCnt = PacketFields::intOr(payload["runningCnt"], 0);
    isReEnterPossible = payload["isReEnterPossible"].asBool();
    isFleetorSatellite = payload["isFleetorSatellite"].asBool();
    // Anything but an object is stored as an empty value. The amount text tests for an object to
    // decide between a combined price and a price per entry.
    combinedJoinAmount = payload["combinedJoinAmount"].isObject() ? payload["combinedJoinAmount"] : engine::Json();
    // The default is -1 and not 0, because later code takes every serial from 0 upwards as a real
    // staking ticket.
    sttEntrySerialNumber = PacketFields::intOr(payload["sttEntrySerialNumber"], -1);
    // Both are emptied first, so a payload without an offer cannot show the details of the
    // previous one.
    reEnterInfo = engine::Json();
    reEnterOriginInfo = engine::Json();
    if (isReEnterPossible && payload.has("reEnterInfo")) {
        reEnterInfo = payload["reEnterInfo"];
        reEnterOriginInfo = payload["reEnterOriginInfo"];
        reEnterInfo.set("isWatchingVideoForReEnter", false);
    }
}

// Opens the sheet or the re-enter panel for one game. The order is fixed: clear, read, compose the
// amount, adjust the re-enter texts, fill the labels, show, and fill the dropdown last. Each step
// uses fields that an earlier one has set.
void CommonUiZephraRegisterPopup::showZephraRegiPopup(const engine::Json& registerPayload, CallbackZephraRegisterPopup callback)
{
    UpdateSkinColor();
    zephraRegisterPopupCallback = std::move(callback);
    // Must come before readPayload, as it zeroes the same fields. It also enables the buttons that
    // an earlier opening may have disabled.
    ClearZephraRegisterPopup();
    readPayload(registerPayload);
    const bool hasStaking = hasStakingTickets(registerPayload);
    // Disabling acts on both register buttons, as the one shown depends on more than the place
    // the sheet was opened from.
    const auto disableRegistering = [this] {
        isRegisterBtnDisabled = true;
        for (engine::Button* button : {one_registerBtn(), two_registerBtn()}) {
            if (button != nullptr) {
                button->setInteractable(false);
            }
        }
    };
    // With no entry of any kind and no staking ticket there is nothing to pay with, so registering
    // and re-entering are both blocked. The popup still opens and shows the balances or the offer.
    if (entryJoinCnt == 0 && !hasStaking) {
        disableRegistering();
        isReEnterBtnDisabled = true;
        if (engine::Button* button = reEnterBtn()) {
            button->setInteractable(false);
        }
    }
    // Uses the counts just read, and also isReEnterPossible and combinedJoinAmount from the
    // fields, so it cannot move above readPayload. The re-enter texts below insert its result.
    txtToRegi = _makeBuyInTextToRegi(selectedBuyInItem, cashEntryJoinCnt, tdEntryJoinCnt, ttEntryJoinCnt, stEntryJoinCnt);
    if (isReEnterPossible && !reEnterInfo.isEmpty() && !reEnterOriginInfo.isEmpty()) {
        setReEnterTexts(registerPayload);
    }
    // A game that takes only tickets cannot be registered without one.
    const bool isWithoutUsableTicket = isOnlyTicketGame() && ttEntryJoinCnt == 0 && !hasStaking;
    if (isWithoutUsableTicket) {
        disableRegistering();
    }
    chooseExtraMemo(isWithoutUsableTicket);
    SetLocalizableString();
    UpdateView();
    // Only the sheet slides, and it does so from its closed place. UpdateView has already shown
    // the re-enter panel where it stands.
    if (!isReEnterPossible) {
        isMoving = true;
        isOpened_ = true;
    }
    // Comes after UpdateView, because filling the dropdown applies its first choice, and that
    // writes to whichever amount label UpdateView has left visible.
    if (hasStaking) {
        setStakingTicketDropdown(
            registerPayload["useableGameToStakingTicketsObj"], registerPayload["useableGameToTickets"]);
        setActiveStakingTicketDropdown(true);
    } else {
        setActiveStakingTicketDropdown(false);
    }
}

// Works out how the re-entry would be paid and writes the sentence back into reEnterInfo, from
// which UpdateView shows it. A staking ticket comes first, then a game that takes only tickets,
// then payment without tickets, then ordinary tickets.
void CommonUiZephraRegisterPopup::setReEnterTexts(const engine::Json& payload)
{
    const engine::Json origin = reEnterOriginInfo;
    if (origin.has("firstStakingTicket") && payload.has("selectedBuyInItem")
        && payload.has("useableGameToStakingTicketsObj")) {
        const int32_t gameNumber = PacketFields::intOr(selectedBuyInItem["gameNumber"], -1);
        // The service takes tickets by game, so this game's list is wrapped in a map with one
        // entry, keyed by the number as text: game 12 is found under "12".
        const std::map<std::string, engine::Json> stakingTickets{
            {std::to_string(gameNumber), payload["useableGameToStakingTicketsObj"]}};
        // Replaces the serial from the payload. The tests below and in UpdateView use this result.
        sttEntrySerialNumber
            = TournamentTableService::getStakingTicketSerialNumberForReEnter(gameNumber, origin, stakingTickets);
    }
    const std::string ticketWord = websiteView2("tournament", "TournamentTicket");
    std::string displayReBuyin = reEnterInfo["displayReBuyin"].asString();
    if (sttEntrySerialNumber >= 0) {
        const engine::Json staker = origin["firstStakingTicket"];
        ticketDisplayName = "Staking Ticket: " + staker["stakerExternalName"].asString() + " "
            + offeredPercentage(staker["offered"]) + "%";
        // The placeholder is filled here with a single ticket, so the general replacement further
        // down finds no "%1" left and does not put the amount text in its place.
        displayReBuyin
            = TextReplace::replaceAll(commonMessage("ML-tourney-allow-re-enter-ticket"), "%1", "1 " + ticketWord);
    } else if (isOnlyTicketGame()) {
        // Without a ticket the sentence that came in the payload stays as it is.
        if (ttEntryJoinCnt > 0) {
            displayReBuyin = commonMessage("ML-tourney-allow-re-enter-ticket");
        }
        reEnterInfo.set("buyinText", ticketDisplayName);
    } else if (ttEntryJoinCnt <= 0) {
        displayReBuyin = commonMessage("ML-tourney-allow-re-enter");
        // Without tournament dollar entries the text is the currency of the original entry,
        // otherwise the composed amount.
        reEnterInfo.set("buyinText", tdEntryJoinCnt < 1 ? Format::ToString(origin["currency"]) : txtToRegi);
    } else {
        displayReBuyin = commonMessage("ML-tourney-allow-re-enter-ticket");
        reEnterInfo.set("buyinText", ticketDisplayName);
    }
    // The prefix goes in front of whichever sentence was chosen, so the paid way remains visible
    // after the free one.
    if (hasDisplayGroup(selectedBuyInItem, "FreeBuy")) {
        displayReBuyin = "Re-enter for free, or<br/>" + displayReBuyin;
    }
    if (!displayReBuyin.empty()) {
        // Fills the placeholder that the ordinary templates still contain. If txtToRegi is "1
        // Ticket", a template ending in "for %1" ends in "for 1 Ticket".
        displayReBuyin = TextReplace::replaceAll(displayReBuyin, "%1", txtToRegi);
    }
    reEnterInfo.set("displayReBuyin", displayReBuyin);
    reEnterInfo.set("txtToRegi", txtToRegi);
}

// Picks the remark that goes with the ticket situation. When no ticket is usable it explains why,
// and otherwise it speaks up only if ordinary tickets are at hand; in the remaining case it stays
// cleared.
void CommonUiZephraRegisterPopup::chooseExtraMemo(bool isWithoutUsableTicket)
{
    extraMemoString.clear();
    if (isWithoutUsableTicket) {
        // Three cases: no issuing staker gives the general text, a player number of -1 gives a
        // text without a name, and any other number names the player. An unreadable number counts
        // as 0 and so falls in the last case.
        const engine::Json issuer = selectedBuyInItem["ticketIssuerStaker"];
        if (issuer.isEmpty() || issuer.isNull()) {
            extraMemoString = websiteView2("jackpots", "tournament-ticket-cannot-registration");
        } else if (PacketFields::intOr(issuer["playerNumber"], 0) == -1) {
            extraMemoString = websiteView1("stakinglobby", "register-only");
        } else {
            extraMemoString = TextReplace::replaceAll(
                websiteView1("stakinglobby", "register-by-staker-only"), "%1", issuer["playerName"].asString());
        }
    } else if (ttEntryJoinCnt > 0) {
        extraMemoString = websiteView2("jackpots", "tournament-ticket-registration");
    }
}

// Composes the price text from the number of entries per kind of payment. Prices are in cents: two
// tournament dollar entries at 500 are formatted from 1000. The result has no parts when all
// counts are zero, and the dropdown code relies on that to leave out its own-payment choice.
std::string CommonUiZephraRegisterPopup::_makeBuyInTextToRegi(
    const engine::Json& buyInItem, int32_t cash, int32_t td, int32_t tt, int32_t st) const
{
    using Amounts = RegistrationAmounts;
    const int64_t perEntry = Amounts::entryPrice(buyInItem);
    const bool isReal = Amounts::isRealMoney(buyInItem);
    const auto money = [](int64_t cents, bool withSign) {
        return Format::KeyPadCommmaFormat(Format::CentFixFormat(cents, false), withSign, -1, false);
    };
    std::string cashText;
    if (cash > 0) {
        // A combined price arrives as finished totals, so these amounts are not multiplied by the
        // number of entries. Without one, the cash part is the count times the price per entry.
        cashText = combinedJoinAmount.isObject()
            ? Format::CentToTournamentDollorCurrencyFlexed(combinedJoinAmount["tdAmount"].asInt()) + " + "
                + money(combinedJoinAmount["cashAmount"].asInt(), true)
            : money(ClampedMath::times(cash, perEntry), isReal);
    }
    const std::string tdText = td > 0 ? Format::CentToTournamentDollorCurrencyFlexed(ClampedMath::times(td, perEntry)) : "";
    const std::string ticketWord = websiteView2("tournament", "TournamentTicket");
    const std::string ttText = tt > 0 ? std::to_string(tt) + " " + ticketWord : "";
    const std::string stText = st > 0 ? std::to_string(st) + " " + ticketWord : "";
    // The first entry is free and shows as zero money whatever the counts say. A re-entry is no
    // longer the first, so it goes on to the normal price.
    if (hasDisplayGroup(buyInItem, "FreeFirstBuy") && !isReEnterPossible) {
        return money(0, true);
    }
    // A staking ticket pays for the entry alone, so the other parts are not added to it.
    if (!stText.empty()) {
        return stText;
    }
    std::string joined;
    // The separator is added only between parts that exist. One ticket and one cash entry give the
    // ticket text, " + " and the money, with no stray sign for the missing tournament dollars.
    for (const std::string& part : {ttText, tdText, cashText}) {
        if (!part.empty()) {
            joined += joined.empty() ? part : " + " + part;
        }
    }
    return joined;
}

// Fills the captions in the current language. It runs at each opening, after readPayload, because
// the choice of captions and the two tournament counts come from the payload.
void CommonUiZephraRegisterPopup::SetLocalizableString()
{
    setLabel(label(kEntriesLabel), websiteView2("jackpots", "table-entries-condition-title"));
    setLabel(label(kRealMoneyLabel), websiteView2("jackpot", "cash-balance"));
    setLabel(label(kBucksLabel), websiteView2("jackpot", "zephra-balance"));
    setLabel(label(kTicketsLabel), websiteView2("tournament", "TournamentTickets"));
    setLabel(label(kAmountTitle), websiteView2("sng2", "regi-popup-desc1"));
    // Both rows get the caption, as UpdateView decides only later which row is shown.
    const std::string registerText = Format::ToUpperAscii(websiteView2("jackpots", "btn-jackpot-register"));
    setLabel(label(std::string(kOneRegisterBtn) + "/Text"), registerText);
    setLabel(label(std::string(kTwoRegisterBtn) + "/Text"), registerText);
    const std::string goToText = Format::ToUpperAscii(websiteView2("tournament", "GoToTourney"));
    setLabel(label(std::string(kTwoGoToTourneyBtn) + "/Text"), goToText);
    setLabel(reEnterLabel(std::string(kReEnterGoToTourneyBtn) + "/Text"), goToText);
    setLabel(label(std::string(kCashierBtn) + "/Text"), LanguageText::findGameView("common", "cashier-btn").value_or("Cashier"));
    setLabel(label(kMyTournamentsLabel), Format::ToUpperAscii(websiteView2("tournament", "MyTournaments")) + ":");
    // The re-enter buttons are captioned only for an offer, and the registered and playing counts
    // only for the sheet, which is the popup that has those labels.
    if (isReEnterPossible) {
        setLabel(reEnterLabel(std::string(kReEnterBtn) + "/Text"), Format::ToUpperAscii(websiteView2("tournament", "ReEnter")));
        setLabel(reEnterLabel(std::string(kGiveUpBtn) + "/Text"), Format::ToUpperAscii(websiteView2("tournament", "GiveUp")));
    } else {
        setLabel(label(kRegisteredLabel),
            websiteView2("jackpots", "my-tournament-condition-registered") + ": " + std::to_string(registeredCnt));
        setLabel(label(kPlayingLabel),
            websiteView2("jackpots", "my-tournament-condition-playing") + ": " + std::to_string(runningCnt));
    }
}

// Shows the popup that fits the payload and fills in its values. The re-enter branch returns early
// and does not touch the sheet's nodes.
void CommonUiZephraRegisterPopup::UpdateView()
{
    auto* loading = CommonUi::sibling<CommonUiLoading>(this);
    const std::string title = selectedBuyInItem["title"]["text"].asString();
    const bool isFromPage = popupType == TournamentRegisterPopupType::BigLobby;
    if (isReEnterPossible) {
        if (loading != nullptr) {
            loading->showDim(true, kReEnterDimColor);
        }
        setShown(reEnterPopupPanel(), true);
        setLabel(reEnterLabel(kReEnterTitle), title);
        setLabel(reEnterLabel(kReEnterPlace), reEnterInfo["displayPlace"].asString());
        setLabel(reEnterLabel(kReEnterReBuyIn), reEnterInfo["displayReBuyin"].asString());
        // The ticket's name is shown when it stands for one particular ticket: a single ordinary
        // one or a staking ticket, whose serial may be 0. With two ordinary tickets the line is
        // hidden.
        const bool showsTicket = ttEntryJoinCnt == 1 || sttEntrySerialNumber >= 0;
        setShown(reEnterTicketDisplayTransForm(), showsTicket);
        if (showsTicket) {
            setLabel(reEnterLabel(kReEnterTicket), ticketDisplayName);
        }
        setLabel(reEnterLabel(kReEnterConfirm), commonMessage("ML-confirm-re-enter"));
        setLabel(reEnterLabel(kReEnterRemaining),
            commonMessage("WL-re-entries-remaining") + " " + reEnterInfo["remainingCount"].asString());
        setShown(partNode(reEnterPath(kReEnterBtn)), true);
        // Opened from the big lobby the panel offers giving up, from the lobby going to the
        // tournament. The two buttons share one place, so the conditions must stay opposite.
        setShown(givupBtn(), isFromPage);
        setShown(goToTourneyBtn(), !isFromPage);
        return;
    }
    if (loading != nullptr) {
        loading->showDim(true, kSheetDimColor);
    }
    // The sheet stands on the screen's bottom edge, wherever the screen's shape puts it.
    if (engine::Node* anchor = partNode(std::string(layout::kZephraRegisterPopupPanel) + "/" + std::string(kAnchor))) {
        // With the origin at the centre, a screen 1280 high puts the anchor at -640. The body
        // moves relative to the anchor, so the stored open and closed positions hold for every
        // screen height.
        anchor->transform().localPosition.y = -screenHeight() / 2;
    }
    setShown(zephraRegisterPopupPanel(), true);
    setLabel(label(kTitle), title);
    setLabel(label(kEntriesValue), std::to_string(entryJoinCnt));
    setLabel(label(kRealMoneyValue), cashGameBalanceText);
    setLabel(label(kBucksValue), cashGameBucksText);
    setLabel(label(kTicketsValue), availableTicketCnt);
    // With exactly one ticket the narrow amount label is used and the ticket's name stands beside
    // it in brackets. Otherwise the wide label has the row to itself.
    const bool isOneTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
    setShown(amountValueTransform(), !isOneTicket);
    setShown(amountValueWithTTTransform(), isOneTicket);
    setShown(ttValueTransform(), isOneTicket);
    if (isOneTicket) {
        setLabel(label(kTtValue), "(" + ticketDisplayName + ")");
        setLabel(label(kAmountValueWithTT), txtToRegi);
    } else {
        setLabel(label(kAmountValue), txtToRegi);
    }
    // The button to the tournament appears only for a sheet opened from the lobby whose game is
    // not flagged by isFleetorSatellite.
    const bool isOneButtonRow = isFleetorSatellite || isFromPage;
    setShown(oneBtnsTransform(), isOneButtonRow);
    setShown(twoBtnsTransform(), !isOneButtonRow);
}

// ---- Staking tickets ----

int32_t CommonUiZephraRegisterPopup::getStakingTicketCnt(const engine::Json& tickets)
{
    return static_cast<int32_t>(tickets.size());
}

int32_t CommonUiZephraRegisterPopup::getTicketsCountWithoutStakingTickets(
    const engine::Json& stakingTickets, const engine::Json& tickets)
{
    // Takes the staking tickets to be included in the full list: 5 tickets of which 2 are staking
    // tickets leave 3 of the player's own.
    return getStakingTicketCnt(tickets) - getStakingTicketCnt(stakingTickets);
}

// Offers the player's own way of paying first, if there is one, and then each group of staking
// tickets. The map ties a dropdown index to its group, so it is rebuilt together with the options.
void CommonUiZephraRegisterPopup::setStakingTicketDropdown(const engine::Json& stakingTickets, const engine::Json& tickets)
{
    engine::Dropdown* dropdown = ticketSelectionDropdown();
    if (dropdown == nullptr) {
        return;
    }
    dropdown->clearOptions();
    stakingTicketDictionaryForDropdown.clear();
    std::vector<std::string> options;
    if (!txtToRegi.empty()) {
        // If the player has no tickets besides staking ones, the first choice shows the price
        // itself, otherwise the text for an own ticket.
        options.push_back(getTicketsCountWithoutStakingTickets(stakingTickets, tickets) <= 0
                ? txtToRegi
                : websiteView1("stakinglobby", "my-own-ticket"));
    }

    const std::vector<engine::Json> sorted = StakingTicketChoices::groups(stakingTickets);
    // Groups start after the own choice: with one present, the first group has index 1, and
    // without it index 0. The map's keys must match the dropdown's positions.
    const auto offset = static_cast<int32_t>(options.size());
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        options.push_back(StakingTicketChoices::choiceText(sorted[index]));
        stakingTicketDictionaryForDropdown[offset + static_cast<int32_t>(index)] = sorted[index];
    }
    dropdown->setOptions(options);
    // The value is set silently and the handler called directly, so the first choice is applied
    // once, even if the dropdown already stood at 0.
    dropdown->setValueWithoutNotify(0);
    onChangeChooseTicket(0);
    // Written here as well, because the handler returns before its own label update when index 0
    // has no group behind it.
    setLabel(part<engine::Text>(sheetPath(kTicketDropdown) + "/Label"), dropdown->selectedText());
}

void CommonUiZephraRegisterPopup::setActiveStakingTicketDropdown(bool show)
{
    setShown(ticketSelectionContainer(), show);
}

// Applies a choice from the dropdown: the amount text, the ticket name beside it and the serial to
// be sent on registering.
void CommonUiZephraRegisterPopup::onChangeChooseTicket(int32_t index)
{
    // Index 0 means the player's own payment only if that choice was added. Without an amount text
    // it belongs to the first staking group and is handled below.
    if (index == 0 && !txtToRegi.empty()) {
        // Drops a staking ticket picked before, so that going back to the own payment does not
        // send its serial.
        selectedStakingTicketSerial.clear();
        amountValueSetter(txtToRegi);
        const bool showsTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
        setShown(ttValueTransform(), showsTicket);
        if (showsTicket) {
            setLabel(label(kTtValue), "(" + ticketDisplayName + ")");
        }
    } else {
        const auto found = stakingTicketDictionaryForDropdown.find(index);
        // An index without a group leaves the amount and the chosen serial as they were.
        if (found == stakingTicketDictionaryForDropdown.end()) {
            return;
        }
        amountValueSetter(StakingTicketChoices::choiceText(found->second));
        selectedStakingTicketSerial = found->second["serial"].asString();
        // The group's text already stands in the amount label, so the name of the ordinary ticket
        // must not remain beside it.
        setShown(ttValueTransform(), false);
    }
    if (const engine::Dropdown* dropdown = ticketSelectionDropdown()) {
        setLabel(part<engine::Text>(sheetPath(kTicketDropdown) + "/Label"), dropdown->selectedText());
    }
}

void CommonUiZephraRegisterPopup::amountValueSetter(const std::string& text)
{
    // Writes to the label that is visible now, so the row's layout has to be settled by UpdateView
    // before this is called.
    setLabel(label(isShown(amountValueTransform()) ? kAmountValue : kAmountValueWithTT), text);
}

// ---- Closing and answers ----

void CommonUiZephraRegisterPopup::ClearZephraRegisterPopup()
{
    // The re-enter button too, so a later re-enter offer can be taken.
    for (engine::Button* button : {one_registerBtn(), two_registerBtn(), reEnterBtn()}) {
        if (button != nullptr) {
            button->setInteractable(true);
        }
    }
    isSuccessRegisterBySpin = false;
    registeredCnt = 0;
    runningCnt = 0;
    ticketDisplayName.clear();
    txtToRegi.clear();
    extraMemoString.clear();
    availableTicketCnt.clear();
    cashGameBalanceText.clear();
    cashGameBucksText.clear();
    // The counts go back to zero along with the texts. Anything a handler still needs from the
    // fields has to be copied before this runs.
    entryJoinCnt = 0;
    cashEntryJoinCnt = 0;
    tdEntryJoinCnt = 0;
    ttEntryJoinCnt = 0;
    isRegisterBtnDisabled = false;
    isReEnterBtnDisabled = false;
    isFleetorSatellite = false;
    isReEnterSpinToGetinOn = false;
    // A staking ticket chosen for an earlier game never pays a later registration.
    selectedStakingTicketSerial.clear();
}

// Resets only the two flags. The offer's data stays, and the buttons themselves are enabled again
// at the next opening.
void CommonUiZephraRegisterPopup::ClearReEnterPopup()
{
    isRegisterBtnDisabled = false;
    isReEnterBtnDisabled = false;
}

// Clears the data and removes the dimming at once, but only starts the slide. The panel stays
// shown until update has brought the body down, and until then getZephraRegisterPopupOpened is
// still true.
void CommonUiZephraRegisterPopup::onCloseRegisterPopup()
{
    ClearZephraRegisterPopup();
    isMoving = true;
    isOpened_ = false;
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

// The panel is hidden directly, as it has no slide to wait for.
void CommonUiZephraRegisterPopup::OnCloseReEnterPopup()
{
    ClearReEnterPopup();
    setShown(reEnterPopupPanel(), false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

void CommonUiZephraRegisterPopup::answer(const engine::Json& reply)
{
    // A copy: the callback may open the sheet again and replace it.
    const CallbackZephraRegisterPopup callback = zephraRegisterPopupCallback;
    // Without a callback the reply is dropped. The stored callback is kept after use and replaced
    // at the next opening.
    if (callback) {
        callback(reply);
    }
}

void CommonUiZephraRegisterPopup::onClickRegisterBtn()
{
    // Copied first, because closing clears the chosen serial and the reply would go out without
    // it.
    const std::string serial = selectedStakingTicketSerial;
    // Closing comes before answering: the callback may open a popup again, and a close made after
    // it would shut that one.
    onCloseRegisterPopup();
    engine::Json reply = engine::Json::object();
    reply.set("stakingTicketSerialNumber", serial);
    answer(reply);
}

void CommonUiZephraRegisterPopup::onClickGoToTourneyBtn()
{
    onCloseRegisterPopup();
    engine::Json reply = engine::Json::object();
    // The replies for leaving the popup carry a btnAction, whereas the register reply carries a
    // staking ticket serial, so the receiver can tell them apart.
    reply.set("btnAction", "GoToTourney");
    answer(reply);
}

// Sends the same reply as the sheet's button, but closes the re-enter panel, which needs no slide.
void CommonUiZephraRegisterPopup::OnClickGoToTourneyBtnForReEnter()
{
    OnCloseReEnterPopup();
    engine::Json reply = engine::Json::object();
    reply.set("btnAction", "GoToTourney");
    answer(reply);
}

void CommonUiZephraRegisterPopup::OnClickReEnterBtn()
{
    const bool possible = isReEnterPossible;
    OnCloseReEnterPopup();
    engine::Json reply = engine::Json::object();
    // Confirms the offer by returning the flag it was opened with, taken before the panel is
    // closed.
    reply.set("isReEnterPossible", possible);
    answer(reply);
}

void CommonUiZephraRegisterPopup::OnClickCashierBtn()
{
    onCloseRegisterPopup();
    engine::Json reply = engine::Json::object();
    reply.set("btnAction", "Cashier");
    answer(reply);
}

void CommonUiZephraRegisterPopup::OnPointerClick()
{
    // Taps count only while the sheet's panel is shown, so a stray one does not clear the fields
    // or remove the dimming.
    if (getZephraRegisterPopupOpened()) {
        onCloseRegisterPopup();
    }
}

// Moves the body a little each frame while a slide is under way and stops by itself at the target.
void CommonUiZephraRegisterPopup::update(double deltaTime)
{
    engine::Node* body = registerPopupBg();
    if (!isMoving || body == nullptr) {
        return;
    }
    // The sheet closes twice as fast as it opens.
    const float steps = isOpened_ ? 1.0F : 2.0F;
    // The target is chosen anew each frame, so reopening during a closing slide turns the sheet
    // round from where it is, without a jump.
    const engine::Vec2 target = isOpened_ ? openedPosition : closedPosition;
    // The step is scaled by the frame time, so the slide takes about as long at any frame rate.
    if (SheetSlide::step(body->transform().localPosition, target,
            steps * SheetSlide::kSpeed * static_cast<float>(deltaTime))) {
        isMoving = false;
        // Hiding waits for the end of the closing slide, as otherwise the sheet would vanish
        // instead of sliding out. After opening, the panel stays shown.
        if (!isOpened_) {
            setShown(zephraRegisterPopupPanel(), false);
        }
    }
}

// ---- Parts ----

bool CommonUiZephraRegisterPopup::getZephraRegisterPopupOpened() const
{
    return isShown(zephraRegisterPopupPanel());
}

bool CommonUiZephraRegisterPopup::getRegisterPopupOpened() const
{
    // Answers for the re-enter panel. The sheet's own state comes from
    // getZephraRegisterPopupOpened.
    return isShown(reEnterPopupPanel());
}

engine::Node* CommonUiZephraRegisterPopup::zephraRegisterPopupPanel() const
{
    return partNode(layout::kZephraRegisterPopupPanel);
}

engine::Node* CommonUiZephraRegisterPopup::registerPopupBg() const
{
    // The node that slides. The panel around it stays in place and only switches between shown and
    // hidden.
    return partNode(std::string(layout::kZephraRegisterPopupPanel) + "/" + std::string(kBody));
}

// The accessors from here on look the node up at each call and hold no pointer. The result can be
// null, which is why callers that use a component directly test it first.
engine::Node* CommonUiZephraRegisterPopup::reEnterPopupPanel() const { return partNode(layout::kReEnterPopupPanel); }
engine::Node* CommonUiZephraRegisterPopup::oneBtnsTransform() const { return partNode(sheetPath(kOneBtns)); }
engine::Node* CommonUiZephraRegisterPopup::twoBtnsTransform() const { return partNode(sheetPath(kTwoBtns)); }
engine::Button* CommonUiZephraRegisterPopup::one_registerBtn() const
{
    return part<engine::Button>(sheetPath(kOneRegisterBtn));
}
engine::Button* CommonUiZephraRegisterPopup::two_registerBtn() const
{
    return part<engine::Button>(sheetPath(kTwoRegisterBtn));
}
engine::Button* CommonUiZephraRegisterPopup::reEnterBtn() const { return part<engine::Button>(reEnterPath(kReEnterBtn)); }
engine::Node* CommonUiZephraRegisterPopup::givupBtn() const { return partNode(reEnterPath(kGiveUpBtn)); }
engine::Node* CommonUiZephraRegisterPopup::goToTourneyBtn() const { return partNode(reEnterPath(kReEnterGoToTourneyBtn)); }
engine::Node* CommonUiZephraRegisterPopup::amountValueTransform() const { return partNode(sheetPath(kAmountValue)); }
engine::Node* CommonUiZephraRegisterPopup::amountValueWithTTTransform() const
{
    return partNode(sheetPath(kAmountValueWithTT));
}
engine::Node* CommonUiZephraRegisterPopup::ttValueTransform() const { return partNode(sheetPath(kTtValue)); }
engine::Node* CommonUiZephraRegisterPopup::reEnterTicketDisplayTransForm() const
{
    return partNode(reEnterPath(kReEnterTicket));
}
engine::Node* CommonUiZephraRegisterPopup::ticketSelectionContainer() const
{
    return partNode(sheetPath(kTicketSelection));
}
engine::Dropdown* CommonUiZephraRegisterPopup::ticketSelectionDropdown() const
{
    return part<engine::Dropdown>(sheetPath(kTicketDropdown));
}
// Takes a name relative to the sheet's body, so a button's caption can be reached with the
// button's name followed by "/Text". Names of the re-enter panel need reEnterLabel, even where the
// text is the same, as with "Title".
engine::Text* CommonUiZephraRegisterPopup::label(std::string_view name) const { return part<engine::Text>(sheetPath(name)); }
engine::Text* CommonUiZephraRegisterPopup::reEnterLabel(std::string_view name) const
{
    return part<engine::Text>(reEnterPath(name));
}
