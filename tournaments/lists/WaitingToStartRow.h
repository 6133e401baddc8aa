// One row of the jackpot waiting list: the title of a waiting entry; a press withdraws one entry
// of that game.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class WaitingToStartRow : public engine::Component {
public:
    engine::Text* title = nullptr;
    // A copy of a registered-games element with its "realEntryIndex".
    engine::Json item;
    engine::Button* btnFrame = nullptr;

    void setDataSet(const engine::Json& entry);
    // Withdraws one entry of the game: the request names the game, not this entry.
    void OnClickRow();

protected:
    void start() override;
};
