// The qualifiers and ranking panels of the tournament page.
#include "tournaments/page/TournamentDetailPanel.h"

#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/LobbyperFields.h"

#include <algorithm>

using engine::Json;
using namespace lobbyper_fields;

// ---- Qualifiers ----

void TournamentQualifiersPanelController::bindDataSets(std::vector<std::string> keys, std::map<std::string, Json> tournaments)
{
    lowerTournamentKeys = std::move(keys);
    lowerTournaments = std::move(tournaments);
}

std::string TournamentQualifiersPanelController::buyInText(const Json& record)
{
    const Json& methods = record.member("buyInMethods");
    return Format::CentFixFormatWithCent(PacketFields::longOr(methods.member("buyIn"), 0), true, -1) + " + "
        + Format::CentFixFormatWithCent(PacketFields::longOr(methods.member("buyInFee"), 0), true, -1);
}

void TournamentQualifiersPanelController::setQualifiers()
{
    rows.clear();
    for (const std::string& key : lowerTournamentKeys) {
        const auto found = lowerTournaments.find(key);
        if (found == lowerTournaments.end()) {
            continue;
        }
        const std::string_view state = found->second.member("state").stringView();
        if (state == "Cancelled" || state == "Finished" || state == "Hidden") {
            continue;
        }
        rows.push_back(found->second);
    }
    showRows(rows.size());
}

void TournamentQualifiersPanelController::clearForClose()
{
    rows.clear();
    destroyAllChildren();
}

void TournamentQualifiersPanelController::OnClickRow(std::size_t index)
{
    if (index >= rows.size() || Global::global == nullptr) {
        return;
    }
    const Json& record = rows[index];
    if (holds(record, "Zone")) {
        return;
    }
    const std::string_view limit = record.member("betLimitType").stringView();
    const std::string_view game = record.member("gameType").stringView();
    if (!Global::global->isNextPahseAccount() && (limit == "All-in or Fold Limit" || game == "7Stud" || game == "7Stud H/L")) {
        return;
    }
    for (engine::Node* at = node(); at != nullptr; at = at->parent()) {
        if (auto* page = at->getComponent<LobbyperController>()) {
            page->openTournamentPage(PacketFields::intOr(record.member("gameNumber"), 0), PacketFields::textOf(record.member("playType")));
            return;
        }
    }
}

void TournamentQualifiersPanelController::SetLocalizableString()
{
    if (titleText != nullptr) {
        titleText->setText(Format::ToUpperAscii(tournamentText("Qualifiers")));
    }
}

// ---- Ranking ----

void TournamentRankingPanelController::awake()
{
    RANK_PUSH_POS_X_AMOUNT = Common::getCanvasReferenceWidth() == 1000 ? 30 : 55;
}

void TournamentRankingPanelController::bindDataSets(std::map<std::string, Json> ranks, std::vector<std::string> keys,
    bool beforeRunning, bool cashBack, bool flight, bool bountyEnable)
{
    rankDataSet = std::move(ranks);
    rankDataSetKeys = std::move(keys);
    isBeforeRunning = beforeRunning;
    isCashBack = cashBack;
    hasFlight = flight;
    isBountyEnable = bountyEnable;
}

void TournamentRankingPanelController::shiftRankLabel(float amount)
{
    rankLabelShift += amount;
    if (rankLabel != nullptr) {
        rankLabel->node()->transform().localPosition.x += amount;
    }
}

void TournamentRankingPanelController::fill()
{
    if (bountyLabel != nullptr) {
        bountyLabel->setText(bountyML);
    }
    setRanks();
}

void TournamentRankingPanelController::setRanks()
{
    rows.clear();
    const bool fourthColumn = isBountyEnable || hasFlight;
    if (fourthColumn) {
        setShown(bountyLabel != nullptr ? bountyLabel->node() : nullptr, true);
    } else {
        shiftRankLabel(static_cast<float>(RANK_PUSH_POS_X_AMOUNT));
    }
    if (hasFlight && !isBountyEnable) {
        if (flightML.empty()) {
            SetLocalizableString();
        }
        std::string heading = flightML;
        heading.erase(std::remove(heading.begin(), heading.end(), '$'), heading.end());
        if (bountyLabel != nullptr) {
            bountyLabel->setText(heading);
        }
    }
    std::vector<const Json*> sorted;
    sorted.reserve(rankDataSet.size());
    for (const auto& [key, record] : rankDataSet) {
        sorted.push_back(&record);
    }
    // Players still playing in a round-up tournament carry no order: they follow the ordered ones.
    const auto order = [](const Json& record) {
        return record.has("orderRank") ? leadingNumber(record.member("orderRank"), INT64_MAX)
                                       : PacketFields::longOr(record.member("rank"), INT64_MAX);
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Json* a, const Json* b) { return order(*a) < order(*b); });
    setShown(dealMaking, dealMakingDealt);
    setShown(bountyToggleBtn, isCashBack && hasFlight && isBountyEnable);
    const engine::Color finished = *engine::Color::fromHtml("#008400");
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        const Json& record = *sorted[index];
        RankRow row;
        row.player = PacketFields::textOf(record.member("displayName"));
        if (record.has("dealt")) {
            row.background = *engine::Color::fromHtml(index % 2 == 0 ? "#103300" : "#072700");
        }
        if (isBeforeRunning) {
            if (!fourthColumn) {
                row.rankShift += static_cast<float>(RANK_PUSH_POS_X_AMOUNT);
            }
            rows.push_back(std::move(row));
            continue;
        }
        row.rank = PacketFields::textOf(record.member("displayRank"));
        row.chips = PacketFields::textOf(
            record.has("displayAward") && record.has("rank") ? record.member("displayAward") : record.member("displayChip"));
        row.bounty = PacketFields::textOf(record.member("displayBounty"));
        row.flight = PacketFields::textOf(record.member("displayFlight"));
        if (record.member("displayChip").stringView() == "Finished") {
            row.textColour = finished;
        }
        if (!isBountyEnable) {
            if (hasFlight) {
                row.showsFlight = record.has("displayFlight");
            } else {
                row.rankShift += static_cast<float>(RANK_PUSH_POS_X_AMOUNT);
            }
        }
        rows.push_back(std::move(row));
    }
    showRows(rows.size());
}

void TournamentRankingPanelController::onBountyToggleBtnClicked()
{
    if (bountyLabel != nullptr) {
        bountyLabel->setText(bountyLabel->text() == bountyML ? flightML : bountyML);
    }
    for (RankRow& row : rows) {
        row.showsFlight = !row.showsFlight;
    }
    showRows(rows.size());
}

void TournamentRankingPanelController::closePanel(bool immediateClose)
{
    ensureSetUp();
    rows.clear();
    destroyAllChildren();
    if (dim != nullptr) {
        dim->node()->setActive(false);
    }
    const bool wasShown = body != nullptr && body->activeSelf();
    if (!isBountyEnable && !hasFlight && rankLabelShift != 0 && (wasShown || !immediateClose)) {
        shiftRankLabel(-static_cast<float>(RANK_PUSH_POS_X_AMOUNT));
    }
    if (immediateClose) {
        closeAtOnce(ContainerOnClose::AtOnce);
    } else if (wasShown) {
        beginClosing(ContainerOnClose::AtSlideEnd);
    } else {
        hideEmptyContainer();
    }
    setShown(bountyLabel != nullptr ? bountyLabel->node() : nullptr, false);
    setShown(bountyToggleBtn, true);
}

void TournamentRankingPanelController::SetLocalizableString()
{
    if (playerLabel != nullptr) {
        playerLabel->setText(commonText("Player"));
    }
    if (rankLabel != nullptr) {
        rankLabel->setText(commonText("Rank"));
    }
    if (chipsLabel != nullptr) {
        chipsLabel->setText(commonText("Chips"));
    }
    bountyML = tournamentText("Bounty");
    flightML = tournamentText("flight");
    if (bountyLabel != nullptr && bountyLabel->text().empty()) {
        bountyLabel->setText(bountyML);
    }
    if (dealMaking != nullptr) {
        if (auto* note = dealMaking->getComponentInChildren<engine::Text>(engine::Lookup::IncludeInactive)) {
            note->setText(tournamentText("deal-making"));
        }
    }
    if (titleText != nullptr) {
        titleText->setText(Format::ToUpperAscii(commonText("Rank")));
    }
}
