// The bubble notice of a table view.
#include "popups/CommonUiBubblePopup.h"

#include "core/TextReplace.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/LobbyMenu.h"
#include "core/lib_pokerrule.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/Text.h"
#include "popups/PopupNodes.h"
#include "popups/ServerTextLinks.h"
#include "popups/SpanMarkup.h"
#include "popups/TournamentLobbyLink.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

// Shows a short notice over a table, with an optional time limit and clickable links. SetAlertMsg
// converts the server's span markup into link tags, fills the label and starts the countdown that
// update runs down before closing the bubble. A clicked link either opens the browser or, for a
// tournament link, stores the target in the Global state and loads the lobby scene.
CommonUiBubblePopup* CommonUiBubblePopup::bubblePopup = nullptr;

namespace {

constexpr std::string_view kPanel = "BubblePopupPanel";
constexpr std::string_view kText = "BubblePopupPanel/Text";

} // namespace

void CommonUiBubblePopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* panel = makeImage(root, kPanel, {760, 96}, {0, 105}, Format::ParseColor("#1C2B3AE6"))->node();
    makeLabel(root, kText, {730, 84}, {}, 22)->node()->addComponent<engine::LinkClickHandler>();
    panel->setActive(false);
}

void CommonUiBubblePopup::awake()
{
    keepInstanceIn(bubblePopup);
    popup_nodes::onLink(node(), kText, this,
        [](CommonUiBubblePopup& bubble, const std::string& linkId) { bubble.OnPointerClick(linkId); });
    setWantsUpdate(true);
}

// An empty message closes the bubble even when isOn is true. A new message replaces the current
// one and restarts its time; a time of 0 or less starts no countdown, so that notice stays until
// it is closed or replaced.
void CommonUiBubblePopup::SetAlertMsg(bool isOn, const std::string& msg, int32_t time, const std::string& /*mlKey*/)
{
    if (isOn && !msg.empty()) {
        setShown(bubblePopupPanel(), true);
        alertTime = time;
        alertMsg = MigrateMsg(msg);
    } else {
        setShown(bubblePopupPanel(), false);
        alertMsg.clear();
        alertTime = 0;
    }
    setLabel(popupText(), alertMsg);
}

void CommonUiBubblePopup::ClosePopup()
{
    SetAlertMsg(false, "", 0, "");
}

// Ends the countdown only; a notice on screen stays there with its text.
void CommonUiBubblePopup::stopTimersAndAnimations()
{
    alertTime = 0;
}

void CommonUiBubblePopup::update(double deltaTime)
{
    if (alertTime <= 0) {
        return;
    }
    alertTime -= deltaTime;
    if (alertTime < 0) {
        ClosePopup();
    }
}

std::string CommonUiBubblePopup::ReplaceFirst(const std::string& text, std::string_view search, std::string_view replace)
{
    // Searching for an empty string would match at position 0 and insert the replacement at the
    // front, so it is treated as not found.
    const std::size_t position = search.empty() ? std::string::npos : text.find(search);
    if (position == std::string::npos) {
        return text;
    }
    std::string result = text;
    result.replace(position, search.size(), replace);
    return result;
}

std::string CommonUiBubblePopup::MigrateMsg(const std::string& text)
{
    std::string converted = text;
    // Quotes go before the tags are collected, so each collected tag still matches the text
    // exactly when ReplaceFirst looks for it.
    std::erase(converted, '"');
    for (const std::string& tag : SpanMarkup::openingTags(converted)) {
        // The values are read without the tag's closing character, so it never becomes part of
        // the last value (and the link stays well formed).
        const std::string_view attributes = SpanMarkup::attributes(tag);
        std::string opening;
        if (tag.find("playType") != std::string::npos) {
            opening = "<link=" + TournamentLobbyLink::make(Format::ParsingData("name", attributes),
                                     Format::ParsingData("playType", attributes))
                + ">";
        } else {
            const std::vector<std::string> addresses = SpanMarkup::addresses(tag);
            // Puts back the quotes that were stripped above. A tag without an address gets an
            // empty link id, which OnPointerClick ignores.
            opening = "<link=\"" + (addresses.empty() ? std::string() : addresses.front()) + "\">";
        }
        converted = ReplaceFirst(converted, tag, opening + std::string(SpanMarkup::kLinkStyle));
        // Each pass uses up one closing span, so with two links in a row the second pass finds the
        // second closing span.
        converted = ReplaceFirst(converted, SpanMarkup::kClosingSpan, SpanMarkup::kClosingLink);
    }
    // The text carries a backslash followed by the letter n, two characters rather than a real
    // newline, hence the escaped search string.
    converted = TextReplace::replaceAll(converted, "\\n", "<br>");
    // Must come last, because it examines the link tags that the loop has just built.
    return ServerTextLinks::showUnsafeLinksAsText(converted, ServerTextLinks::LobbyLinks::Allowed);
}

void CommonUiBubblePopup::OnPointerClick(const std::string& linkId)
{
    if (!isActiveAndEnabled() || linkId.empty()) {
        return;
    }
    if (TournamentLobbyLink::isLobbyLink(linkId)) {
        openTournamentLobby(linkId);
    } else {
        ServerTextLinks::openInBrowser(linkId, "bubble notice");
    }
}

void CommonUiBubblePopup::openTournamentLobby(std::string_view linkId)
{
    const std::optional<TournamentLobbyLink> link = TournamentLobbyLink::parse(linkId);
    Global* state = Global::global;
    // Checked before anything is written, so a malformed link leaves the Global state and the
    // current scene unchanged.
    if (!link || state == nullptr) {
        engine::log::warn("bubble notice: a tournament link that is not well formed was ignored");
        return;
    }
    state->selectedBigLobbyGameNumber = link->gameNumber;
    state->selectedBigLobbyTournamentType = link->playType;
    state->targetIntroView = LobbyMenu::BigLobby;
    state->isFromGC = true;
    engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
    state->isSystemWideInCashGame = true;
    // From a cash table the lobby's way back from the tournament page reopens that table.
    const int32_t focused = Tessary::tessary != nullptr ? Tessary::tessary->gameChannel : -1;
    const GameView* view = Tessary::focusedTable();
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Only an ordinary cash table is remembered; Rush Poker and other games leave the stored table
    // fields as they were. The model check comes first, so without a focused table the slot of -1
    // is not looked up.
    if (model != nullptr && lib_pokerrule::isCashGame(focused) && !lib_pokerrule::isRushPoker(focused)) {
        state->gameNumber = model->gameNumber;
        state->tableNumber = model->tableNumber;
        state->entryIndexes = engine::Json::array();
        state->playType = "Cash";
    }
}

engine::Node* CommonUiBubblePopup::bubblePopupPanel() const
{
    return partNode(kPanel);
}

engine::Text* CommonUiBubblePopup::popupText() const
{
    return part<engine::Text>(kText);
}
