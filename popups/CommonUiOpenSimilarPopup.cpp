// The play-again offer of a table whose tournament has ended.
#include "popups/CommonUiOpenSimilarPopup.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiTournament.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/PopupNodes.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

CommonUiOpenSimilarPopup* CommonUiOpenSimilarPopup::popup = nullptr;

namespace {

constexpr std::string_view kPanel = "OpenSimilarPopupPanel";
constexpr std::string_view kTitle = "OpenSimilarPopupPanel/Title";
constexpr std::string_view kGameTitle = "OpenSimilarPopupPanel/GameTitle";
constexpr std::string_view kRank = "OpenSimilarPopupPanel/Rank";
constexpr std::string_view kQuestion = "OpenSimilarPopupPanel/Question";
constexpr std::string_view kRemainTime = "OpenSimilarPopupPanel/RemainTime";
constexpr std::string_view kCheckBoxPanel = "OpenSimilarPopupPanel/CheckBoxPanel";
constexpr std::string_view kCheckBox = "OpenSimilarPopupPanel/CheckBoxPanel/CheckBox";
constexpr std::string_view kCheckBoxText = "OpenSimilarPopupPanel/CheckBoxPanel/Label";
constexpr std::string_view kYesBtn = "OpenSimilarPopupPanel/YesButton";
constexpr std::string_view kNoBtn = "OpenSimilarPopupPanel/NoButton";
constexpr std::string_view kXBtn = "OpenSimilarPopupPanel/CloseButton";
constexpr std::string_view kCountdownKey = "replayCountdown";
// The check box and the keep-watching label need two seats taken: the player's and another.
constexpr int32_t kSeatsToKeepWatching = 2;

} // namespace

void CommonUiOpenSimilarPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    const engine::Color text = Format::ParseColor("#1A1A1A");
    engine::Node* panel = makeImage(root, kPanel, {760, 470}, {}, engine::Color::kWhite, "popup_box")->node();
    makeLabel(root, kTitle, {700, 50}, {0, 195}, 32, text)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, kGameTitle, {700, 40}, {0, 135}, 26, text);
    makeLabel(root, kRank, {700, 40}, {0, 90}, 24, text);
    makeLabel(root, kQuestion, {700, 90}, {0, 20}, 26, text);
    makeLabel(root, kRemainTime, {700, 36}, {0, -50}, 24, Format::ParseColor("#D32F2F"));
    makeNode(root, kCheckBoxPanel, {700, 50}, {0, -105});
    makeImage(root, kCheckBox, {40, 40}, {-280, 0}, Format::ParseColor("#1A1A1A"), "check_off")
        ->node()
        ->addComponent<engine::Toggle>();
    makeImage(root, std::string(kCheckBox) + "/On", {32, 32}, {}, Format::ParseColor("#00B3ED"), "check_on")
        ->node()
        ->setActive(false);
    makeLabel(root, kCheckBoxText, {520, 40}, {20, 0}, 22, text, engine::TextAlignment::MiddleLeft);
    makeButton(root, kYesBtn, {280, 76}, {-160, -180}, Format::ParseColor("#E53935"));
    makeButton(root, kNoBtn, {280, 76}, {160, -180}, Format::ParseColor("#616161"));
    makeButton(root, kXBtn, {56, 56}, {340, 195}, Format::ParseColor("#616161"))
        ->node()
        ->find("Text")
        ->getComponent<engine::Text>()
        ->setText("X");
    panel->setActive(false);
}

void CommonUiOpenSimilarPopup::awake()
{
    keepInstanceIn(popup);
    using popup_nodes::onClick;
    onClick(node(), kYesBtn, this, [](CommonUiOpenSimilarPopup& offer) { offer.OnClickYesButton(); });
    onClick(node(), kNoBtn, this, [](CommonUiOpenSimilarPopup& offer) { offer.OnClickNoButton(); });
    onClick(node(), kXBtn, this, [](CommonUiOpenSimilarPopup& offer) { offer.OnClickXBtn(); });
    if (engine::Toggle* toggle = checkBox()) {
        toggle->onValueChanged.connect([weak = weakRef(this)](bool isOn) {
            if (CommonUiOpenSimilarPopup* offer = weak.get()) {
                setShown(offer->partNode(std::string(kCheckBox) + "/On"), isOn);
            }
        });
    }
}

void CommonUiOpenSimilarPopup::openPopup()
{
    const int32_t channel = tableChannel();
    GameView* view = CommonUi::tableViewOf(node());
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr) {
        return;
    }
    if (CtrUiPopup::ctrUiPopup != nullptr) {
        CtrUiPopup::ctrUiPopup->OnStopBeforePopUp(channel);
    } else if (auto* box = CommonUi::sibling<CommonUiPopup>(this)) {
        box->closePopUp();
    }
    openTime = tournament->timeout;
    timestamp = tournament->timestamp;
    isOpened = true;
    setBuyViewReMatch();
    setShown(openSimilarPopupPanel(), true);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
    if (engine::Toggle* toggle = checkBox()) {
        toggle->setIsOn(false);
    }
    const PlayView* seats = view->playerView();
    const bool offersKeepWatching = lib_pokerrule::isCombinePromptPopupTournamentCondition(channel)
        && seats != nullptr && seats->getSeatPlayerCount() >= kSeatsToKeepWatching;
    setShown(checkBoxPanel(), offersKeepWatching);
    if (offersKeepWatching) {
        setLabel(checkBoxText(), LanguageText::findGameView("common", "keep-watching-the-current-table").value_or(""));
    }
    // The countdown starts once the offer shows, so an offer that is already out of time closes
    // for good at its first step.
    everySecond(std::string(kCountdownKey), [this] { countdownTick(); });
}

void CommonUiOpenSimilarPopup::countdownTick()
{
    if (openTime <= 0) {
        OnClickNoButton();
        return;
    }
    setLabel(remainTimeText(), countdownText(openTime));
    --openTime;
}

void CommonUiOpenSimilarPopup::stopCountdown()
{
    cancelInvoke(kCountdownKey);
}

void CommonUiOpenSimilarPopup::closePopup()
{
    isOpened = false;
    stopCountdown();
    setShown(openSimilarPopupPanel(), false);
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

void CommonUiOpenSimilarPopup::OnClickYesButton()
{
    closePopup();
    if (GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->sendMessage_ReplayConfirmation(tableChannel(), false);
    }
}

void CommonUiOpenSimilarPopup::OnClickNoButton()
{
    closePopup();
    if (GamesApiTournament::gamesApiTournament != nullptr) {
        GamesApiTournament::gamesApiTournament->sendMessage_ReplayConfirmation(tableChannel(), true);
    }
}

void CommonUiOpenSimilarPopup::OnClickXBtn()
{
    closePopup();
    const int32_t channel = tableChannel();
    if (channel >= 0) {
        lib_path::closeWindow(channel);
    }
}

void CommonUiOpenSimilarPopup::stopTimersAndAnimations()
{
    stopCountdown();
}

bool CommonUiOpenSimilarPopup::isKeepWatchingChecked() const
{
    const engine::Toggle* toggle = checkBox();
    return toggle != nullptr && toggle->isOn();
}

std::string CommonUiOpenSimilarPopup::entryAmountText(
    const engine::Json& currency, const tournamentModel& tournament, bool isReal)
{
    const std::string currencyType = currency["type"].asString();
    if (currencyType.empty()) {
        return Format::CentFixFormatWithCent(tournament.buyIn + tournament.buyInFee, isReal);
    }
    const int64_t value = currency["value"].asInt();
    if (currencyType == "Tournament Dollars") {
        return Format::CentToTournamentDollorCurrencyFlexed(value);
    }
    if (currencyType == "Cash") {
        return Format::CentFixFormatWithCent(value, isReal);
    }
    if (currencyType == "Free") {
        return "";
    }
    std::string ticketName;
    if (Global::global != nullptr) {
        const auto found = Global::global->useableTicketToDetails.find(currency["value"].asString());
        if (found != Global::global->useableTicketToDetails.end()) {
            ticketName = found->second["name"]["text"].asString();
        }
    }
    return "Ticket(" + ticketName + ")";
}

void CommonUiOpenSimilarPopup::setBuyViewReMatch()
{
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool isReal = model->mode == "real";
    const engine::Json currency = GamesApiTournament::gamesApiTournament != nullptr
        ? GamesApiTournament::gamesApiTournament->getCurrency(tableChannel(), true, false)
        : engine::Json();
    const std::string currencyType = currency["type"].asString();

    std::string question = currencyType == "Free"
        ? LanguageText::findGameView("common", "replay-ask-freeroll").value_or("")
        : TextReplace::replaceAll(
              LanguageText::findGameView("common", "replay-ask").value_or(""), "%1",
              entryAmountText(currency, *tournament, isReal));
    setLabel(questionText(), TextReplace::replaceAll(question, "\\r\\n", "\r\n"));
    setLabel(popupTitle(), LanguageText::findGameView("common", "replay-title").value_or(""));
    setLabel(yesBtnText(), LanguageText::findGameView("common", "yes-btn").value_or(""));
    setLabel(noBtnText(), LanguageText::findGameView("common", "no-btn").value_or(""));

    std::string gameTitle = model->tableTitle + " ";
    if (tournament->buyIn > 0) {
        gameTitle += " " + Format::CentFixFormatWithCent(tournament->buyIn, isReal);
    }
    if (tournament->buyInFee > 0) {
        gameTitle += " + " + Format::CentFixFormatWithCent(tournament->buyInFee, isReal);
    }
    setLabel(gameTitleText(), gameTitle);

    std::string rank = TextReplace::replaceAll(LanguageText::findGameView("regame", "rank").value_or(""), "%1", tournament->myRank);
    if (!tournament->prizeType.empty()) {
        rank += " " + LanguageText::findGameView("regame", "prize").value_or("") + ":" + tournament->prizeType;
    }
    setLabel(rankText(), rank);
}

engine::Node* CommonUiOpenSimilarPopup::openSimilarPopupPanel() const { return partNode(kPanel); }
engine::Text* CommonUiOpenSimilarPopup::popupTitle() const { return part<engine::Text>(kTitle); }
engine::Text* CommonUiOpenSimilarPopup::gameTitleText() const { return part<engine::Text>(kGameTitle); }
engine::Text* CommonUiOpenSimilarPopup::rankText() const { return part<engine::Text>(kRank); }
engine::Text* CommonUiOpenSimilarPopup::questionText() const { return part<engine::Text>(kQuestion); }
engine::Text* CommonUiOpenSimilarPopup::remainTimeText() const { return part<engine::Text>(kRemainTime); }
engine::Text* CommonUiOpenSimilarPopup::yesBtnText() const { return part<engine::Text>(std::string(kYesBtn) + "/Text"); }
engine::Text* CommonUiOpenSimilarPopup::noBtnText() const { return part<engine::Text>(std::string(kNoBtn) + "/Text"); }
engine::Node* CommonUiOpenSimilarPopup::checkBoxPanel() const { return partNode(kCheckBoxPanel); }
engine::Text* CommonUiOpenSimilarPopup::checkBoxText() const { return part<engine::Text>(kCheckBoxText); }
engine::Toggle* CommonUiOpenSimilarPopup::checkBox() const { return part<engine::Toggle>(kCheckBox); }
