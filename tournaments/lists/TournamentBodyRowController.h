// One row of the tournament list: the title, start, buy-in, entries and level of a tournament, its
// icons, badges and status bar, and the late-registration countdown while it is shown.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

// Rows are pooled: the list binds another element into the same row on every refresh, so every
// binding sets every part it owns. The element is the list's own object; the countdown writes
// its text into the element's "displayStartTime". The row's parts are set by the row builder.
class TournamentBodyRowController : public engine::Component {
public:
    engine::Button* btnFrame = nullptr;
    engine::Text* title = nullptr;
    engine::Text* startTime = nullptr;
    engine::Text* players = nullptr;
    engine::Text* level = nullptr;
    engine::Text* buyin = nullptr;
    engine::Text* buyinLabel = nullptr;
    engine::Node* ondemandIcon = nullptr;
    engine::Node* survivorSatsIcon = nullptr;
    engine::Node* bountyIcon = nullptr;
    engine::Node* pkoIcon = nullptr;
    engine::Node* aofIcon = nullptr;
    engine::Node* ticketIcon = nullptr;
    engine::Node* newIcon = nullptr;
    engine::Node* starredIcon = nullptr;
    engine::Node* freeEntryIcon = nullptr;
    engine::Node* mysteryBountyIcon = nullptr;
    engine::Node* statusGroup = nullptr;
    // Not written by the row.
    engine::Text* status = nullptr;
    engine::Text* statusTxt = nullptr;
    engine::Image* statusBg = nullptr;
    engine::Image* potImg = nullptr;
    // The pot pictures by lower-case colour code ("ff0000", "000000", ...).
    std::map<std::string, std::string> listBarIconDictionary;
    engine::Json dataSet;
    std::string tournamentType = "scheduled";
    engine::RoutineHandle pollingObj;
    // The "Level" caption; empty until the texts are set.
    std::string ml_level;

    void SetLocalizableString();
    // Binds an element the list has prepared with its display fields.
    void setDataSet(const engine::Json& item);
    const engine::Json& getDataSet() const { return dataSet; }
    // Hands the element to the list that owns the row.
    void OnClickRow();
    // Whether the element's lobby badge is still shown, by the device's clock: up to
    // "lobbyTitleSchedule"."titleWeeks" weeks after the start ("titleWeeks" 0: always), and
    // without a schedule until the start. Raises FormatError for a time that does not read.
    static bool _checkTitleScheduleTime(const engine::Json& item, const engine::Json& attributes);
    // The countdown: with `byServerPolling` (a fresh binding) the element's start text shows at
    // once; then, while the element is in late registration, its text is written every second.
    void setTimeBindingLateRegisteredGames(bool byServerPolling);
    void callPollingExtraTime();
    void setTimeBindingLateRegisteredGamesPerSec();

protected:
    void start() override;
    void onDisable() override;

private:
    engine::Routine pollingExtraTime();
    void reflowIcons();
    void setBadges(const engine::Json& item);
    void setStatusColour(const engine::Json& item);
    void setPotImage(const engine::Json& item);
};
