// What the page's panels share, and the more-information, prize pool and all-prizes panels.
#include "tournaments/page/TournamentDetailPanel.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/page/LobbyperFields.h"

#include <algorithm>
#include <regex>

using engine::Json;
using namespace lobbyper_fields;

// ---- Common ----

void TournamentDetailPanel::ensureSetUp()
{
    // Both opening and closing call this, so the setup happens once, whichever comes first. The
    // flag is raised before the work, so a call back into this method from one of the steps
    // returns at once.
    if (m_isSetUp) {
        return;
    }
    m_isSetUp = true;
    recordPositions();
    UpdateSkinColor();
    SetLocalizableString();
}

void TournamentDetailPanel::openPanel()
{
    // The order matters: positions are recorded before the opening starts to use them, and the
    // contents are filled once the opening has begun.
    ensureSetUp();
    beginOpening();
    fill();
}

void TournamentDetailPanel::closePanel(bool immediateClose)
{
    // The contents are cleared on each path before the way of closing is chosen. An immediate
    // close skips the animation, a visible sheet slides out, and a missing or inactive sheet
    // leaves just the container to close.
    ensureSetUp();
    clearForClose();
    if (immediateClose) {
        closeAtOnce(immediateCloseHides());
    } else if (body != nullptr && body->activeSelf()) {
        beginClosing(animatedCloseHides());
    } else {
        hideEmptyContainer();
    }
}

void TournamentDetailPanel::hideEmptyContainer()
{
    // A container left shown without its sheet has nothing to slide out: it just closes.
    if (TournamentPanelsContainerController* holder = TournamentPanelsContainerController::above(node())) {
        holder->closeContainer(true);
    }
}

void TournamentDetailPanel::setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setActive(shown);
    }
}

void TournamentDetailPanel::destroyAllChildren()
{
    // The row list is asked for zero rows; no node is removed by this method itself.
    showRows(0);
}

void TournamentDetailPanel::showRows(std::size_t count)
{
    if (rowList != nullptr) {
        rowList->setCount(count);
    }
}

// Looks a colour up in this panel's section of the skin configuration. The fallback is used when
// the section is missing or its text is not a readable colour. The fallback itself must be a valid
// colour, because it is unwrapped without a check.
engine::Color TournamentDetailPanel::sectionColour(std::string_view key, std::string_view fallback) const
{
    const Global* state = Global::global;
    // A shared empty value gives the reference below something to bind to when there is no global
    // state.
    static const Json none;
    const Json& section = state != nullptr ? state->colorConfig.member(colourSection()) : none;
    const std::string text = section.isObject() ? PacketFields::textOf(section.member(key)) : std::string(fallback);
    return engine::Color::fromHtml(text).value_or(*engine::Color::fromHtml(fallback));
}

void TournamentDetailPanel::UpdateSkinColor()
{
    // Without a skin configuration the images keep the colours they already have. The fallback
    // colours below come into play only when a configuration exists but lacks a usable entry.
    if (Global::global == nullptr || !Global::global->colorConfig.isObject()) {
        return;
    }
    if (auto* image = body != nullptr ? body->getComponent<engine::Image>() : nullptr) {
        image->setColor(sectionColour("bg", "#102544"));
    }
    if (auto* image = closeBtn != nullptr ? closeBtn->getComponent<engine::Image>() : nullptr) {
        image->setColor(sectionColour("btnClose", "#ffffff"));
    }
}

// ---- More information ----

std::optional<std::string> TournamentMoreInfoPanelController::MigrateMsg(std::string textToBind)
{
    // Turns a server description into the markup the text label understands. Quotes are removed
    // first, which is why the patterns below look for links without them. The result is empty when
    // a span tag has no address to go with it.
    textToBind.erase(std::remove(textToBind.begin(), textToBind.end(), '"'), textToBind.end());
    // The memo's own links lost their quotes with the rest: they get them back, so every link of
    // the text has the one form the memo binding writes.
    static const std::regex bareLink(R"(<link=([^>]+)>)");
    textToBind = std::regex_replace(textToBind, bareLink, "<link=\"$1\">");
    static const std::regex spanTag(R"(<span\s[a-zA-Z0-9\-_./?=&"\s:]+[>$])");
    static const std::regex address(R"((https?://|www\.)[a-zA-Z0-9\-_./?=&]+)");
    // Tags are copied out before the text is changed, since the search iterators point into
    // textToBind and a replacement would invalidate them.
    std::vector<std::string> tags;
    std::vector<std::string> links;
    for (auto found = std::sregex_iterator(textToBind.begin(), textToBind.end(), spanTag); found != std::sregex_iterator(); ++found) {
        tags.push_back(found->str());
    }
    for (const std::string& tag : tags) {
        for (auto found = std::sregex_iterator(tag.begin(), tag.end(), address); found != std::sregex_iterator(); ++found) {
            links.push_back(TextReplace::replaceAll("<link=\"%1\">", "%1", found->str()));
        }
    }
    // The loop below takes one link per tag by position. With fewer links than tags it would read
    // past the end of the list, so the conversion gives up here.
    if (links.size() < tags.size()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < tags.size(); ++index) {
        // Each opening span becomes a link followed by colour and underline. The first pass
        // already replaces the closing spans throughout the text, and later passes find none left.
        // A text without matching opening spans skips both steps.
        textToBind = TextReplace::replaceAll(textToBind, tags[index], links[index] + "<color=#00B3ED><u>");
        textToBind = TextReplace::replaceAll(textToBind, "</span>", "</u></color></link>");
    }
    // The server writes line breaks and tabs as a backslash and a letter. These pairs must be
    // handled before the lone backslashes are removed, or the letters n and t would be left in the
    // text.
    textToBind = TextReplace::replaceAll(textToBind, "\\n", "<br>");
    textToBind = TextReplace::replaceAll(textToBind, "\\t", "");
    textToBind.erase(std::remove(textToBind.begin(), textToBind.end(), '\\'), textToBind.end());
    return textToBind;
}

void TournamentMoreInfoPanelController::bindText(const std::string& textToBind)
{
    // On a failed conversion both m_text and the label keep the previous description.
    std::optional<std::string> converted = MigrateMsg(textToBind);
    if (!converted) {
        engine::log::warn("tournament page: a description whose span tags lack addresses keeps the previous text");
        return;
    }
    // The converted text is kept even when there is no label to show it.
    m_text = std::move(*converted);
    if (text != nullptr) {
        text->setText(m_text);
    }
}

void TournamentMoreInfoPanelController::OnPointerClick(engine::Vec2 position)
{
    // A click counts only while both the panel and its text are visible in the scene. linkAt then
    // gives the link under the pointer, if there is one, and a click beside the links does
    // nothing.
    if (text == nullptr || !node()->activeInHierarchy() || !text->node()->activeInHierarchy()) {
        return;
    }
    if (std::optional<std::string> link = text->linkAt(position); link && !link->empty()) {
        openLink(*link);
    }
}

// Returns false for a refused address and otherwise what the browser service answers.
bool TournamentMoreInfoPanelController::openLink(std::string_view address)
{
    // A description comes from the server: only web addresses leave the client.
    std::string target(address);
    // The lowered copy serves the prefix tests alone. The address is opened in its own spelling,
    // because upper and lower case can matter in a path.
    const std::string lowered = Format::ToLowerAscii(target);
    if (lowered.rfind("www.", 0) == 0) {
        target = "https://" + target;
    } else if (lowered.rfind("http://", 0) != 0 && lowered.rfind("https://", 0) != 0) {
        engine::log::warn("tournament page: a description link that is not a web address is not opened");
        return false;
    }
    return engine().services().browser().open(target);
}

// ---- Prize pool ----

void TournamentPrizePoolPanelController::initDatas()
{
    gameDataSet = Json::object();
    gameDetailSet = Json::object();
    // The prize list belongs to the caller. Dropping the pointer leaves the list itself untouched.
    prizeOrderDataSet = nullptr;
    chipLeaderFlightPool.clear();
    multiDay1Rank.clear();
    multiDay1Prize.clear();
    isMultiday = isFlightPrize = isTimeBased = isCashBack = isLiveEvent = false;
}

void TournamentPrizePoolPanelController::bindDataSets(const Json& game, const Json& detail, std::vector<Json>* prizes,
    bool flightPrize, bool cashBack, bool liveEvent, bool timeBased, std::string chipLeader, std::string day1Rank,
    std::string day1Prize, bool savingPrize)
{
    // Old values are cleared first, so nothing of the previous game stays in the fields reset
    // there. The prize list is then borrowed, not copied: it must outlive its use here, and
    // setPrizePoolTable sorts it in place.
    initDatas();
    gameDataSet = game;
    gameDetailSet = detail;
    prizeOrderDataSet = prizes;
    isFlightPrize = flightPrize;
    isCashBack = cashBack;
    isLiveEvent = liveEvent;
    isTimeBased = timeBased;
    chipLeaderFlightPool = std::move(chipLeader);
    multiDay1Rank = std::move(day1Rank);
    multiDay1Prize = std::move(day1Prize);
    isSavingPrize = savingPrize;
    // This flag is not passed in but derived, so the new game data must already be in place.
    isMultiday = holds(gameDataSet, "MultiDay");
}

int TournamentPrizePoolPanelController::prizePoolTitleSetter()
{
    engine::Text* lines[] = {firstPrizePoolLabel, secondPrizePoolLabel, thirdPrizePoolLabel, fourthPrizePoolLabel};
    // Live and time-based events keep their titles but show no amounts.
    const bool hideAmounts = isLiveEvent || isTimeBased;
    const auto value = [&](const char* field) {
        return hideAmounts || !gameDetailSet.has(field) ? std::string() : PacketFields::textOf(gameDetailSet.member(field));
    };
    const auto line = [&](const char* key, const char* field) {
        return Format::ToUpperAscii(tournamentText(key)) + ": " + value(field);
    };
    std::vector<std::string> shown;
    const bool bounty = PacketFields::boolOr(gameDataSet.member("bountyEnable"), false);
    const bool hasFlightPool = gameDetailSet.has("displayFlightPrizePool");
    // The first matching case wins: bounty, cash back in a flight, saving prize, then the ordinary
    // single line. A bounty game with a flight pool is the fullest case and uses the four labels.
    if (bounty) {
        shown = {line("TotalPrizePool", "displayPrizePool"), line("RegularPrizePool", "displayRegularPrizePool"),
            line("BountyPrizePool", "displayBountyPrizePool")};
        if (isFlightPrize && hasFlightPool) {
            shown.push_back(line("FlightPrizePool", "displayFlightPrizePool"));
        }
    } else if (isCashBack && isFlightPrize) {
        shown = {line("PrizePool", "displayRegularPrizePool")};
        if (hasFlightPool) {
            shown.push_back(line("FlightPrizePool", "displayFlightPrizePool"));
        }
    } else if (isSavingPrize && gameDetailSet.has("displayPromoFee")) {
        shown = {line("PrizePool", "displayPrizePool")};
    } else if (isSavingPrize) {
        shown = {line("PrizePool", "displayPrizePool"), line("RegularPrizePool", "displayRegularPrizePool"),
            Format::ToUpperAscii(PacketFields::textOf(gameDetailSet.member("displaySavingPrizePoolText"))) + ": "
                + value("displaySavingPrizePool")};
    } else {
        shown = {line("PrizePool", "displayPrizePool")};
    }
    // The loop runs over the labels and not the lines, so labels left over from a longer text are
    // hidden. A label missing from the scene is skipped.
    for (std::size_t index = 0; index < 4; ++index) {
        if (lines[index] == nullptr) {
            continue;
        }
        lines[index]->node()->setActive(index < shown.size());
        if (index < shown.size()) {
            lines[index]->setText(shown[index]);
        }
    }
    const int count = static_cast<int>(shown.size());
    // Sizing also puts the sheet back at its hiding place and starts it moving, so it is done only
    // when the number of lines has changed.
    if (count != textLineCount) {
        sizeForLines(count);
    }
    return count;
}

void TournamentPrizePoolPanelController::sizeForLines(int lines)
{
    textLineCount = static_cast<uint8_t>(lines);
    if (body == nullptr) {
        return;
    }
    // The original size and height are taken once. Later sizes are scaled from them, since scaling
    // an already resized sheet would shrink it further with each change.
    if (isPanelOpenedFirst) {
        isPanelOpenedFirst = false;
        originalSize = body->transform().size;
        originalYPos = openedPosition.y;
    }
    // Indexed by the number of lines; four lines keep the full size. A sheet 840 high with two
    // lines becomes 840 * 600 / 700 = 720 and rests at 360.
    const float heights[] = {550, 550, 600, 650, 700};
    const float height = originalSize.y * heights[std::clamp(lines, 0, 4)] / 700.0F;
    body->transform().size = {originalSize.x, height};
    // A shorter sheet rests lower, its bottom edge on the container's.
    openingGoal = {bodyPosition().x, height / 2};
    openedPosition = openingGoal;
    // The slide starts from the hiding place again, so the sheet rises to its new goal at its new
    // size.
    placeBody({bodyPosition().x, static_cast<float>(kPanelHidingYPos)});
    isMoving = true;
}

void TournamentPrizePoolPanelController::setPrizePoolTable()
{
    prizePoolTitleSetter();
    rows.clear();
    const std::string placesPaid = Format::ToUpperAscii(commonText("PlacesPaid"));
    if (prizeOrderDataSet == nullptr || prizeOrderDataSet->empty()) {
        if (paidBoxText != nullptr) {
            paidBoxText->setText(placesPaid + ": 0");
        }
        showRows(0);
        return;
    }
    std::vector<Json>& prizes = *prizeOrderDataSet;
    const auto leading = [](const Json& value) { return leadingNumber(value); };
    // The sort changes the caller's list. It compares the leading number of the place texts, so 9
    // comes before 10, which text order would reverse. The field used is one that both prizes
    // have, with the plain "place" as the last resort; equal places keep their order.
    std::stable_sort(prizes.begin(), prizes.end(), [&](const Json& a, const Json& b) {
        if (a.has("displayPlace") && b.has("displayPlace")) {
            return leading(a.member("displayPlace")) < leading(b.member("displayPlace"));
        }
        if (a.has("places") && b.has("places")) {
            return leading(a.member("places")) < leading(b.member("places"));
        }
        return PacketFields::longOr(a.member("place"), 0) < PacketFields::longOr(b.member("place"), 0);
    });
    // Valid only after the sort: the last prize then carries the lowest paid place. For a range of
    // places, its end is taken.
    const Json& last = prizes.back();
    const std::string lastPlace = last.has("places") ? rangeOf(PacketFields::textOf(last.member("places"))).last
                                                     : PacketFields::textOf(last.member("place"));
    std::string tail;
    // Three outcomes: a time-based game adds nothing, a live event adds the colon without a
    // number, and other games add the last paid place.
    if (!isTimeBased) {
        tail = " : " + (gameDataSet.isObject() && !isLiveEvent ? lastPlace : std::string());
    }
    if (paidBoxText != nullptr) {
        paidBoxText->setText(placesPaid + " " + tail);
    }
    if (isMultiday) {
        const Json& upper = gameDataSet.member("upperTournamentNumber");
        // A cash-back flight that leads to another tournament shows the chip leader and day-one
        // texts in place of the prize rows. The field can be present but null, so both are tested.
        if (isCashBack && gameDataSet.has("upperTournamentNumber") && !upper.isNull()) {
            setShown(normalContainer, false);
            setShown(multidayContainer, true);
            for (auto [label, value] : {std::pair{chipLeaderFlightPoolTransform, &chipLeaderFlightPool},
                     std::pair{multiDay1RankText, &multiDay1Rank}, std::pair{multiDay1PrizeText, &multiDay1Prize}}) {
                if (label != nullptr) {
                    label->setText(*value);
                }
            }
            showRows(0);
            return;
        }
        // A finished flight with a following tournament lists no prizes of its own.
        if (gameDataSet.has("upperTournamentNumber") && gameDataSet.member("state").stringView() == "Finished") {
            showRows(0);
            return;
        }
    }
    setShown(normalContainer, true);
    setShown(multidayContainer, false);
    for (const Json& prize : prizes) {
        // The ready-made display texts are preferred. Without them the place number and the
        // English name of the first prize stand in.
        const std::string place = PacketFields::textOf(prize.has("displayPlace") ? prize.member("displayPlace") : prize.member("place"));
        const std::string award = prize.has("displayAward")
            ? PacketFields::textOf(prize.member("displayAward"))
            : PacketFields::textOf(prize.member("prizes")[0].member("value").member("name").member("@contents").member("eng"));
        rows.push_back({{place, award}, {}, {}});
    }
    // The rows are complete before the list is told how many there are, so their data is there
    // when it asks.
    showRows(rows.size());
}

void TournamentPrizePoolPanelController::clearForClose()
{
    rows.clear();
    destroyAllChildren();
    if (dim != nullptr) {
        dim->node()->setActive(false);
    }
    // The sheet slides out straight down from its current horizontal position. The changed target
    // holds for this one close, and onSlideOutEnded puts the original back.
    closedPosition = {bodyPosition().x, static_cast<float>(kPanelHidingYPos)};
    setShown(multidayContainer, false);
}

void TournamentPrizePoolPanelController::onSlideOutEnded()
{
    // Undoes what clearForClose and sizeForLines changed, so the next opening starts from the
    // recorded positions.
    closedPosition = originalClosedPosition;
    openedPosition = originalOpenedPosition;
}

void TournamentPrizePoolPanelController::UpdateSkinColor()
{
    // The base method may return early for lack of a configuration, but that does not stop this
    // one, so the same test is needed again below.
    TournamentDetailPanel::UpdateSkinColor();
    if (Global::global == nullptr || !Global::global->colorConfig.isObject()) {
        return;
    }
    if (auto* image = paidBox != nullptr ? paidBox->getComponent<engine::Image>() : nullptr) {
        image->setColor(sectionColour("paidBox", "#ffffff"));
    }
}

// ---- All prizes ----

void TournamentAllPrizesPanelController::setAllPrizesDatas()
{
    std::string lines;
    for (const Json& prize : prizeOrderDataSet) {
        // The break goes before each line except the first, so the text has none at its end. An
        // empty prize list clears the label.
        if (!lines.empty()) {
            lines += "<br>";
        }
        lines += tournamentText("Place") + " " + PacketFields::textOf(prize.member("place")) + ": "
            + PacketFields::textOf(prize.member("displayAward"));
    }
    if (prizesText != nullptr) {
        prizesText->setText(lines);
    }
}

void TournamentAllPrizesPanelController::SetLocalizableString()
{
    if (titleText != nullptr) {
        titleText->setText(Format::ToUpperAscii(tournamentText("AllPrizes")));
    }
}
