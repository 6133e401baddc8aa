// One row of the hidden-games page: a game family and its switch (on hides the family).
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Toggle;
}

class DisableGameItemController : public engine::Component {
public:
    std::string game;
    bool isUpdated = false;

    // Builds a row under the list's box, its top edge at `top` of the box.
    static DisableGameItemController* build(engine::Node* box, const std::string& name, float top, float width);

    // Applies the members present of {"gameTitle", "game", "isOn"}.
    void UpdateData(const engine::Json& data);
    // The switch changed: the page above the row hears it.
    void OnValueChaned();
    void UpdateSkinColor();

    engine::Toggle* toggleBtn() const;
    std::string title() const;

protected:
    void onEnable() override;
    // A hidden row forgets its family and switches off, without telling the page.
    void onDisable() override;
};
