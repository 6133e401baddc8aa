// The play-restriction document of a back-end answer as the self-exclusion and limits pages bind
// it: any answer leaves a view model per group, period and play type, binding it twice changes
// nothing, and the limits page's body never carries the exclusions.
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"
#include "settings/BanGamesModel.h"
#include "settings/GameRestrictionsModel.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const engine::Json answer = engine::Json::parse(fuzz::asText(data, size));
    // 2026-03-10T12:00:00Z.
    constexpr int64_t kNow = 1773144000000;

    BanGamesModel exclusions;
    exclusions._migratePlayRestriction(answer, kNow);
    const std::string once = exclusions.banGames.dump();
    exclusions._migratePlayRestriction(answer, kNow);
    if (exclusions.banGames.dump() != once) {
        fuzz::fail("binding the same answer twice must show the same exclusions", once);
    }
    for (std::string_view group : BanGamesModel::kGroups) {
        const engine::Json temporary = exclusions.banGames[group]["temporary"];
        if (!temporary.isObject() || !exclusions.banGames[group]["permanent"].isObject()) {
            fuzz::fail("every group keeps its view model", once);
        }
        if (temporary["isBanned"].asBool() && temporary["duration"].asInt(-1) < 0) {
            fuzz::fail("an exclusion never has days still to run below 0", once);
        }
    }

    GameRestrictionsModel limits;
    limits.PayloadBinding(answer);
    for (std::string_view period : GameRestrictionsModel::kPeriods) {
        if (!limits.gameRestrictionsData[period].isObject()) {
            fuzz::fail("every period keeps its view model", limits.gameRestrictionsData.dump());
        }
    }
    engine::Json typed = engine::Json::object();
    typed.set("max", "12");
    limits.applyChange("debits", "P1D", "add", typed);
    const engine::Json body = limits._getRGGameRestrictionPutPayload();
    if (body.has("games") || body["debits"]["P1D"]["max"]["value"].asInt(0) != 1200) {
        fuzz::fail("a limit's body holds the new limit and never the exclusions", body.dump());
    }
    return 0;
}
