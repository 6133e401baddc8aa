// The deal offer of a jackpot sit-and-go.
#include "popups/CommonUiJackpotDealMakingPopup.h"

#include "core/LanguageText.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/SceneNames.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/PopupNodes.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <array>
#include <vector>

// Runs one table's deal offer, from filling in the labels to sending off the player's choice.
// openPopup writes the prizes and the starting count at once but leaves the panel to a delayed
// call, while setTimeout drives a separate countdown that runs whether or not the panel is up.
// Button clicks and the end of the countdown meet in answer(), which stops the timer before it
// sends anything. Timers are known by string keys, so whoever stops one must use the key it was
// started with. Table data is looked up again through the table view whenever it is needed.
CommonUiJackpotDealMakingPopup* CommonUiJackpotDealMakingPopup::popup = nullptr;

namespace {

constexpr std::string_view kPanel = "JackpotDealMakingPopupPanel";
constexpr std::string_view kTitle = "JackpotDealMakingPopupPanel/Title";
constexpr std::string_view kQuestion = "JackpotDealMakingPopupPanel/WouldYouMakeADeal";
constexpr std::string_view kDealText = "JackpotDealMakingPopupPanel/DealText";
constexpr std::string_view kNoDealText = "JackpotDealMakingPopupPanel/NoDealText";
constexpr std::string_view kDealStructure = "JackpotDealMakingPopupPanel/DealStructure";
constexpr std::string_view kNoDealStructure = "JackpotDealMakingPopupPanel/NoDealStructure";
constexpr std::string_view kDecisions = "JackpotDealMakingPopupPanel/PlayerDecisions";
constexpr std::string_view kRemainTime = "JackpotDealMakingPopupPanel/RemainTime";
constexpr std::string_view kDealBtn = "JackpotDealMakingPopupPanel/DealButton";
constexpr std::string_view kNoDealBtn = "JackpotDealMakingPopupPanel/NoDealButton";
constexpr std::string_view kCloseBtn = "JackpotDealMakingPopupPanel/CloseButton";
// Starting, cancelling and querying the countdown all go through this one key; a different
// spelling in one place would leave the tick running.
constexpr std::string_view kCountdownKey = "dealCountdown";
constexpr std::string_view kShowKey = "dealShow";
constexpr std::string_view kDefaultTextsKey = "dealTexts";
constexpr std::size_t kPlaces = 3;

// An empty translation counts as a missing one, so a prize never stands without its place: with no
// text for the first place the label reads "1st".
std::string placeName(std::string_view key, std::string_view fallback)
{
    const std::optional<std::string> text = LanguageText::findCommonMessage(key);
    return text && !text->empty() ? *text : std::string(fallback);
}

// The six prizes of the two splits, in order: without the deal, then with it; nothing when the
// prizes do not have that shape.
std::optional<std::vector<int64_t>> dealAmounts(const std::vector<engine::Json>& splits)
{
    // The amounts are flattened into one list, split after split, in the order the members are
    // walked. Index 0 to 2 is then the split without the deal and 3 to 5 the one with it, which is
    // what setDealStructure relies on.
    std::vector<int64_t> amounts;
    for (const engine::Json& split : splits) {
        for (const auto& [place, amount] : split.members()) {
            const std::string text = amount.asString();
            const std::optional<int64_t> cents = InvariantNumber::parseInteger(text);
            // One unreadable amount rejects the whole offer, since skipping it would shift the
            // later prizes to the wrong places.
            if (!cents) {
                return std::nullopt;
            }
            amounts.push_back(*cents);
        }
    }
    // Only the total is checked: two splits of three places give 6, while two splits of two places
    // give 4 and are refused.
    if (amounts.size() != 2 * kPlaces) {
        return std::nullopt;
    }
    return amounts;
}

} // namespace

void CommonUiJackpotDealMakingPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    const engine::Color muted = Format::ParseColor("#C9D3E0");
    // The panel comes first because the paths of all the other parts lie beneath it.
    engine::Node* panel = makeImage(root, kPanel, {780, 450}, {}, Format::ParseColor("#102544F5"))->node();
    makeLabel(root, kTitle, {700, 48}, {0, 185}, 32, Format::ParseColor("#FFD54A"))->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, kQuestion, {700, 40}, {0, 130}, 26);
    makeLabel(root, kDealText, {340, 36}, {-185, 75}, 24)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, kNoDealText, {340, 36}, {185, 75}, 24)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, kDealStructure, {360, 60}, {-185, 25}, 18, muted);
    makeLabel(root, kNoDealStructure, {360, 60}, {185, 25}, 18, muted);
    makeLabel(root, kDecisions, {700, 36}, {0, -45}, 22);
    makeLabel(root, kRemainTime, {700, 36}, {0, -90}, 24, Format::ParseColor("#FF7043"));
    makeButton(root, kDealBtn, {300, 72}, {-170, -165}, Format::ParseColor("#43A047"));
    makeButton(root, kNoDealBtn, {300, 72}, {170, -165}, Format::ParseColor("#E53935"));
    makeButton(root, kCloseBtn, {56, 56}, {350, 185}, Format::ParseColor("#616161"));
    setLabel(componentAt<engine::Text>(root, std::string(kCloseBtn) + "/Text"), "X");
    // Only the panel is switched off, not the root, so the popup's component can go on running its
    // timers while nothing is visible.
    panel->setActive(false);
}

void CommonUiJackpotDealMakingPopup::awake()
{
    keepInstanceIn(popup);
    using popup_nodes::onClick;
    onClick(node(), kDealBtn, this, [](CommonUiJackpotDealMakingPopup& deal) { deal.onClickDealBtn(); });
    onClick(node(), kNoDealBtn, this, [](CommonUiJackpotDealMakingPopup& deal) { deal.onClickNoDealBtn(); });
    onClick(node(), kCloseBtn, this, [](CommonUiJackpotDealMakingPopup& deal) { deal.onClickCloseBtn(); });
    // The fixed texts are filled in by a single delayed call; setDefaultTexts does not schedule
    // itself again if it finds nothing to work with.
    invoke(std::string(kDefaultTextsKey), kDefaultTextsDelay, [this] { setDefaultTexts(); });
}

void CommonUiJackpotDealMakingPopup::setDefaultTexts()
{
    // The null test has to come before the language data is read through the same pointer. Outside
    // the table scene, or before the texts are loaded, the labels keep what they have.
    if (engine().scenes().activeSceneName() != SceneNames::kTableScene || Global::global == nullptr
        || Global::global->langGameView.isEmpty()) {
        return;
    }
    const auto text = [](std::string_view key) { return LanguageText::findGameView("jackpotdeal", key).value_or(""); };
    setLabel(part<engine::Text>(kQuestion), text("dealquestion"));
    setLabel(part<engine::Text>(kDealText), text("deal1"));
    setLabel(part<engine::Text>(kNoDealText), text("nodeal1"));
}

void CommonUiJackpotDealMakingPopup::openPopup()
{
    userdicisionCount = 0;
    // The flag is set at once, so during the delay before the panel appears the popup already
    // counts as opened.
    isOpened = true;
    setDealStructure();
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Everyone is still undecided at this point, so passing the seat count as the remaining number
    // makes the line start at zero, for example "0 / 3".
    setRemained(model != nullptr ? model->maxSeat : 0);
    // The panel and the dimming behind it are switched on in the same delayed call, so closePopup
    // can prevent both by cancelling one key.
    invoke(std::string(kShowKey), kShowDelay, [this] {
        setShown(jackpotDealMakingPopupPanel(), true);
        if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
            loading->showDim(true);
        }
    });
}

void CommonUiJackpotDealMakingPopup::closePopup()
{
    // A popup closed before it showed must not show afterwards, nor decline later.
    cancelInvoke(kShowKey);
    stopCountdown();
    setShown(jackpotDealMakingPopupPanel(), false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
    isOpened = false;
}

void CommonUiJackpotDealMakingPopup::setDealStructure()
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const std::optional<std::vector<int64_t>> amounts
        = tournament != nullptr ? dealAmounts(tournament->jackpotDealPrize) : std::nullopt;
    // Without usable prizes the two structure labels are left untouched and the popup still opens;
    // the log is the only trace.
    if (!amounts) {
        engine::log::warn("jackpot deal: the prizes of the deal are not two splits of three places");
        return;
    }
    // Without a model the prizes are formatted as not being real money.
    const bool isReal = model != nullptr && model->mode == "real";
    const std::array<std::string, kPlaces> places = {placeName("GC-ordinal-first", "1st"),
        placeName("GC-ordinal-second", "2nd"), placeName("GC-ordinal-third", "3rd")};
    // The argument is the index where a split begins in the flat list. structure(3) reads amounts
    // 3, 4 and 5 and joins them as "1st - … , 2nd - … , 3rd - …".
    const auto structure = [&](std::size_t first) {
        std::string text;
        for (std::size_t place = 0; place < kPlaces; ++place) {
            if (place > 0) {
                text += " , ";
            }
            text += places[place] + " - " + Format::CentLongFlexFormatWithCent((*amounts)[first + place], isReal);
        }
        return text;
    };
    setLabel(dealStructureText(), structure(kPlaces));
    setLabel(noDealStructureText(), structure(0));
}

void CommonUiJackpotDealMakingPopup::setRemained(int32_t remained)
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const int32_t seats = model != nullptr ? model->maxSeat : 0;
    // The caller gives the number still undecided and the label shows the opposite: with 3 seats
    // and 1 remaining it ends in "2 / 3".
    setLabel(playerDecisions(), LanguageText::findGameView("jackpotdeal", "decisions").value_or("")
            + std::to_string(seats - remained) + " / " + std::to_string(seats));
}

void CommonUiJackpotDealMakingPopup::setTimeout(int32_t time, bool start)
{
    // Zero is kept as it is and makes the first tick decline; only a negative time is replaced.
    // Without `start` this merely corrects the seconds of a countdown that may already be running.
    openTime = time < 0 ? kDefaultTimeout : time;
    if (start) {
        // A repeated call, not a routine: it goes on while another table has the focus and this
        // table's popups are hidden, so the decline is sent on time.
        everySecond(std::string(kCountdownKey), [this] { countdownTick(); });
    }
}

void CommonUiJackpotDealMakingPopup::countdownTick()
{
    // The test comes before the display, so the label never shows 0. From 2 seconds the ticks show
    // 2, then 1, and the third one declines.
    if (openTime <= 0) {
        stopCountdown();
        answer(false);
        return;
    }
    setLabel(remainTime(), countdownText(openTime));
    --openTime;
}

void CommonUiJackpotDealMakingPopup::stopCountdown()
{
    cancelInvoke(kCountdownKey);
}

bool CommonUiJackpotDealMakingPopup::isCountingDown() const
{
    // The timer itself is the state; there is no separate flag that could disagree with it.
    return isInvoking(kCountdownKey);
}

// Ends the pending show and the countdown but leaves the panel, the dimming and isOpened as they
// are, unlike closePopup. No answer is sent.
void CommonUiJackpotDealMakingPopup::stopTimersAndAnimations()
{
    stopCountdown();
    cancelInvoke(kShowKey);
}

void CommonUiJackpotDealMakingPopup::answer(bool accepted)
{
    // The countdown goes first, so that no later tick can send a decline on top of this answer.
    stopCountdown();
    if (GamesApiTournament::gamesApiTournament != nullptr) {
        // The table's own channel goes with the answer, because several tables can have an offer
        // open at once.
        GamesApiTournament::gamesApiTournament->sendMessage_DealMakingConfirmation(tableChannel(), accepted);
    }
    setButtonsHidden();
    // After an acceptance the panel stays up with its buttons gone, so later calls of setRemained
    // can still show how the others decide.
    if (!accepted) {
        closePopup();
    }
}

void CommonUiJackpotDealMakingPopup::onClickDealBtn()
{
    // answer() hides this button, so a second click on Deal finds it hidden and sends nothing.
    if (isActiveAndEnabled() && isShown(dealBtn())) {
        answer(true);
    }
}

void CommonUiJackpotDealMakingPopup::onClickNoDealBtn()
{
    if (isActiveAndEnabled()) {
        answer(false);
    }
}

void CommonUiJackpotDealMakingPopup::onClickCloseBtn()
{
    onClickNoDealBtn();
}

void CommonUiJackpotDealMakingPopup::setButtonsHidden()
{
    setShown(dealBtn(), false);
    setShown(noDealBtn(), false);
}

// The class keeps no pointers to its parts. Each accessor asks for the part by its path, so
// renaming a path constant changes buildPanel and the lookup together.
engine::Node* CommonUiJackpotDealMakingPopup::jackpotDealMakingPopupPanel() const { return partNode(kPanel); }
engine::Text* CommonUiJackpotDealMakingPopup::dealStructureText() const { return part<engine::Text>(kDealStructure); }
engine::Text* CommonUiJackpotDealMakingPopup::noDealStructureText() const
{
    return part<engine::Text>(kNoDealStructure);
}
engine::Text* CommonUiJackpotDealMakingPopup::playerDecisions() const { return part<engine::Text>(kDecisions); }
engine::Text* CommonUiJackpotDealMakingPopup::remainTime() const { return part<engine::Text>(kRemainTime); }
engine::Node* CommonUiJackpotDealMakingPopup::dealBtn() const { return partNode(kDealBtn); }
engine::Node* CommonUiJackpotDealMakingPopup::noDealBtn() const { return partNode(kNoDealBtn); }
