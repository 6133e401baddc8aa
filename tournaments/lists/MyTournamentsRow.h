// One row of the my-tournaments view: a registered or running tournament, jackpot game, cash table
// or fast-fold pool of the player, with its title, state line and late-registration countdown, and
// the press that opens its table, its page or the jackpot view.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

// Bound first to an entry of the registered-games lists and later to the data-set element of the
// same game; it builds its texts from the raw game fields. The row's parts are set by its builder.
class MyTournamentsRow : public engine::Component {
public:
    engine::Text* tournamentName = nullptr;
    engine::Text* state = nullptr;
    engine::Button* btnFrame = nullptr;
    engine::Json dataSet;
    // The player's entries in the game, from the first item that carried them.
    engine::Json entryIndexes;
    engine::RoutineHandle pollingObj;

    void setDataSet(const engine::Json& item);
    // The item's "gameNumber" as text; "NULL" without one.
    std::string GetGameNumber() const;
    // "NLH", "PLO H/L", "FLO5", "7STUD": "NL" for no limit, "PL" for pot limit, "FL" for every
    // other limit, then the game.
    static std::string getLimitAndGameMinimalText(std::string_view limitType, std::string_view gameType);
    // "LR: Lvl 3 (12:05)" every second until the row is bound again or hidden.
    void setTimeBindingLateRegisteredGamesPerSec();
    void OnClickRow();

protected:
    void start() override;
    void onDisable() override;

private:
    engine::Routine pollingExtraTime();
    void writeCountdown();
    void setStateLine(const std::string& text, std::string_view colour);
    void openTable();
};
