// One row of the jackpot list: the game's name, buy-in and top prize with a cash or a
// special-event icon; a press starts the registration.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class JackpotsController;

// Bound to a game element the list prepared ("buyInText", "prizePoolInText"); the element is
// shared with the list. The row's parts are set by its builder.
class JackpotBodyRowController : public engine::Component {
public:
    engine::Button* btnFrame = nullptr;
    engine::Text* titleGameType = nullptr;
    engine::Text* titleUpTo = nullptr;
    engine::Text* buyInDisplayText = nullptr;
    engine::Json dataSet;
    engine::Node* cashIcon = nullptr;
    engine::Node* specialEventIcon = nullptr;
    std::string displayGameType;
    // The list the row belongs to.
    JackpotsController* owner = nullptr;

    void setDataSet(const engine::Json& item);
    void SetLocalizableString();
    void OnClickRow();

protected:
    void start() override;

private:
    // The texts both binding and a language change write; icons only on binding.
    void writeTexts(bool isBinding);
};
