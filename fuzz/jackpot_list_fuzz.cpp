// The jackpot view's readers of outside input: the account's stored auto-registration document
// (first line) and lobby packets (the rest: one packet or an array of them): list answers, ticket
// answers and registered-games elements, which also go to the waiting list. A category never
// holds more than seven rows and lists them cheapest first; every waiting entry carries the entry
// index it stands for; a stored document that does not read leaves the options as they were.
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/ZulvaneStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "tournaments/lists/JackpotBodyRowController.h"
#include "tournaments/lists/JackpotsBuilder.h"
#include "tournaments/lists/JackpotsController.h"

#include <string>
#include <vector>

namespace {

using engine::Json;

// One engine for the whole run, with the global state and the jackpot view.
struct JackpotScene {
    engine::Engine engine;
    engine::TestRunner runner{engine};
    JackpotsController* list = nullptr;

    JackpotScene()
    {
        fuzz::useRepositoryWithoutNetwork(engine);
        engine::Node* root = engine.scenes().createRoot("Lobby");
        Global* state = root->addComponent<Global>();
        state->getLangInfo("eng");
        state->profile.set("externalName", "fuzz");
        engine::Node* view = root->createChild("Jackpots");
        view->transform().size = {800, 1400};
        list = JackpotsBuilder::buildView(view);
        runner.frames(1);
    }
};

JackpotScene& scene()
{
    static JackpotScene made;
    return made;
}

void checkCategories(JackpotsController& list)
{
    using Type = JackpotsController::JackpotItemType;
    for (Type type : {Type::CashHoldem, Type::CashOmaha, Type::SpecialHoldem, Type::SpecialOmaha}) {
        const std::vector<engine::Node*>& rows = list.itemsOf(type);
        if (rows.size() > JackpotsController::kRowsPerCategory) {
            fuzz::fail("a category holds at most seven rows");
        }
        int64_t previous = INT64_MIN;
        for (engine::Node* row : rows) {
            const Json& bound = row->getComponent<JackpotBodyRowController>()->dataSet;
            const int64_t buyIn = PacketFields::longOr(bound["buyInMethods"]["buyIn"], 0);
            if (buyIn < previous) {
                fuzz::fail("a category lists its games cheapest first", bound.dump());
            }
            previous = buyIn;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    JackpotScene& jackpots = scene();
    JackpotsController& list = *jackpots.list;
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    engine::KeyValueStore& store = jackpots.engine.services().keyValueStore();
    const std::string key = ZulvaneStore::key("fuzz");
    if (!parts.empty() && !parts[0].empty()) {
        store.set(key, parts[0]);
    } else {
        store.remove(key);
    }
    const Json before = list.zulvaneDocument();
    list.initZulvaneOptions();
    if (!Json::parseStrict(parts.empty() ? std::string_view() : parts[0]).has_value()
        && list.zulvaneDocument().dump() != before.dump()) {
        fuzz::fail("a stored document that does not read leaves the options as they were");
    }

    std::string rest;
    for (std::size_t index = 1; index < parts.size(); ++index) {
        rest += parts[index];
        rest += '\n';
    }
    const Json input = Json::parse(rest);
    const std::vector<Json> packets = input.isArray() ? input.items() : std::vector<Json>{input};
    for (const Json& packet : packets) {
        if (!packet.isObject()) {
            continue;
        }
        list.onSocketMessage(packet);
        const Json elements = packet["payload"]["elements"];
        if (elements.isArray()) {
            list.OnRegisteredPooledGames(elements.items());
            list.OnRegisteredPooledRunningGames(elements.items());
            for (const Json& entry : list.waitingToStartList) {
                if (!entry.has("realEntryIndex")) {
                    fuzz::fail("a waiting entry carries its entry index", entry.dump());
                }
            }
        }
        checkCategories(list);
    }
    list.optionLimitType->setValue(1);
    checkCategories(list);
    list.optionLimitType->setValue(0);
    jackpots.runner.frames(1);
    return 0;
}
