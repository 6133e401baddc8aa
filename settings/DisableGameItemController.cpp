// One row of the hidden-games page.
#include "settings/DisableGameItemController.h"

#include "lobby/LobbyGate.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/DisableGamesController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SwitchToggle.h"

namespace layout = settings_layout;

// Ties one switch to one game family and reports its changes upwards. The row is built around a
// ready-made switch row, filled by UpdateData, and on a change it looks up through its parents for
// the page and hands over the family and the new state. The game member links the two directions:
// while it is empty the row reports nothing. Hiding clears it, so a row has to be filled again
// after it was hidden.
DisableGameItemController* DisableGameItemController::build(engine::Node* box, const std::string& name, float top, float width)
{
    engine::Toggle* toggle = settings_build::makeSwitchRow(box, name, top, width);
    engine::Node* row = toggle->node()->parent();
    auto* controller = row->addComponent<DisableGameItemController>();
    // The weak reference turns a switch event that arrives after the controller is gone into a
    // no-op.
    toggle->onValueChanged.connect([self = controller->weakRef(controller)](bool) {
        if (DisableGameItemController* changed = self.get()) {
            changed->OnValueChaned();
        }
    });
    return controller;
}

engine::Toggle* DisableGameItemController::toggleBtn() const
{
    return settings_build::partAt<engine::Toggle>(node(), layout::kRowSwitch);
}

std::string DisableGameItemController::title() const
{
    const auto* text = settings_build::partAt<engine::Text>(node(), layout::kRowLabel);
    return text != nullptr ? text->text() : std::string();
}

void DisableGameItemController::onEnable()
{
    UpdateSkinColor();
}

void DisableGameItemController::UpdateData(const engine::Json& data)
{
    if (data.has("game")) {
        // Set before the switch further down: setIsOn can raise OnValueChaned, which drops the
        // change while game is empty.
        game = data["game"].asString();
    }
    if (data.has("gameTitle")) {
        if (engine::Node* label = node()->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
            label->getComponent<engine::Text>()->setText(data["gameTitle"].asString());
        }
    }
    if (data.has("isOn")) {
        if (engine::Toggle* toggle = toggleBtn()) {
            toggle->setIsOn(LobbyGate::readsTrue(data["isOn"]));
        }
    }
}

void DisableGameItemController::OnValueChaned()
{
    const engine::Toggle* toggle = toggleBtn();
    if (toggle == nullptr || game.empty()) {
        return;
    }
    // Climbs until the nearest page is found, so the row does not depend on how deep the list box
    // lies; without a page the change goes nowhere.
    for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* page = at->getComponent<DisableGamesController>()) {
            page->UpdateDisableGames(game, toggle->isOn());
            return;
        }
    }
}

void DisableGameItemController::onDisable()
{
    game.clear();
    if (engine::Node* label = node()->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        label->getComponent<engine::Text>()->setText({});
    }
    if (engine::Toggle* toggle = toggleBtn()) {
        // As nothing is notified here, the SwitchToggle is put to off by hand just below.
        toggle->setIsOnWithoutNotify(false);
        if (auto* widget = toggle->node()->getComponent<SwitchToggle>(); widget != nullptr && widget->isUpdated) {
            widget->OnSwitch(false);
        }
    }
}

void DisableGameItemController::UpdateSkinColor()
{
    // Until the colours are loaded isUpdated stays false, so the next onEnable tries again.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    if (engine::Toggle* toggle = toggleBtn()) {
        if (engine::Node* knob = toggle->node()->find(layout::kSwitchHandle, engine::Lookup::IncludeInactive)) {
            knob->getComponent<engine::Image>()->setColor(SettingsColors::at({"settings", "gamePlay", "check"}, "#ffffff"));
        }
    }
}
