// The jackpot sit-and-go lobby: page load, the list and its categories, the tabs, polling, texts
// and colours.
#include "tournaments/lists/JackpotsController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/ListRows.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "server/RestCash.h"
#include "server/SocketController.h"
#include "session/Ws_common.h"
#include "tournaments/lists/JackpotBodyRowController.h"
#include "tournaments/lists/TournamentListRules.h"

#include <algorithm>
#include <array>
#include <exception>

using engine::Json;

namespace {

// Lists each category once for the loops that rebuild the rows and translate them. A new category
// has to be added here and also in itemsOf(), isShownCategory() and layoutRows().
constexpr std::array<JackpotsController::JackpotItemType, 4> kCategories = {JackpotsController::JackpotItemType::CashHoldem,
    JackpotsController::JackpotItemType::CashOmaha, JackpotsController::JackpotItemType::SpecialHoldem,
    JackpotsController::JackpotItemType::SpecialOmaha};

bool isCancelled(const Json& item)
{
    return item.member("state").stringView() == "Cancelled";
}

std::string jackpotText(std::string_view key)
{
    return LanguageText::websiteView2("jackpot", key);
}

// Amounts are in cents throughout; the flag says whether they are real money.
std::string moneyText(int64_t cents, bool isReal)
{
    return Format::CentLongFlexFormatWithCent(cents, isReal, -1);
}

void setText(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

// A key that is missing, or whose value is not a string, gives the fallback, so a partly filled
// configuration still yields a colour for every part.
std::string colourOr(const Json& config, std::string_view section, std::string_view key, std::string_view fallback)
{
    const Json value = config[section][key];
    return value.isString() ? value.asString() : std::string(fallback);
}

// A missing chip, or a node without a category controller, is passed over.
void setChip(engine::Node* chip, bool enabled)
{
    if (auto* controller = chip != nullptr ? chip->getComponent<CategoryButtonController>() : nullptr) {
        controller->setEnableButton(enabled);
    }
}

} // namespace

void JackpotsController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) {
        // The broadcast reaches this controller while its view is hidden too; only a shown view
        // may start a load and its spinner.
        if (isActive()) {
            initWsPageLoad();
        }
    });
}

void JackpotsController::start()
{
    // This also opens the Register tab, so the view starts with one area showing.
    UpdateSkinColor();
    SetLocalizableString();
}

void JackpotsController::onDisable()
{
    // A hidden view asks for no more lists. Clearing the flag as well makes the first list after
    // reopening count as the first again, which is what turns the spinner off.
    pollingObj.stop();
    isGetFirstItem = false;
}

bool JackpotsController::isActive() const
{
    return node() != nullptr && node()->activeInHierarchy();
}

void JackpotsController::spinOn() const
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
}

void JackpotsController::spinOff() const
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
}

// ---- Page load and packets ----

void JackpotsController::initWsPageLoad()
{
    SocketController* bridge = SocketController::socketManager;
    // Left before the spinner starts, since without a connection no list would come to end it.
    if (bridge == nullptr || !bridge->isConnected) {
        return;
    }
    initZulvaneOptions();
    // The spinner stays on until onDataSetResult() takes the first list.
    spinOn();
    bridge->getDataSetJackpots(false);
    bridge->fetchRegisteredGames();
}

void JackpotsController::onSocketMessage(const Json& packet)
{
    const std::string_view type = packet.member("header").member("type").stringView();
    const Json& payload = packet.member("payload");
    if (type == "DataSetResult") {
        // Lists and ticket results are taken even while the view is hidden, so the held data stays
        // current; join and unjoin results count only for the shown view.
        onDataSetResult(payload);
    } else if (type == "JoinResult" && isActive()) {
        tryOpenWhirloWaitingListTab(packet);
        if (SocketController::socketManager != nullptr) {
            SocketController::socketManager->fetchRegisteredGames();
        }
        spinOff();
        setGameStates();
        RunPopTryJoinCoroutine();
    } else if (type == "UnjoinResult" && isActive()) {
        if (SocketController::socketManager != nullptr) {
            SocketController::socketManager->fetchRegisteredGames();
        }
        spinOff();
        setGameStates();
        // The balance is asked for only here, after leaving a game, and not in the join branch.
        if (RestCash::restCash != nullptr) {
            RestCash::restCash->getCashBalance();
        }
    } else if (type == "OwnedTicketsResult") {
        onOwnedTicketsResult(payload);
    } else if (type == "TicketUsableGamesResult") {
        onTicketUsableGamesResult(payload);
    }
}

void JackpotsController::onDataSetResult(const Json& payload)
{
    const Json& classes = payload.member("classes");
    // Other lists arrive as the same packet type; only one with exactly three classes ending in
    // "sit-and-go" belongs to this view. The size is tested first, so index 2 exists when it is
    // read.
    if (classes.size() != 3 || classes[2].stringView() != "sit-and-go") {
        return;
    }
    tableListData = Ws_common::dataSetOriginListItem(tableListData, payload);
    // Every category is rebuilt, so the Omaha and special-event rows follow the list too.
    setAllJackpotItems(false);
    // Only the first list since the view was last hidden ends the spinner; polled lists must not
    // switch off one that another action has started.
    if (!isGetFirstItem) {
        isGetFirstItem = true;
        spinOff();
    }
    setGameStates();
    // Each list taken arms the next poll, which is what keeps the polling going while the view is
    // shown.
    callPollingDataSet();
}

// ---- Categories ----

bool JackpotsController::cashGamesFilter(const Json& item)
{
    return TournamentListRules::holds(item, "Lottery") && TournamentListRules::holds(item, "Pooled") && !isCancelled(item);
}

bool JackpotsController::specialEventFilter(const Json& item)
{
    // A special event has to pass the cash games' test as well, so the "Special" or "LiveEvent"
    // mark alone is not enough.
    return (TournamentListRules::holds(item, "Special") || TournamentListRules::holds(item, "LiveEvent"))
        && cashGamesFilter(item);
}

bool JackpotsController::holdemFilter(const Json& item)
{
    // Limit and game have to match together: a pot-limit hold'em game, for example, falls into
    // neither this filter nor the Omaha one.
    return item.member("betLimitType").stringView() == "No Limit" && item.member("gameType").stringView() == "Holdem"
        && !isCancelled(item);
}

bool JackpotsController::omahaFilter(const Json& item)
{
    return item.member("betLimitType").stringView() == "Pot Limit" && item.member("gameType").stringView() == "Omaha"
        && !isCancelled(item);
}

// Adds the display texts the row reads. A missing buy-in is written as zero, while a missing top
// prize leaves "prizePoolInText" unset; categoryItems() drops both kinds afterwards.
void JackpotsController::updateFilteredItem(Json& item)
{
    const bool isReal = item.member("buyInToPayout").stringView() == "RealToReal";
    item.set("buyInText", moneyText(PacketFields::longOr(item.member("buyInMethods").member("buyIn"), 0), isReal));
    if (item.has("maxLotteryPrize")) {
        item.set("prizePoolInText", moneyText(PacketFields::longOr(item.member("maxLotteryPrize"), 0), isReal));
    }
}

// Picks the elements of one category, gives them their texts and returns them by rising buy-in. It
// works from two choices, special or cash and hold'em or Omaha, and an element has to pass the
// filter for both.
std::vector<JackpotsController::JackpotKeyItem> JackpotsController::categoryItems(const Json& data, JackpotItemType type)
{
    const bool isSpecial = type == JackpotItemType::SpecialHoldem || type == JackpotItemType::SpecialOmaha;
    const bool isHoldem = type == JackpotItemType::CashHoldem || type == JackpotItemType::SpecialHoldem;
    std::vector<JackpotKeyItem> kept;
    for (const auto& [id, element] : data.members()) {
        if (!element.isObject() || !(isSpecial ? specialEventFilter(element) : cashGamesFilter(element))
            || !(isHoldem ? holdemFilter(element) : omahaFilter(element))) {
            continue;
        }
        Json item = element;
        updateFilteredItem(item);
        const Json* buyIn = element.member("buyInMethods").find("buyIn");
        if (buyIn == nullptr || !element.has("maxLotteryPrize")) {
            continue;
        }
        JackpotKeyItem record;
        record.buyIn = PacketFields::longOr(*buyIn, 0);
        // Buy-in and top prize make up the key: 500 and 100000 give "500_100000".
        record.key = PacketFields::textOf(*buyIn) + "_" + PacketFields::textOf(element.member("maxLotteryPrize"));
        record.gameNumber = PacketFields::textOf(element.member("gameNumber"));
        record.element = item;
        kept.push_back(std::move(record));
    }
    // The sort is stable, so games with equal buy-ins keep the order of the data and do not trade
    // places between refreshes: 1000 (A), 200, 1000 (B) becomes 200, 1000 (A), 1000 (B).
    std::stable_sort(kept.begin(), kept.end(), [](const JackpotKeyItem& a, const JackpotKeyItem& b) { return a.buyIn < b.buyIn; });
    // Cut after sorting, so the games with the lowest buy-ins are the ones that stay.
    if (kept.size() > kRowsPerCategory) {
        kept.resize(kRowsPerCategory);
    }
    return kept;
}

std::vector<engine::Node*>& JackpotsController::itemsOf(JackpotItemType type)
{
    switch (type) {
    case JackpotItemType::CashHoldem:
        return jackpotCashHoldemItems;
    case JackpotItemType::CashOmaha:
        return jackpotCashOmahaItems;
    case JackpotItemType::SpecialHoldem:
        return jackpotEventHoldemItems;
    case JackpotItemType::SpecialOmaha:
        // Leaves the switch for the return below, which gives every path a list to return.
        break;
    }
    return jackpotEventOmahaItems;
}

bool JackpotsController::isShownCategory(JackpotItemType type) const
{
    // Without a drop-down the view counts as set to hold'em. An index other than 0 or 1 shows no
    // category at all.
    const int limit = optionLimitType != nullptr ? optionLimitType->value() : 0;
    if (limit == 0) {
        return type == JackpotItemType::CashHoldem || type == JackpotItemType::SpecialHoldem;
    }
    if (limit == 1) {
        return type == JackpotItemType::CashOmaha || type == JackpotItemType::SpecialOmaha;
    }
    return false;
}

// Fits one category's rows to its current games, reusing the rows that exist. With five rows and
// three games the last two rows are destroyed; with two rows and four games two are bound again
// and two are built.
void JackpotsController::setJackpotItems(bool isInitLoad, JackpotItemType type)
{
    std::vector<engine::Node*>& rows = itemsOf(type);
    const std::vector<JackpotKeyItem> kept = categoryItems(tableListData, type);
    while (rows.size() > kept.size()) {
        engine::Node* surplus = rows.back();
        // The pointer leaves the list before the node is destroyed, so the list never holds a dead
        // row.
        rows.pop_back();
        surplus->destroy();
    }
    // Taken before the loop, because the loop itself makes the list longer.
    const std::size_t existing = rows.size();
    for (std::size_t index = 0; index < kept.size(); ++index) {
        Json element = kept[index].element;
        if (index >= existing) {
            // When no row may or can be built, the rest of the loop must be skipped, as
            // rows[index] does not exist.
            if (isInitLoad || !bodyRow || contents == nullptr) {
                continue;
            }
            element.set("sortedIndex", static_cast<int64_t>(index));
            rows.push_back(bodyRow(contents));
        }
        engine::Node* row = rows[index];
        if (auto* controller = row->getComponent<JackpotBodyRowController>()) {
            // Set before the element is bound, so a press on the row finds its list.
            controller->owner = this;
            controller->setDataSet(element);
        }
        // Rows of the categories not chosen are built and bound too, but stay hidden.
        row->setActive(isShownCategory(type));
    }
    layoutRows();
}

void JackpotsController::setAllJackpotItems(bool isInitLoad)
{
    for (JackpotItemType type : kCategories) {
        setJackpotItems(isInitLoad, type);
    }
}

void JackpotsController::OnChangeLimitTypeOption()
{
    // A change of game type works on the list already held and asks the server for nothing.
    setAllJackpotItems(false);
}

void JackpotsController::layoutRows()
{
    if (contents == nullptr) {
        return;
    }
    // The special events stand above the cash games of the same game.
    std::vector<engine::Node*> ordered;
    for (JackpotItemType type :
        {JackpotItemType::SpecialHoldem, JackpotItemType::SpecialOmaha, JackpotItemType::CashHoldem, JackpotItemType::CashOmaha}) {
        for (engine::Node* row : itemsOf(type)) {
            ordered.push_back(row);
        }
    }
    // Hidden rows are handed over as well, so the order covers all four categories.
    ListRows::stack(contents, contents->parent(), ordered);
}

// ---- Tabs ----

void JackpotsController::setMenuFilter(const std::string& menu)
{
    // All areas go off before one goes on, so two tabs never show together. A name other than
    // "Register" and "Zulvane" opens the waiting list.
    for (engine::Node* area : {scrollRectForRegister, scrollRectForZulvane, scrollRectForWaitingList}) {
        if (area != nullptr) {
            area->setActive(false);
        }
    }
    setChip(registerMenuBtn, false);
    setChip(waitingListMenuBtn, false);
    setChip(zulvaneMenuBtn, false);
    engine::Node* shown = nullptr;
    if (menu == "Register") {
        setChip(registerMenuBtn, true);
        shown = scrollRectForRegister;
    } else if (menu == "Zulvane") {
        shown = scrollRectForZulvane;
    } else {
        setChip(waitingListMenuBtn, true);
        shown = scrollRectForWaitingList;
    }
    if (shown != nullptr) {
        shown->setActive(true);
    }
}

// ---- Polling ----

void JackpotsController::callPollingDataSet()
{
    // The pending wait is stopped first, so lists arriving close together leave one poll and not
    // several. A hidden view gets no new one.
    pollingObj.stop();
    if (isActive()) {
        pollingObj = startRoutine(pollingDataSet());
    }
}

engine::Routine JackpotsController::pollingDataSet()
{
    // One wait and one request: the next round starts from onDataSetResult() when the answer
    // comes, so requests do not pile up on a slow connection.
    co_await engine::WaitSeconds(kPollingSeconds);
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->getDataSetJackpots(true);
    }
}

// ---- Texts and colours ----

void JackpotsController::SetLocalizableString()
{
    // An exception from any text ends the whole pass: the texts written so far stay, the later
    // ones keep their old words, and the view goes on working.
    try {
        setText(cashGamesTitle, jackpotText("cash-game-btn"));
        setText(zulvaneInfoText, jackpotText("max-mobile-desc"));
        const std::array<engine::Text*, 5> options
            = {gameFormatText, maxBuyInPerGameText, myFavouriteBuyInText, maximumMultTableText, saveForPreferredStakeText};
        for (std::size_t index = 0; index < options.size(); ++index) {
            // The place in the array is the number in the key, so the order above must follow the
            // numbering of the texts.
            setText(options[index], jackpotText("max-detail-op" + std::to_string(index)));
        }
        // Before the session data exists both balances show as zero and the jackpot wording is
        // used.
        const Global* global = Global::global;
        const int64_t cash = global != nullptr ? global->cashAmount : 0;
        const int64_t bucks = global != nullptr ? global->tournamentDollars : 0;
        setText(zulvaneRealMoneyText, jackpotText("cash-balance") + "\n(" + moneyText(cash, true) + ")");
        setText(zulvaneTourneyBucksText,
            jackpotText("zephra-balance") + "\n(" + Format::CentToTournamentDollorCurrencyFlexed(bucks) + ")");
        const bool isJackpotUi = global == nullptr || global->isJackpotUiOn;
        setText(waitingToStartText, jackpotText(isJackpotUi ? "wait-for-whirlo" : "wait-list-subject"));
        setText(learnMoreText, "<u>" + jackpotText("learn-more") + "</u>");
        setText(takeMySeatBtnTxt, jackpotText("rank-list-btn"));
        // Rows of hidden categories are translated too, so they are right when they are shown.
        for (JackpotItemType type : kCategories) {
            for (engine::Node* row : itemsOf(type)) {
                if (auto* controller = row->getComponent<JackpotBodyRowController>()) {
                    controller->SetLocalizableString();
                }
            }
        }
        for (engine::Node* chip : {registerMenuBtn, zulvaneMenuBtn, waitingListMenuBtn}) {
            if (auto* controller = chip != nullptr ? chip->getComponent<CategoryButtonController>() : nullptr) {
                controller->SetLocalizableString();
            }
        }
    } catch (const std::exception& error) {
        engine::log::debug(std::string("jackpot lobby: the texts stopped: ") + error.what());
    }
}

void JackpotsController::UpdateSkinColor()
{
    const Global* global = Global::global;
    if (global == nullptr || !global->colorConfig.isObject()) {
        // Without a colour configuration the built colours stay, but the tab still has to be
        // chosen. Both ways out open Register, so a new skin also brings the player back to that
        // tab.
        setMenuFilter("Register");
        return;
    }
    const Json& config = global->colorConfig;
    const engine::Color background = Format::ParseColor(colourOr(config, "common", "mainBg", "#102544"));
    for (engine::Node* panel : {node(), filterPanel, filterDisplayPanel, tableBodyPanel, scrollRectForRegister,
             scrollRectForZulvane, scrollRectForWaitingList}) {
        // Panels that were not set and nodes without an image are skipped; the list may name parts
        // this view does not have.
        if (auto* image = panel != nullptr ? panel->getComponent<engine::Image>() : nullptr) {
            image->setColor(background);
        }
    }
    const Json buttons = config["gameList"]["takeMySeatButton"];
    const auto colour = [&](std::string_view key, std::string_view fallback) {
        // When the button's section is missing the fallback is used directly, without looking for
        // the key.
        return Format::ParseColor(buttons.isObject() ? colourOr(config["gameList"], "takeMySeatButton", key, fallback) : fallback);
    };
    if (takeMySeatBtnBg != nullptr) {
        takeMySeatBtnBg->setColor(colour("bgOff", "#a3a3a3"));
    }
    if (takeMySeatBtnBorder != nullptr) {
        takeMySeatBtnBorder->setColor(colour("borderOff", "#a3a3a3"));
    }
    if (takeMySeatBtnTxt != nullptr) {
        takeMySeatBtnTxt->setColor(colour("textOff", "#666666"));
    }
    setMenuFilter("Register");
}
