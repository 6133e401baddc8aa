// One filter chip of the lobby.
#include "lobby/CategoryButtonController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/CashGamesController.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <optional>
#include <string_view>

namespace {

using engine::Json;

// The chip colours of the skin, or the defaults when the skin has none.
engine::Color chipColor(std::string_view key, std::string_view fallback)
{
    const Global* state = Global::global;
    const Json colors = state != nullptr ? state->colorConfig["gameList"]["categoryFilter"] : Json();
    return Format::ParseColor(colors.has(key) ? Format::ToString(colors[key]) : std::string(fallback));
}

void setIconColor(engine::Node* icon, engine::Color color)
{
    if (auto* image = icon != nullptr ? icon->getComponent<engine::Image>() : nullptr) {
        image->setColor(color);
    }
}

} // namespace

void CategoryButtonController::start()
{
    UpdateSkinColor();
    SetLocalizableString();
}

void CategoryButtonController::UpdateSkinColor()
{
    const Global* state = Global::global;
    if (state == nullptr || !state->colorConfig.isObject() || state->colorConfig.size() == 0) {
        return;
    }
    setIconColor(checkedIcon, chipColor("bgOn", "#ff0000"));
    setIconColor(unCheckedIcon, chipColor("bgOff", "#ffffff"));
}

void CategoryButtonController::setEnableButton(bool enable)
{
    if (checkedIcon != nullptr) {
        checkedIcon->setActive(enable);
    }
    if (unCheckedIcon != nullptr) {
        unCheckedIcon->setActive(!enable);
    }
    if (nameTxt != nullptr) {
        nameTxt->setColor(enable ? chipColor("txtOn", "#ffffff") : chipColor("txtOff", "#000000"));
    }
}

void CategoryButtonController::SetLocalizableString()
{
    if (nameTxt == nullptr) {
        return;
    }
    std::optional<std::string> caption;
    if (filterType == CategoryButtonFilterType::JackpotDisplay) {
        if (categoryType == "Register") {
            caption = LanguageText::findWebsiteView2("jackpot", "register-btn");
        } else if (categoryType == "Zulvane") {
            caption = LanguageText::findWebsiteView2("jackpot", "max-tab");
        } else if (categoryType == "WaitingList") {
            caption = LanguageText::findWebsiteView2("cashgame", "waitingList");
        } else {
            caption = std::string();
        }
    } else if (filterType == CategoryButtonFilterType::TournamentState) {
        if (categoryType == "Late Reg") {
            caption = LanguageText::findWebsiteView2("tournament", "LateReg");
        } else if (categoryType == "Registering" || categoryType == "Announced" || categoryType == "Running"
            || categoryType == "Finished") {
            caption = LanguageText::findWebsiteView2("tournament", categoryType);
        }
    }
    nameTxt->setText(Format::ToUpperAscii(caption.value_or(nameTxt->text())));
}

void CategoryButtonController::OnClickButton()
{
    switch (filterType) {
    case CategoryButtonFilterType::CashStakes:
        if (auto* list = gameView != nullptr ? gameView->getComponent<CashGamesController>() : nullptr) {
            list->setFilterStakesType(categoryType);
        }
        break;
    case CategoryButtonFilterType::TournamentStakes:
        if (auto* list = gameView != nullptr ? gameView->getComponent<TournamentGamesController>() : nullptr) {
            list->setFilterStakesType(categoryType);
        }
        break;
    case CategoryButtonFilterType::TournamentState:
    case CategoryButtonFilterType::TournamentDisplay:
    case CategoryButtonFilterType::JackpotDisplay:
        engine::log::debug("lobby: the tournament and jackpot chips' filters are not built yet");
        break;
    }
}
