// A fixture for the popups of a table view: the popup fixture's table scene with the table
// controllers and packet handlers the popups call, seats that can be given players, and the
// language texts of the table popups.
#pragma once

#include "PopupFixture.h"

#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "popups/CommonUi.h"
#include "table/seats/PlayView.h"

#include <map>
#include <string>
#include <vector>

namespace testpopups {

// Seats with players set by the test; they record the note marks they are given.
class SeatsDouble : public PlayView {
public:
    struct Player {
        std::string externalId;
        std::string nickname;
    };
    struct NoteMark {
        std::string nickName;
        std::string style;
        bool isNote = false;
    };

    std::map<int32_t, Player> players;
    std::vector<NoteMark> marks;

    std::string getPlayerExternalId(int32_t seat) const override
    {
        const auto found = players.find(seat);
        return found != players.end() ? found->second.externalId : "";
    }
    std::string getPlayerNickname(int32_t seat) const override
    {
        const auto found = players.find(seat);
        return found != players.end() ? found->second.nickname : "";
    }
    int32_t getSeatPlayerCount() const override { return static_cast<int32_t>(players.size()); }
    void setNoteInfo(const std::string& nickName, const std::string& /*text*/, const std::string& style,
        bool isNote) override
    {
        marks.push_back({nickName, style, isNote});
    }
};

class TablePopupFixture : public PopupFixture {
protected:
    TablePopupFixture()
    {
        const auto merge = [](engine::Json& table, std::string_view text) {
            const engine::Json extra = engine::Json::parse(text);
            for (const auto& [group, entries] : extra.members()) {
                if (!table.has(group)) {
                    table.set(group, entries);
                    continue;
                }
                for (const auto& [key, value] : entries.members()) {
                    table[group].set(key, value);
                }
            }
        };
        merge(state->langGameView, R"({
            "common": {"hour": "hour", "min": "min", "sec": "sec", "start": "Start", "remaining": "Left",
                "replay-title": "Play again", "replay-ask": "Join again for %1?",
                "replay-ask-freeroll": "Join the free roll again?",
                "keep-watching-the-current-table": "Keep watching this table"},
            "buy": {"count": "%1 s", "big-blinds": "Big Blinds", "small-bets": "small bets"},
            "regame": {"rank": "You finished %1", "prize": "Prize"},
            "statistics": {"bounty": {"text": "Bounty"}},
            "jackpotdeal": {"dealquestion": "Make a deal?", "deal1": "Deal", "nodeal1": "No deal",
                "decisions": "Decided: "}})");
        const engine::Json messages = engine::Json::parse(R"({"GC-waiting-for-fleetor": "Waiting for players",
            "GC-bomb-pot-start-alert": "%1Bomb pots%2 at %3: %4 an hour, %5",
            "GT-rematch": "Registered again", "GC-error-network": "Network error"})");
        for (const auto& [key, value] : messages.members()) {
            state->langCommonMessage.set(key, value);
        }
    }

    // Loads the table scene with seats that the test can fill.
    void enterTableWithPopups()
    {
        enterTableScene();
        for (int32_t slot : {kFocusedSlot, kOtherSlot}) {
            // On the view's own node, so the view finds these seats first.
            seatsOf[slot] = tessary->viewAt(slot)->node()->addComponent<SeatsDouble>();
        }
    }

    template <class T>
    T* at(int32_t slot) const
    {
        return CommonUi::ofChannel<T>(slot);
    }

    tournamentModel* tournamentAt(int32_t slot) const { return tessary->viewAt(slot)->tournament(); }

    std::vector<SentPacket> sentOfType(std::string_view type) const { return bridge.sentOf(std::string(type)); }

    std::map<int32_t, SeatsDouble*> seatsOf;
};

} // namespace testpopups
