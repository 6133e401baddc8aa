// The my-tournaments view.
#include "tournaments/lists/MyTournamentsController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "lobby/ListRows.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/SocketController.h"
#include "tournaments/lists/MyTournamentsRow.h"
#include "tournaments/lists/TournamentListRules.h"

#include <algorithm>
#include <exception>

using engine::Json;

namespace {

// Appends the elements of `from` that `to` does not hold yet (the same object counts once).
void appendOnce(MyTournamentsController::GameList& to, const MyTournamentsController::GameList& from)
{
    // Each element is checked against the list as it grows, so a repeat inside one source list is
    // dropped as well, and the order of first appearance is kept.
    for (const Json& element : from) {
        const bool held = std::any_of(to.begin(), to.end(), [&](const Json& kept) { return kept.sameNode(element); });
        if (!held) {
            to.push_back(element);
        }
    }
}

bool isCash(const Json& element)
{
    return element.member("playType").stringView() == "Cash";
}

// A missing list and a value that is not an array both count as 0 entries.
std::size_t entryCount(const Json& element)
{
    const Json& entries = element.member("entryIndexes");
    return entries.isArray() ? entries.size() : 0;
}

// Game 55 at table 2 gives "55:2". The table is part of the key because a player can sit at
// several tables of one cash game.
std::string gameKey(const Json& element)
{
    return PacketFields::textOf(element.member("gameNumber")) + ":" + PacketFields::textOf(element.member("tableNumber"));
}

// Tells whether the answer's class path is one of three kinds this view shows. The length and the
// first two words are compared; the remaining words are free.
bool isDataSetAnswer(const Json& classes)
{
    const auto at = [&](std::size_t index, std::string_view word) { return classes[index].stringView() == word; };
    return (classes.size() == 4 && at(0, "games") && at(1, "tournament")) || (classes.size() == 3 && at(0, "tables") && at(1, "cash"))
        || (classes.size() == 3 && at(0, "games") && at(1, "zone-cash"));
}

} // namespace

void MyTournamentsController::awake() {}

void MyTournamentsController::start()
{
    UpdateSkinColor();
    SetLocalizableString();
}

// Rows from an earlier showing are dropped before the registered games are asked for again, so old
// data does not stand in the view while the answer is on its way.
void MyTournamentsController::onEnable()
{
    refreshMyGames();
    if (SocketController::socketManager != nullptr) {
        SocketController::socketManager->fetchRegisteredGames();
    }
}

// With the rows gone, a data set that arrives while the view is hidden finds nothing to fill.
void MyTournamentsController::onDisable()
{
    refreshMyGames();
}

namespace {

// Rows go at the end of the frame; hidden at once, they take no room in this frame's layout.
void dropRows(std::vector<engine::Node*>& rows)
{
    // The nodes still exist after destroy() until the frame ends, so layoutLists() may meet them;
    // it counts inactive rows as height 0.
    for (engine::Node* row : rows) {
        row->setActive(false);
        row->destroy();
    }
    rows.clear();
}

} // namespace

void MyTournamentsController::refreshMyGames()
{
    registeredGames.clear();
    runningGames.clear();
    dropRows(myTournamentsInstanceList);
    m_rowPlan.clear();
    // Makes the next lists build and lay out the rows even when their plan is empty, which would
    // otherwise equal the cleared m_rowPlan.
    isInited = false;
}

// Hides a game that has an entry list with nothing in it. Cash games, and games that carry no
// entryIndexes at all, are shown regardless.
bool MyTournamentsController::isShown(const Json& element)
{
    return isCash(element) || !element.has("entryIndexes") || entryCount(element) > 0;
}

// One row per entry, and at least one so that a game without an entry list still appears.
std::size_t MyTournamentsController::registeredRowCount(const Json& element)
{
    return std::max<std::size_t>(entryCount(element), 1);
}

// Pooled and cash games get a row per entry, other running games a single row: three entries make
// three rows for a pooled game and one for a scheduled game.
std::size_t MyTournamentsController::runningRowCount(const Json& element)
{
    const bool isPerEntry = TournamentListRules::holds(element, "Pooled") || isCash(element);
    return isPerEntry && entryCount(element) > 1 ? entryCount(element) : 1;
}

// Merges the incoming lists into two, filters them, and rebuilds the rows if the set of rows has
// changed. The data sets are asked for on every call, so rows that were kept still get fresh data
// through bindDataSetOnDataSetResultReceived().
void MyTournamentsController::OnRegisteredAndRunningGames(const GameList& registeredSngGames,
    const GameList& registeredScheduledGames, const GameList& registeredSngRunningGames,
    const GameList& registeredScheduledRunningGames, const GameList& registeredFleetorSatelliteGames,
    const GameList& registeredPooledGames, const GameList& registeredPooledRunningGames, const GameList& registeredCashGames,
    const GameList& registeredFleetorGames)
{
    const bool isNextPhase = Global::global != nullptr && Global::global->isNextPahseAccount();
    GameList running;
    appendOnce(running, registeredSngRunningGames);
    appendOnce(running, registeredScheduledRunningGames);
    appendOnce(running, registeredPooledRunningGames);
    appendOnce(running, registeredCashGames);
    appendOnce(running, registeredFleetorGames);
    GameList registered;
    appendOnce(registered, registeredSngGames);
    appendOnce(registered, registeredScheduledGames);
    appendOnce(registered, registeredPooledGames);
    // A fast-fold satellite is a running table only where next-phase accounts may open it.
    appendOnce(isNextPhase ? running : registered, registeredFleetorSatelliteGames);
    // copy_if appends, so the members have to be emptied first or games from the previous call
    // would stay.
    runningGames.clear();
    registeredGames.clear();
    std::copy_if(running.begin(), running.end(), std::back_inserter(runningGames), isShown);
    std::copy_if(registered.begin(), registered.end(), std::back_inserter(registeredGames), isShown);

    const std::vector<std::string> plan = rowPlan();
    // Comparing plans avoids destroying and rebuilding the rows when the same games and entries
    // come in again.
    if (!isInited || plan != m_rowPlan) {
        buildRows();
        m_rowPlan = plan;
        isInited = true;
    }
    // Must follow buildRows(), because an answer is bound to rows that already exist.
    for (const GameList* list : {&registeredGames, &runningGames}) {
        for (const Json& element : *list) {
            askDataSet(element);
        }
    }
}

// Lists one text per row, in the order buildRows() makes them, and must use the same row counts.
// Registered game 55 at table 2 with entries 1 and 3 gives "r55:2#1" and "r55:2#3"; once it runs,
// the prefix becomes "p", so moving between the lists changes the plan.
std::vector<std::string> MyTournamentsController::rowPlan() const
{
    std::vector<std::string> plan;
    for (const Json& element : registeredGames) {
        for (std::size_t index = 0; index < registeredRowCount(element); ++index) {
            plan.push_back("r" + gameKey(element) + "#" + PacketFields::textOf(element.member("entryIndexes")[index]));
        }
    }
    for (const Json& element : runningGames) {
        for (std::size_t index = 0; index < runningRowCount(element); ++index) {
            plan.push_back("p" + gameKey(element) + "#" + PacketFields::textOf(element.member("entryIndexes")[index]));
        }
    }
    return plan;
}

// The old rows go first, so without a row template the lists are left empty.
void MyTournamentsController::buildRows()
{
    dropRows(myTournamentsInstanceList);
    if (!myTournamentRow) {
        return;
    }
    const auto build = [&](const GameList& list, engine::Node* container, std::size_t (*count)(const Json&)) {
        if (container == nullptr) {
            return;
        }
        for (const Json& element : list) {
            for (std::size_t index = 0; index < count(element); ++index) {
                engine::Node* row = myTournamentRow(container);
                if (auto* controller = row->getComponent<MyTournamentsRow>()) {
                    // The row shows the list's own element until the fuller data set arrives.
                    controller->setDataSet(element);
                }
                myTournamentsInstanceList.push_back(row);
            }
        }
    };
    build(registeredGames, registeredContentContainer, &registeredRowCount);
    build(runningGames, runningContents, &runningRowCount);
    // Runs once both lists are filled, since the position of the lower list depends on the height
    // of the upper one.
    layoutLists();
}

void MyTournamentsController::askDataSet(const Json& element)
{
    // A redefinedPlayType takes precedence over playType when choosing the request.
    const std::string playType = PacketFields::textOf(element.has("redefinedPlayType") ? element.member("redefinedPlayType")
                                                                                       : element.member("playType"));
    const int32_t tableNumber = element.has("tableNumber") ? PacketFields::intOr(element.member("tableNumber"), 1) : 1;
    const bool hasText = element.member("title").has("text");
    getDataSetWithGameNumber(playType, PacketFields::intOr(element.member("gameNumber"), 0), tableNumber, hasText);
}

// Picks the request by play type. A cash game whose title has a text is asked for by game and
// table; one without, like a "Fleetor" game, is asked for by game number alone. A play type not
// named here sends nothing.
void MyTournamentsController::getDataSetWithGameNumber(
    const std::string& playType, int32_t gameNumber, int32_t tableNumber, bool hasText)
{
    SocketController* bridge = SocketController::socketManager;
    if (bridge == nullptr) {
        return;
    }
    if (playType == "SitGo" || playType == "Jackpot" || playType == "Scheduled") {
        bridge->getDataSetTournamentWithGameNumber(playType, gameNumber);
    } else if (playType == "Cash" && hasText) {
        bridge->getCashGameDataSetWithGameNumber(gameNumber, tableNumber);
    } else if (playType == "Cash" || playType == "Fleetor") {
        bridge->getRushGameDataSetWithGameNumber(gameNumber);
    }
}

void MyTournamentsController::onSocketMessage(const Json& packet)
{
    if (packet.member("header").member("type").stringView() != "DataSetResult") {
        return;
    }
    const Json& payload = packet.member("payload");
    const Json& elements = payload.member("elements");
    // The packet type alone is not enough, since data sets of other classes arrive under the same
    // type; an answer without elements is dropped too.
    if (elements.size() == 0 || !isDataSetAnswer(payload.member("classes"))) {
        return;
    }
    bindDataSetOnDataSetResultReceived(elements);
}

void MyTournamentsController::bindDataSetOnDataSetResultReceived(const Json& elements)
{
    // Elements may come as an array or as an object keyed by name; in both cases the first one
    // alone is used. An empty object gives a plain Json, which the next check turns away.
    const Json first = elements.isObject() ? (elements.members().empty() ? Json() : elements.members().front().second) : elements[0];
    if (!first.isObject()) {
        return;
    }
    // Numbers are compared as text, so 55 and "55" name the same game.
    const std::string gameNumber = PacketFields::textOf(first.member("gameNumber"));
    const Json* table = first.find("tableNumber");
    for (engine::Node* node : myTournamentsInstanceList) {
        auto* row = node->getComponent<MyTournamentsRow>();
        if (row == nullptr || row->GetGameNumber() != gameNumber) {
            continue;
        }
        // A cash answer names one table; the rows of the player's other tables of that game keep
        // their own.
        const Json* rowTable = row->dataSet.find("tableNumber");
        // Tables are compared when both sides have one: an answer for table 2 skips the row of
        // table 3, while a tournament answer without a table reaches all rows of its game.
        if (table != nullptr && rowTable != nullptr && PacketFields::textOf(*table) != PacketFields::textOf(*rowTable)) {
            continue;
        }
        row->setDataSet(first);
    }
}

void MyTournamentsController::layoutLists()
{
    // Each list's container takes the height of its rows, then the captions and lists stand one
    // under the other in the scrolled content.
    for (engine::Node* container : {registeredContentContainer, runningContents}) {
        if (container == nullptr) {
            continue;
        }
        const std::vector<engine::Node*> rows = container->children();
        // Starting at 1 keeps an empty list at the height the builder gave it; three rows of 96
        // make 289.
        float height = 1;
        for (const engine::Node* row : rows) {
            height += row->activeSelf() ? row->transform().size.y : 0;
        }
        container->transform().size.y = height;
        ListRows::stack(container, nullptr, rows);
    }
    // The inner container has just been measured, so its height can now go to the outer panel. The
    // comparison covers a view where both pointers name the same node.
    if (registeredContents != nullptr && registeredContentContainer != nullptr && registeredContents != registeredContentContainer) {
        registeredContents->transform().size.y = registeredContentContainer->transform().size.y;
        registeredContentContainer->transform().localPosition.y = 0;
    }
    engine::Node* content = scrollRect != nullptr ? scrollRect->find("Contents") : nullptr;
    if (content != nullptr) {
        // Comes last because stacking the captions and lists needs their final heights.
        ListRows::stack(content, scrollRect, content->children());
    }
}

void MyTournamentsController::SetLocalizableString()
{
    // An exception ends the captions at that point: those already set stay, the later ones keep
    // their text, and the view goes on working.
    try {
        const auto caption = [](engine::Text* label, std::string_view section, std::string_view key) {
            if (label != nullptr) {
                // Turns a backslash followed by "n" in the language text into a real line break.
                label->setText(TextReplace::replaceAll(LanguageText::websiteView2(section, key), "\\n", "\n"));
            }
        };
        caption(runningInformationLabel, "myaccount", "you-are-playing-following-game-tables");
        caption(registeredInformationLabel, "tournament", "you-registered-tournaments");
        caption(tableNamesLabel, "tournament", "TableNames");
        caption(tournamentNameLabel, "tournament", "TournamentName");
        caption(runningContent_StateLabel, "global-common", "State");
        caption(registeredContent_StateLabel, "global-common", "State");
    } catch (const std::exception& error) {
        engine::log::debug(std::string("my tournaments: the captions stopped: ") + error.what());
    }
}

void MyTournamentsController::UpdateSkinColor()
{
    const Global* global = Global::global;
    // Without a colour configuration the panels keep the colours they were built with.
    if (global == nullptr || !global->colorConfig.isObject()) {
        return;
    }
    const Json configured = global->colorConfig["common"]["mainBg"];
    // The fallback is used when the configuration exists but holds no string for the main
    // background.
    const engine::Color background = Format::ParseColor(
        global->colorConfig["common"].isObject() && configured.isString() ? configured.stringView() : "#102544");
    // A panel that is missing or has no image is passed over, so the others still get their
    // colour.
    for (engine::Node* panel : {runningContents, registeredContents, scrollRect}) {
        if (auto* image = panel != nullptr ? panel->getComponent<engine::Image>() : nullptr) {
            image->setColor(background);
        }
    }
}
