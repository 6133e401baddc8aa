// The action pad's choices made in advance: the pre-action boxes, the custom wait-for-big-blind
// box and the all-in-or-fold box.
#include "table/controls/padViewController.h"

#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PreCheckButton.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using ActionMode = AOFLButton::ACTION_MODE;
using BtnMode = AOFLButton::BTN_MODE;

constexpr float kWideBox = 680;
constexpr float kNarrowBox = 456;
constexpr float kBoxHeight = 150;
// The box's sizes are those of the design in pixels; the pad is laid out in world units.
constexpr float kPixelsPerUnit = 136;

constexpr std::string_view kAOFLPerformed = "AOFLButton action was performed";

[[maybe_unused]] bool isJackpotLayout(int32_t slot)
{
    return CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
}

bool isSittingOut(const gameModel* model)
{
    return model == nullptr || model->sitState == SitState::SitOut || model->sitState == SitState::SitOutDealtIn;
}

// An amount of an action, when it is there and a number.
[[maybe_unused]] std::optional<int64_t> centsOf(const engine::Json& action, std::string_view key)
{
    const engine::Json value = action[key];
    if (!value.isNumber()) {
        return std::nullopt;
    }
    return value.asInt();
}

} // namespace

// ---- Pre-action boxes ----

PreCheckButton* padViewController::preCheckButton(std::string_view path) const
{
    const engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<PreCheckButton>() : nullptr;
}

void padViewController::setAllPButtonsUnChecked()
{
    for (std::string_view path : kNormalPreActions) {
        if (PreCheckButton* box = preCheckButton(path)) {
            box->setButtonChecked(false);
        }
    }
    for (std::string_view path : kWhirloPreActions) {
        if (PreCheckButton* box = preCheckButton(path)) {
            box->setButtonChecked(false);
        }
    }
}

int32_t padViewController::preActionBits(const engine::Json& /*entry*/, int64_t& amount)
{
    amount = 0;
    return 0;
}

void padViewController::setPButtons(const engine::Json& /*preActions*/)
{
}

void padViewController::setPButton(const engine::Json& /*entry*/)
{
}

void padViewController::startUpPButtons()
{
}

void padViewController::startDownPButtons()
{
}

void padViewController::startDownPButtonsForced()
{
}

std::string padViewController::getCheckedPreActionButton() const
{
    return {};
}

bool padViewController::performPreAction_(const engine::Json& /*action*/, const std::string& /*checkedPreAction*/)
{
    return false;
}

// ---- The custom wait-for-big-blind box ----

void padViewController::setCustomPreActionForWaitForBB()
{
    const gameModel* table = model();
    if (table == nullptr || lib_pokerrule::is7Card(table->gameType)) {
        return;
    }
    showCustomPreActionForWaitForBB(true);
    if (PreCheckButton* box = preCheckButton(kWaitForBB)) {
        box->setButton(0);
        box->setButtonChecked(table->isWaitFor);
    }
}

void padViewController::showCustomPreActionForWaitForBB(bool isShow)
{
    const gameModel* table = model();
    if (table != nullptr && lib_pokerrule::is7Card(table->gameType)) {
        return;
    }
    if (engine::Node* group = node()->find(kCustomButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(isShow);
    }
    if (engine::Node* box = node()->find(kWaitForBB, engine::Lookup::IncludeInactive)) {
        box->setActive(isShow);
    }
}

// ---- The all-in-or-fold box ----

void padViewController::startUpAOFLButtons(int32_t actionMode)
{
    if (isSittingOut(model())) {
        return;
    }
    setActionMode(actionMode);
    if (engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
    }
}

void padViewController::startDownAOFLButtons(bool isReset)
{
    engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    group->setActive(false);
    for (const auto& [mode, button] : AOFLBtns()) {
        button->actionMode = ActionMode::PRE_ACTION;
        if (isReset) {
            button->setChecked(false);
        }
    }
}

void padViewController::setActionMode(int32_t actionMode)
{
    for (const auto& [mode, button] : AOFLBtns()) {
        button->actionMode = static_cast<ActionMode>(actionMode);
    }
}

void padViewController::AOFLBtnClicked(int32_t buttonMode, int32_t actionMode, bool isChecked)
{
    for (const auto& [mode, button] : AOFLBtns()) {
        if (actionMode == static_cast<int32_t>(ActionMode::ACTION)) {
            wasPerformedAOFL = true;
            button->actionMode = ActionMode::PRE_ACTION;
        } else if (actionMode == static_cast<int32_t>(ActionMode::PRE_ACTION)) {
            button->setChecked(mode == buttonMode ? !isChecked : false);
        }
    }
}

int32_t padViewController::getCheckedAOFLButton() const
{
    for (const auto& [mode, button] : AOFLBtns()) {
        if (button->getChecked()) {
            return static_cast<int32_t>(button->btnMode);
        }
    }
    return -1;
}

std::string padViewController::setAOFLButtons(const engine::Json& /*actions*/, int32_t /*actionMode*/)
{
    return {};
}

bool padViewController::performAOFLButton_(const engine::Json& /*action*/, int32_t /*checkedAOFLButton*/)
{
    return false;
}

std::string padViewController::GetAOFLBoxSprite(int32_t boxType) const
{
    return boxType == static_cast<int32_t>(AOFLBOX_TYPE::Box_Small) ? "aofl_box_small" : "aofl_box";
}

void padViewController::updateAOFButton()
{
    engine::Node* group = node()->find(kAOFLButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    const bool isTournament = lib_pokerrule::isTournament(getId());
    group->transform().size = {(isTournament ? kNarrowBox : kWideBox) / kPixelsPerUnit, kBoxHeight / kPixelsPerUnit};
    for (const auto& [mode, button] : AOFLBtns()) {
        const bool isCashOut = mode == static_cast<int32_t>(BtnMode::CASH_OUT);
        button->node()->setActive(!isCashOut || !isTournament);
    }
}
