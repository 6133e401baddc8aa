// One row of the cash-game list.
#include "lobby/BodyRowController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/CashGamesController.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/gameTable.h"

#include <utility>

namespace {

using engine::Json;

// Turns one data-set row of the cash list into labels, icons and a title style, and acts on the
// press of that row. Binding keeps the row and sorts it into a cash table or a pool by its display
// group; the press later uses both, so a row has to be bound before it is pressed. A pool press
// goes to the list found among the row's parents, a table press to the shared table opener. Skin
// colour and fixed captions are set apart from the binding, at start.
constexpr std::string_view kRegisteredTitleColor = "#0c9730";

void setLabel(engine::Text* label, std::string text)
{
    if (label != nullptr) {
        label->setText(std::move(text));
    }
}

void show(engine::Node* part, bool shown)
{
    if (part != nullptr) {
        part->setActive(shown);
    }
}

// A null or empty value gives empty text, so a missing figure leaves its place blank: no sitters
// and 9 seats read "/9".
std::string textOf(const Json& value)
{
    return value.isEmpty() || value.isNull() ? std::string() : Format::ToString(value);
}

// Accepts a boolean or the exact text "true"; a missing field, "True" or "1" counts as off.
bool isFlagOn(const Json& value)
{
    return value.isBool() ? value.asBool() : textOf(value) == "true";
}

} // namespace

void BodyRowController::start()
{
    UpdateSkinColor();
    SetLocalizableString();
}

std::string BodyRowController::getLimitText(std::string_view limitType)
{
    // The fallback for every other limit type, an empty one included.
    std::string_view key = "Fixed Limit";
    if (limitType == "No Limit" || limitType == "All-in or Fold Limit") {
        key = "No Limit";
    } else if (limitType == "Pot Limit") {
        key = "Pot Limit";
    }
    return Format::ToUpperAscii(LanguageText::websiteView2("global-common", key));
}

// Joins a limit prefix and a game suffix: "Pot Limit" with "5Card Omaha H/L" gives "PLO5 H/L". The
// stud games drop the prefix and show their own name in capitals, and an unknown game leaves the
// prefix alone.
std::string BodyRowController::getLimitAndGameMinimalText(std::string_view limitType, std::string_view gameType)
{
    std::string prefix = "FL";
    if (limitType == "No Limit" || limitType == "All-in or Fold Limit") {
        prefix = "NL";
    } else if (limitType == "Pot Limit") {
        prefix = "PL";
    }
    if (gameType == "Holdem") {
        return prefix + "H";
    }
    if (gameType == "Omaha") {
        return prefix + "O";
    }
    if (gameType == "Omaha H/L") {
        return prefix + "O H/L";
    }
    if (gameType == "5Card Omaha") {
        return prefix + "O5";
    }
    if (gameType == "5Card Omaha H/L") {
        return prefix + "O5 H/L";
    }
    if (gameType == "7Stud" || gameType == "7Stud H/L") {
        return Format::ToUpperAscii(std::string(gameType));
    }
    return prefix;
}

void BodyRowController::setDataSet(const Json& row)
{
    dataSet = row;
    const Json displayGroup = row["displayGroup"];
    const bool isFleetor = Format::indexOf(displayGroup, "Zone") >= 0;
    cashType = isFleetor ? "fleetor" : "cash";
    const std::string betLimitType = textOf(row["betLimitType"]);
    const std::string gameType = textOf(row["gameType"]);

    setLabel(limitType, getLimitText(betLimitType));

    std::string stakesText;
    if (row.has("displayMinStakes") && row.has("displayMaxStakes")) {
        stakesText = textOf(row["displayMinStakes"]) + "/" + textOf(row["displayMaxStakes"]);
    }
    // The presence of the field decides, not its value: stakes 1 and 2 with an ante read "1/2 + "
    // and the language's word for Ante.
    if (row.has("ante")) {
        stakesText += " + " + LanguageText::websiteView2("global-common", "Ante");
    }
    setLabel(stakes, stakesText);

    const std::string base = row.has("displayTitle") ? textOf(row["displayTitle"]) : textOf(row["title"]["text"]);
    const std::string code = getLimitAndGameMinimalText(betLimitType, gameType);
    // A table titled Rio reads "Rio -  NLH", a six-seat pool of that name "Rio -  6Seats NLH".
    setLabel(title, isFleetor ? base + " -  " + textOf(row["seats"]) + "Seats " + code : base + " -  " + code);

    setLabel(players, isFleetor ? textOf(row["players"]) : textOf(row["sitters"]) + "/" + textOf(row["seats"]));
    setLabel(plfl, textOf(row["flopPassRatio"]) + "%");
    setLabel(hr, textOf(row["handsPerHour"]));

    // A row without a rank counts as "0", the value that hides both the waiting icon and its label
    // below.
    const std::string rank = row.has("displayWaitingRank") ? textOf(row["displayWaitingRank"]) : std::string("0");
    setLabel(wait, isFleetor ? std::string() : rank);
    setLabel(avgPot, textOf(row["displayAveragePot"]));
    show(waitIcon, rank != "0");
    show(wait != nullptr ? wait->node() : nullptr, rank != "0");

    // Both branches set colour and style, so a row that showed a registered game loses the green
    // italics when it is bound to another.
    if (title != nullptr) {
        const bool isRegistered = isFlagOn(row["isRegisteredGame"]);
        title->setColor(isRegistered ? Format::ParseColor(kRegisteredTitleColor) : engine::Color::kWhite);
        title->setFontStyle(isRegistered ? engine::FontStyle::Italic : engine::FontStyle::Normal);
    }

    const bool isHoldem = gameType == "Holdem";
    const bool isOmaha = gameType == "Omaha" || gameType == "Omaha H/L" || gameType == "5Card Omaha"
        || gameType == "5Card Omaha H/L";
    show(potImgForHoldem, isHoldem);
    show(potImgForOmaha, isOmaha);
    // Stud is the fallback: any game that is neither Holdem nor Omaha gets this picture, so one of
    // the three is always chosen.
    show(potImgForStud, !isHoldem && !isOmaha);

    show(reshuffleIcon, Format::indexOf(displayGroup, "ReshufflePlay") >= 0);
    show(aofIcon, betLimitType == "All-in or Fold Limit");
    show(bombPotIcon, isFlagOn(row["isBombPot"]));
}

std::string BodyRowController::getTitle() const
{
    return title != nullptr ? title->text() : std::string();
}

void BodyRowController::OnClickRow()
{
    // Set before the paths part, so the selected item is in place for the pool entry and the table
    // opener alike.
    if (Global::global != nullptr) {
        Global::global->selectedItem = dataSet;
    }
    if (cashType == "fleetor") {
        CashGamesController* list = nullptr;
        // Climbs from the row's own node and stops at the nearest list. A row outside any list
        // does nothing on a pool press.
        for (engine::Node* at = node(); at != nullptr && list == nullptr; at = at->parent()) {
            list = at->getComponent<CashGamesController>();
        }
        if (list != nullptr) {
            list->OnClickedFleetorGame(dataSet);
        }
        return;
    }
    if (gameTable::gtable == nullptr) {
        engine::log::warn("cash list: no table opener in the lobby scene");
        return;
    }
    gameTable::gtable->gameStart(dataSet, Json(), false);
}

void BodyRowController::UpdateSkinColor()
{
    const Global* state = Global::global;
    // Without a loaded colour configuration the button keeps the colour it was built with; the
    // fallback below serves a configuration that lacks this one key.
    if (btnFrame == nullptr || state == nullptr || !state->colorConfig.isObject() || state->colorConfig.size() == 0) {
        return;
    }
    const Json section = state->colorConfig["cashGameView"];
    btnFrame->setColor(Format::ParseColor(section.has("bodyRowBg") ? textOf(section["bodyRowBg"]) : "#272727"));
}

void BodyRowController::SetLocalizableString()
{
    for (const auto& [label, key] : {std::pair{avgPotLabel, "av.pot"}, std::pair{playersLabel, "players"},
             std::pair{plflLabel, "players-per-flop"}, std::pair{hrLabel, "hands-per-hour"}}) {
        // A caption the language does not have leaves the label's present text in place.
        if (const std::optional<std::string> caption = LanguageText::findWebsiteView2("global-common", key);
            caption && label != nullptr) {
            label->setText(*caption);
        }
    }
}
