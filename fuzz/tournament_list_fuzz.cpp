// The tournament list's readers of outside input: the stored chips document (first line), the
// stored detail-filter document (second line) and the game elements or a data-set answer (the
// rest), bound to a row of the list as well. A stored chips document that reads has every chip
// as a boolean; every element is judged, prepared and keyed or refused with FormatError alone;
// a key ends in the element's game number; the detail filter judges every prepared element; a
// row binds every one, badge attributes and title styles of any form included.
#include "core/FormatError.h"
#include "core/Global.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "lobby/TournamentFilterDocument.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "session/Ws_common.h"
#include "tournaments/lists/TournamentBasicFilter.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesBuilder.h"
#include "tournaments/lists/TournamentListRules.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Json;
using Rules = TournamentListRules;

// One engine for the whole run, with the global state and one row of the list.
struct RowScene {
    engine::Engine engine;
    engine::TestRunner runner{engine};
    TournamentBodyRowController* row = nullptr;

    RowScene()
    {
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<Global>()->getLangInfo("eng");
        engine::Node* contents = root->createChild("Contents");
        contents->transform().size = {800, 2000};
        row = TournamentGamesBuilder::buildRow(contents)->getComponent<TournamentBodyRowController>();
        runner.frames(1);
    }
};

RowScene& scene()
{
    static RowScene made;
    return made;
}

void checkChips(const Json& document)
{
    const Json defaults = TournamentBasicFilter::defaults();
    for (const auto& [group, sections] : defaults.members()) {
        for (const auto& [tab, chips] : sections.members()) {
            for (const auto& [chip, value] : chips.members()) {
                if (!document[group][tab][chip].isBool()) {
                    fuzz::fail("a read chips document has every chip as a boolean", document.dump());
                }
            }
        }
    }
}

std::string padded(int64_t number)
{
    std::string text = std::to_string(number);
    return text.size() < 12 ? std::string(12 - text.size(), '0') + text : text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    RowScene& rows = scene();
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    std::optional<Json> chips = TournamentBasicFilter::parse(parts.size() > 0 ? parts[0] : std::string_view());
    if (chips) {
        checkChips(*chips);
    } else {
        chips = TournamentBasicFilter::defaults();
    }
    const std::optional<Json> detail = TournamentFilterDocument::parse(
        parts.size() > 1 ? parts[1] : std::string_view(), TournamentFilterDocument::Tab::Scheduled);
    std::string rest;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        rest += parts[index];
        rest += '\n';
    }
    const Json input = Json::parse(rest);

    std::vector<Json> elements;
    const Json results = input["payload"]["results"];
    if (results.isArray()) {
        for (const Json& result : results.items()) {
            const Json merged = Ws_common::dataSetOriginListItem(Json::object(), result);
            for (const auto& [key, element] : merged.members()) {
                elements.push_back(element);
            }
        }
    } else if (input.isArray()) {
        elements = input.items();
    } else {
        elements.push_back(input);
    }

    for (const char* tab : {"scheduled", "sitgo"}) {
        Rules::Context context;
        context.tournamentType = tab;
        context.stakes = (*chips)["stakesTypeV2"][tab];
        context.states = (*chips)["stateType"][tab];
        context.customSortOrder = Json::parse(R"(["100", "117"])");
        context.runningGames = {5001, 7003};
        for (const Json& element : elements) {
            if (!element.isObject()) {
                continue;
            }
            Json prepared = element.clone();
            try {
                Rules::passesBasicFilters(prepared, context);
                Rules::updateFilteredItem(prepared, context);
                const std::string key = Rules::orderKeyOf(prepared, context);
                const Json& number = prepared["gameNumber"];
                if (number.isInt() && number.asInt() >= 0 && !key.ends_with("-" + padded(number.asInt()))) {
                    fuzz::fail("an order key ends in its game number", key);
                }
            } catch (const FormatError&) {
                continue;
            }
            if (detail) {
                Rules::detailFilterAll(prepared, *detail, context);
            }
            rows.row->setDataSet(prepared);
        }
    }
    rows.runner.frames(1);
    return 0;
}
