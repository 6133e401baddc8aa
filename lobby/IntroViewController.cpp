// The lobby's home view.
#include "lobby/IntroViewController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/DisableGames.h"
#include "lobby/LiveConnectivityCounts.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyGate.h"
#include "lobby/RestrictionCopy.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "server/RestCash.h"
#include "server/SocketController.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Label = LiveConnectivityCounts::Label;

constexpr std::string_view kPollKey = "liveConnectivityPoll";
constexpr float kRefreshGap = 10;

// Both a missing label and a missing text leave the screen as it is, so callers can pass optional
// references and failed lookups without testing them first.
void setLabel(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

// The caption of a tile: the text of its button.
engine::Text* tileCaption(engine::Node* tile)
{
    // Inactive children are searched too, so a tile or caption that is hidden at the moment still
    // gets its text and shows it when it comes back.
    engine::Node* caption = tile != nullptr ? tile->find("Text", engine::Lookup::IncludeInactive) : nullptr;
    return caption != nullptr ? caption->getComponent<engine::Text>() : nullptr;
}

// A count row's object whose child label shows the count.
engine::Text* childLabel(engine::Node* row)
{
    return row != nullptr ? row->getComponentInChildren<engine::Text>(engine::Lookup::IncludeInactive) : nullptr;
}

// Passes a missing text through as missing instead of turning it into an empty string;
// SetLocalizableString relies on that to notice the gap.
std::optional<std::string> titleCase(std::optional<std::string> text)
{
    return text ? std::optional<std::string>(Format::CapitalizeEachWord(*text)) : std::nullopt;
}

std::optional<std::string> view2(const char* section, const char* key)
{
    return LanguageText::findWebsiteView2(section, key);
}

// The disable-games record has the key and it is true.
bool isOff(const engine::Json& disableGames, std::string_view key)
{
    // A missing key counts as not disabled, so a record that lacks an entry leaves the matching
    // tile visible.
    return disableGames.has(key) && LobbyGate::readsTrue(disableGames[key]);
}

} // namespace

std::string_view mainIntroCategoryName(MainIntroCategory category)
{
    // The position in this table is the enum's numeric value, so the two must change together:
    // SitGo is 5 and kNames[5] is "SitGo". The names are also the keys of
    // categoryItemTransformDic.
    static constexpr std::array<std::string_view, 11> kNames = {
        "", "Holdem", "OmahaStud", "Fleetor", "Tourney", "SitGo", "Jackpots", "Casino", "Sports", "Velocor", "Cindrel"};
    // A negative value becomes a very large size_t here, so the one upper-bound test below rejects
    // values on both sides of the table.
    const auto index = static_cast<size_t>(category);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// ---- Lifecycle ----

void IntroViewController::start()
{
    // The texts go first because this call also lays out the balance box, whose refresh button is
    // placed by the width of the translated caption.
    SetLocalizableString();
    UpdateSkinColor();
    setTournamentStateFilter("Late Reg");
    setTournamentStakesFilter("high");
    // Restrictions that arrived through onPlayerRestrictions before this point are kept; the
    // initial record is used only when there is nothing yet.
    if (playerRestrictions.isEmpty() || playerRestrictions.isNull()) {
        playerRestrictions = LobbyController::initialRestrictions();
    }
    setDisableGames();
    setScrollUp();
    if (refreshButton != nullptr) {
        // The handler holds a weak reference and tests it, so a click delivered after this view is
        // gone does nothing.
        refreshButton->onClick.connect([self = weakRef(this)] {
            if (self) {
                self->OnRefreshButtonClicked();
            }
        });
        if (refreshButtonImage != nullptr) {
            refreshButtonImage->setSprite(refreshFullSprite);
        }
        if (refreshFillOverlay != nullptr) {
            refreshFillOverlay->setFillAmount(0);
        }
    }
    // The tiles are kept current by update(), which reads the records on each run instead of
    // waiting for a change notice.
    setWantsUpdate(true);
    m_hasStarted = true;
}

void IntroViewController::onEnable()
{
    // The balance is asked for each time the view is enabled, not only at the first start.
    fetchBalance();
}

void IntroViewController::onDisable()
{
    // Cancels the pending request for counts, so a disabled view does not go on asking. The next
    // packet handed to onSocketMessage arms it again.
    stopPoll();
    // A refresh cut short by disabling must be reset here; otherwise isRefreshing would stay true
    // and every later click would be ignored.
    stopRefresh();
}

void IntroViewController::update(double /*deltaTime*/)
{
    const Global* state = Global::global;
    // The tiles are recomputed only while no play view is selected and both records are JSON
    // objects. A changed record therefore needs no explicit redraw while the home view is
    // selected.
    if (state != nullptr && state->selectedPlayView == LobbyMenu::None && playerRestrictions.isObject()
        && disableGames.isObject()) {
        UpdateMenu();
    }
}

// ---- Balance ----

void IntroViewController::fetchBalance()
{
    // Without the REST client, the global state or a login token no request is made, but the box
    // is still laid out so that its caption and button are in place.
    if (RestCash::restCash == nullptr || Global::global == nullptr || Global::global->internalToken.empty()) {
        layOutBalanceBox();
        return;
    }
    startRoutine(askBalance());
}

// Runs as a routine that waits for the server. The reply only signals success here: the amount
// shown is read from Global::cashAmount, not from the reply's own JSON.
engine::Routine IntroViewController::askBalance()
{
    // A failed request leaves the amount as it is.
    const engine::Settled<engine::Json> answer = co_await RestCash::restCash->getCashBalance();
    // The global state is tested again after the wait, because the test in fetchBalance was made
    // before the routine was suspended.
    if (answer && balanceAvailableAmountText != nullptr && Global::global != nullptr) {
        balanceAvailableAmountText->setText(Format::CentLongFlexFormatWithCent(Global::global->cashAmount, false, -1));
    }
    // Runs after success and failure alike, so the layout does not depend on the request's result.
    layOutBalanceBox();
}

void IntroViewController::layOutBalanceBox()
{
    // No answer gives the chips in play yet: their caption shows only beside an amount, never
    // as an empty "In play:" line.
    if (balanceInPayText != nullptr && balanceInPayAmountText != nullptr) {
        // The caption and the amount are switched together from the amount's text, so one is never
        // active without the other.
        const bool hasAmount = !balanceInPayAmountText->text().empty();
        balanceInPayText->node()->setActive(hasAmount);
        balanceInPayAmountText->node()->setActive(hasAmount);
    }
    if (refreshButton == nullptr || balanceAvailableText == nullptr) {
        return;
    }
    // The offset is counted from the caption's local x: a caption at x 20 with a preferred width
    // of 150 puts the button at 20 + 150 + 10 = 180. It has to be computed again whenever the
    // caption's text changes.
    refreshButton->node()->transform().localPosition.x
        = balanceAvailableText->node()->transform().localPosition.x + balanceAvailableText->preferredWidth() + kRefreshGap;
}

// ---- Refresh ----

void IntroViewController::OnRefreshButtonClicked()
{
    // Ignores clicks during a running refresh, so there is one balance request and one animation
    // per cycle.
    if (isRefreshing) {
        return;
    }
    if (refreshButton != nullptr) {
        refreshButton->setInteractable(false);
    }
    m_refresh.stop();
    isRefreshing = true;
    if (refreshButtonImage != nullptr) {
        refreshButtonImage->setSprite(refreshSprite);
    }
    if (refreshFillOverlay != nullptr) {
        refreshFillOverlay->setFillAmount(0);
    }
    // The request and the animation run side by side. The button comes back after kRefreshSeconds
    // whether or not the balance has been answered by then.
    fetchBalance();
    m_refresh = startRoutine(refresh());
}

engine::Routine IntroViewController::refresh()
{
    // Progress is measured against the engine clock instead of by adding up frame times, so its
    // length does not depend on the frame rate.
    const double startedAt = engine().time().time();
    while (engine().time().time() - startedAt < kRefreshSeconds) {
        co_await engine::NextFrame{};
        if (refreshFillOverlay != nullptr) {
            // The factor 0.5 is 1 / kRefreshSeconds, so the two must change together: after 1 s
            // the overlay is half full, after 2 s it is full. The last frame may land late, for
            // example at 2.1 s, where 1.05 is clamped to 1.
            refreshFillOverlay->setFillAmount(
                std::clamp(static_cast<float>((engine().time().time() - startedAt) * 0.5), 0.0F, 1.0F));
        }
    }
    stopRefresh();
}

// The one way back to the idle look, used both when the animation runs out and when the view is
// disabled. It can be called with no refresh running, and then just sets the idle state again.
void IntroViewController::stopRefresh()
{
    m_refresh.stop();
    if (refreshButtonImage != nullptr) {
        refreshButtonImage->setSprite(refreshFullSprite);
    }
    if (refreshFillOverlay != nullptr) {
        refreshFillOverlay->setFillAmount(0);
    }
    if (refreshButton != nullptr) {
        refreshButton->setInteractable(true);
    }
    isRefreshing = false;
}

// ---- Live counts ----

void IntroViewController::onSocketMessage(const engine::Json& packet)
{
    // A packet without live counts gives an empty list, so the loop does nothing. A partly
    // readable one gives fewer entries, and the labels not listed keep their last number.
    for (const auto& [label, count] : LiveConnectivityCounts::read(packet)) {
        const std::string text = Format::appendComma(count);
        switch (label) {
        case Label::Holdem:
            setLabel(holdemPlayers, text);
            break;
        case Label::OmahaStud:
            setLabel(omahaStudPlayers, text);
            break;
        case Label::Omaha:
            setLabel(omahaPlayers, text);
            break;
        case Label::OmahaHL:
            setLabel(omahaHLPlayers, text);
            break;
        case Label::FiveOmaha:
            setLabel(fiveOmahaPlayers, text);
            break;
        case Label::FiveOmahaHL:
            setLabel(fiveOmahaHLPlayers, text);
            break;
        case Label::SevenStud:
            setLabel(sevenStudPlayers, text);
            break;
        case Label::SevenStudHL:
            setLabel(sevenStudHLPlayers, text);
            break;
        case Label::NoLimit:
            // The three limit rows are held as nodes, not as texts, so their label has to be
            // looked up below the row.
            setLabel(childLabel(noLimitPlayers), text);
            break;
        case Label::PotLimit:
            setLabel(childLabel(potLimitPlayers), text);
            break;
        case Label::FixedLimit:
            setLabel(childLabel(fixedLimitPlayers), text);
            break;
        case Label::Fleetor:
            setLabel(fleetorPlayers, text);
            break;
        case Label::Tourney:
            setLabel(toruneyPlayers, text);
            break;
        case Label::Sng:
            setLabel(sngPlayers, text);
            break;
        }
    }
    // Runs for every packet, with counts or without. This is the only place that arms the poll, so
    // the first request by this view follows the first packet it receives.
    restartPoll();
}

// One fixed key names the timer, which is how stopPoll cancels it and isPolling finds it.
void IntroViewController::restartPoll()
{
    invoke(std::string(kPollKey), kPollSeconds, [] {
        // The socket manager is looked up when the timer fires, not when it is set, so a
        // connection that has gone in the meantime simply means no request.
        if (SocketController::socketManager != nullptr) {
            SocketController::socketManager->sendCorePacket("LiveConnectivity", engine::Json::object());
        }
    });
}

void IntroViewController::stopPoll()
{
    cancelInvoke(kPollKey);
}

bool IntroViewController::isPolling() const
{
    return isInvoking(kPollKey);
}

// ---- Restrictions and tiles ----

void IntroViewController::onPlayerRestrictions(const engine::Json& restrictionsObj)
{
    // Merges into the stored record instead of replacing it. The tiles are redrawn only once the
    // disable-games record is there, since UpdateMenu reads both.
    RestrictionCopy::merge(playerRestrictions, restrictionsObj);
    if (disableGames.isObject()) {
        UpdateMenu();
    }
}

void IntroViewController::setDisableGames()
{
    // Only the record is replaced here. The tiles follow at the next UpdateMenu, from update() or
    // from new restrictions.
    disableGames = DisableGames::fromPreference(Global::global != nullptr ? Global::global->preference : engine::Json());
}

void IntroViewController::SetHideWithMainIntroCategory(MainIntroCategory category, bool hide)
{
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string. A category with no tile is skipped.
    const auto found = categoryItemTransformDic.find(mainIntroCategoryName(category));
    if (found != categoryItemTransformDic.end() && found->second != nullptr) {
        found->second->setActive(!hide);
    }
}

void IntroViewController::SetDisableWithMainIntroCategory(MainIntroCategory category, bool hide)
{
    SetHideWithMainIntroCategory(category, hide);
}

// Sets every tile on each call, visible or hidden, so a tile comes back by itself once its
// restriction or disable flag is lifted.
void IntroViewController::UpdateMenu()
{
    using Category = MainIntroCategory;
    // An exclusion from poker outranks the single flags: all six poker tiles go, whatever the
    // disable-games record says about them.
    if (LobbyGate::isExcluded(playerRestrictions, "Poker")) {
        for (Category category :
            {Category::Holdem, Category::OmahaStud, Category::Fleetor, Category::Tourney, Category::SitGo, Category::Jackpots}) {
            SetHideWithMainIntroCategory(category, true);
        }
    } else {
        SetHideWithMainIntroCategory(Category::Holdem, isOff(disableGames, "holdemCashGames"));
        SetHideWithMainIntroCategory(Category::OmahaStud, isOff(disableGames, "omahaAndStud"));
        SetHideWithMainIntroCategory(Category::Fleetor, isOff(disableGames, "fleetor"));
        SetHideWithMainIntroCategory(Category::Tourney, isOff(disableGames, "tournaments"));
        // Tourney and SitGo share the "tournaments" flag, so they appear and disappear together.
        SetHideWithMainIntroCategory(Category::SitGo, isOff(disableGames, "tournaments"));
        SetHideWithMainIntroCategory(Category::Jackpots, isOff(disableGames, "jackpots"));
    }
    // One result covers three tiles: Velocor and Cindrel have no flag of their own and follow the
    // casino.
    const bool casinoHidden = isOff(disableGames, "casino") || LobbyGate::isExcluded(playerRestrictions, "Casino");
    for (Category category : {Category::Casino, Category::Velocor, Category::Cindrel}) {
        SetHideWithMainIntroCategory(category, casinoHidden);
    }
    SetHideWithMainIntroCategory(
        Category::Sports, LobbyGate::isExcluded(playerRestrictions, "Sports") || isOff(disableGames, "sports"));
}

// ---- Chips and scrolling ----

namespace {

// Unchecks every chip of a row, then checks the one whose key is the category; a category
// matching none of the keys checks the row's last chip.
void checkOneChip(const std::array<CategoryButtonController*, 5>& chips, const std::array<std::string_view, 4>& keys,
    const std::string& categoryType)
{
    for (CategoryButtonController* chip : chips) {
        if (chip != nullptr) {
            chip->setEnableButton(false);
        }
    }
    // The chips must stand in the order of the keys, with the fallback last. "low" is found at
    // index 2 and checks the third chip; an unknown text makes find return the end, index 4, which
    // is the fifth chip.
    const auto found = std::find(keys.begin(), keys.end(), categoryType);
    CategoryButtonController* checked = chips[static_cast<size_t>(found - keys.begin())];
    if (checked != nullptr) {
        checked->setEnableButton(true);
    }
}

} // namespace

void IntroViewController::setTournamentStateFilter(const std::string& categoryType)
{
    // The text is stored as given, even when it matches none of the keys, so the selection in the
    // global state and the checked chip are set in the same call.
    if (Global::global != nullptr) {
        Global::global->selectedTournamentStateFilterCategory = categoryType;
    }
    checkOneChip({lateRegisteringStateButton, registeringStateButton, announcedStateButton, runningStateButton,
                     finishedStateButton},
        {"Late Reg", "Registering", "Announced", "Running"}, categoryType);
}

void IntroViewController::setTournamentStakesFilter(const std::string& categoryType)
{
    if (Global::global != nullptr) {
        Global::global->selectedTournamentStakesFilterCategory = categoryType;
    }
    checkOneChip({highStakesButton, mediumStakesButton, lowStakesButton, microStakesButton, playStakesButton},
        {"high", "medium", "low", "micro"}, categoryType);
}

void IntroViewController::setScrollUp()
{
    if (scrollRect != nullptr) {
        // Vertical position 1 is the top of the content, while the chip rows below start at
        // horizontal position 0.
        scrollRect->setVerticalNormalizedPosition(1);
    }
    // The chip rows start at their first chip.
    for (engine::ScrollRect* chips : {tournamentGamesStateFilterContents, tournamentGamesStakesFilterContents}) {
        if (chips != nullptr) {
            chips->setHorizontalNormalizedPosition(0);
        }
    }
}

// ---- Texts and colours ----

void IntroViewController::SetLocalizableString()
{
    const auto tile = [this](std::string_view name) {
        const auto found = categoryItemTransformDic.find(name);
        return tileCaption(found != categoryItemTransformDic.end() ? found->second : nullptr);
    };
    using Text = std::optional<std::string>;
    // Applies a change only to a text that was found and keeps a missing one missing, so decorated
    // entries such as "balance-available" still stop the loop below when their text is absent.
    const auto changed = [](Text text, auto change) {
        return text ? Text(change(*text)) : std::nullopt;
    };
    const auto lineOf = [](const std::string& text) { return text + ":"; };
    const auto upper = [](const std::string& text) { return Format::ToUpperAscii(text); };
    const auto newLines = [](const std::string& text) { return Format::replaceNewLine(text); };
    // The order of this list matters because the loop ends at the first gap: with no "casino"
    // entry, the tiles up to Jackpots are set, while Casino, Sports and everything after them keep
    // their text. A null label is different: it is skipped and the loop goes on.
    const std::pair<engine::Text*, Text> lines[] = {
        {tile("Holdem"), LanguageText::findGameView("common", "holdem")},
        {tile("OmahaStud"), titleCase(LanguageText::findWebsiteView1("before-login", "omaha"))},
        {tile("Fleetor"), view2("m-handhistory", "check-fleetor")},
        {tile("Tourney"), view2("header-menu", "tourney")},
        {tile("SitGo"), titleCase(LanguageText::findWebsiteView1("before-login", "sng"))},
        {tile("Jackpots"), view2("m-handhistory", "whirlo")},
        {tile("Casino"), view2("lnb", "casino")},
        {tile("Sports"), view2("lnb", "sports")},
        {omaha, view2("global-common", "Omaha")},
        {omahaHL, view2("global-common", "Omaha H/L")},
        {fiveOmaha, view2("global-common", "5Card Omaha")},
        {fiveOmahaHL, view2("global-common", "5Card Omaha H/L")},
        {sevenStud, view2("global-common", "7Stud")},
        {sevenStudHL, view2("global-common", "7Stud H/L")},
        {balanceAvailableText, changed(view2("cashier", "balance-available"), lineOf)},
        {balanceInPayText, changed(view2("cashier", "balance-in-pay"), lineOf)},
        {depositBtn != nullptr ? tileCaption(depositBtn->node()) : nullptr, changed(view2("cashier", "Deposit"), upper)},
        {noLimitText, view2("global-common", "No Limit")},
        {potLimitText, view2("global-common", "Pot Limit")},
        {fixedLimitText, changed(view2("global-common", "Fixed Limit"), newLines)},
        {guranteedText, view2("global-common", "Guaranteed")},
        {satelliteText, view2("global-common", "Satellite")},
        {krellisText, view2("global-common", "Krellis")},
        {freerollText, view2("global-common", "Freeroll")},
        {privateText, view2("global-common", "Private")},
        {allText, view2("global-common", "all")},
        {stepsText, view2("cashier", "Steps")},
    };
    // The texts go in order; the first one missing from the language tables leaves its label and
    // every later one as they are.
    for (const auto& [label, text] : lines) {
        if (!text) {
            break;
        }
        setLabel(label, text);
    }
    // The caption may now have another width, so the refresh button is placed again.
    layOutBalanceBox();
}

void IntroViewController::UpdateSkinColor()
{
    const Global* state = Global::global;
    // The flag is set only once a colour configuration is there, so a call that comes too early
    // can be repeated later, while one that succeeded is not done twice.
    if (isUpdated || state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    isUpdated = true;
    const engine::Json section = state->colorConfig["introView"];
    const auto colour = [&section](const char* key, const char* fallback) {
        // The fallback stands in for a missing section as a whole, not for a single key missing
        // from it.
        return Format::ParseColor(section.isObject() ? section[key].asString() : fallback);
    };
    if (depositBtn != nullptr) {
        if (auto* image = depositBtn->node()->getComponent<engine::Image>()) {
            image->setColor(colour("depositBtn", "#ff0000"));
        }
    }
    if (infoBox != nullptr) {
        infoBox->setColor(colour("infoBox", "#ffffff"));
    }
    if (balanceAvailableDollarSign != nullptr) {
        balanceAvailableDollarSign->setColor(colour("balanceDollarSign", "#000000"));
    }
    for (engine::Text* label : {balanceAvailableText, balanceAvailableAmountText}) {
        if (label != nullptr) {
            label->setColor(colour("balanceAvailable", "#000000"));
        }
    }
    // The view's own background takes its colour from the "common" section, not from "introView".
    if (auto* background = node()->getComponent<engine::Image>()) {
        const engine::Json common = state->colorConfig["common"];
        background->setColor(Format::ParseColor(common.isObject() ? common["mainBg"].asString() : "#102544"));
    }
}
