// The lobby's home view: the parts the lobby root uses.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

namespace engine {
class Node;
class ScrollRect;
} // namespace engine

// Three rows of category tiles and three intro groups (hold'em limits, Omaha and stud game types,
// tournament categories); the lobby root chooses which of them show. Its references are set when
// the lobby canvas is built.
// FIXME: the live player counts, their polling, the chips, the balance box and the tile
// visibility by restrictions and disabled games are not built yet.
class IntroViewController : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    engine::Node* mainIntroCategory1 = nullptr;
    engine::Node* mainIntroCategory2 = nullptr;
    engine::Node* mainIntroCategory3 = nullptr;
    engine::Node* cashGamesIntroGroup = nullptr;
    engine::Node* omahaGamesIntroGroup = nullptr;
    engine::Node* tournamentGamesIntroGroup = nullptr;

    // The restriction and disable-games records as the home view last received them.
    engine::Json playerRestrictions;
    engine::Json disableGames;

    // A lobby packet while a home view is on screen.
    void onSocketMessage(const engine::Json& packet);
    void onPlayerRestrictions(const engine::Json& restrictionsObj);
    // Re-reads the disable-games record from the preference document.
    void setDisableGames();
    // Scrolls to the top.
    void setScrollUp();
    void SetLocalizableString();
};
