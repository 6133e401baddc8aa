// One filter chip.
#include "lobby/CategoryButtonController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/CashGamesController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyLayout.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <optional>

namespace {

// A colour of the skin's "gameList" → "categoryFilter" section, or the fallback without a
// "gameList" section.
engine::Color chipColour(const char* key, const char* fallback)
{
    const Global* state = Global::global;
    const engine::Json list = state != nullptr ? state->colorConfig["gameList"] : engine::Json();
    // The fallback covers a missing section only; once "gameList" exists, the colour is read from
    // it.
    if (!list.isObject()) {
        return Format::ParseColor(fallback);
    }
    return Format::ParseColor(list["categoryFilter"][key].asString());
}

// Accepts a null node, so callers can chain an unset scene reference and test just the one result.
template <class T>
T* componentOn(engine::Node* node)
{
    return node != nullptr ? node->getComponent<T>() : nullptr;
}

void setColourOf(engine::Node* node, engine::Color colour)
{
    if (auto* image = componentOn<engine::Image>(node)) {
        image->setColor(colour);
    }
}

// The home view the chip sits on, if any.
IntroViewController* homeViewAbove(const engine::Node* node)
{
    // The search starts at the chip's own node and climbs to the root, so the nearest home view
    // wins.
    for (const engine::Node* at = node; at != nullptr; at = at->parent()) {
        if (auto* home = at->getComponent<IntroViewController>()) {
            return home;
        }
    }
    return nullptr;
}

} // namespace

void CategoryButtonController::start()
{
    UpdateSkinColor();
    SetLocalizableString();
}

// Tints the two icons only. The caption's colour depends on whether the chip is checked, so it is
// set in setEnableButton and follows a new skin at the next call there. Without a colour
// configuration the icons keep the colours they have.
void CategoryButtonController::UpdateSkinColor()
{
    const Global* state = Global::global;
    if (state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    setColourOf(checkedIcon, chipColour("bgOn", "#ff0000"));
    setColourOf(unCheckedIcon, chipColour("bgOff", "#ffffff"));
}

void CategoryButtonController::setEnableButton(bool enable)
{
    // Checking a chip of the tournament list also puts the play-now pair into its off look.
    // Unchecking one leaves the pair alone, so the order in which a row of chips is updated does
    // not matter to it.
    if (enable && gameView != nullptr && gameView->name() == lobby_layout::kTournamentGamesView) {
        if (auto* list = gameView->getComponent<TournamentGamesController>()) {
            if (list->playNowOn != nullptr) {
                list->playNowOn->setActive(false);
            }
            if (list->playNowOff != nullptr) {
                list->playNowOff->setActive(true);
            }
        }
    }
    // The two icons are always set to opposite states, so one look replaces the other.
    if (checkedIcon != nullptr) {
        checkedIcon->setActive(enable);
    }
    if (unCheckedIcon != nullptr) {
        unCheckedIcon->setActive(!enable);
    }
    if (nameTxt != nullptr) {
        nameTxt->setColor(enable ? chipColour("txtOn", "#ffffff") : chipColour("txtOff", "#000000"));
    }
}

// The caption has three outcomes: a translated text, an empty text that clears the chip, or no
// value, which keeps the text already there. All are put in capitals, so a stakes chip reading
// "High" becomes "HIGH". Calling it again on kept text changes nothing more.
void CategoryButtonController::SetLocalizableString()
{
    if (nameTxt == nullptr) {
        return;
    }
    std::optional<std::string> caption;
    if (filterType == CategoryButtonFilterType::JackpotDisplay) {
        if (categoryType == "Register") {
            caption = LanguageText::websiteView2("jackpot", "register-btn");
        } else if (categoryType == "Zulvane") {
            caption = LanguageText::websiteView2("jackpot", "max-tab");
        } else if (categoryType == "WaitingList") {
            caption = LanguageText::websiteView2("cashgame", "waitingList");
        } else {
            // An unknown jackpot key blanks the caption, whereas an unknown tournament state keeps
            // the existing one.
            caption = std::string();
        }
    } else if (filterType == CategoryButtonFilterType::TournamentState) {
        // This key is spelled differently in the language table, so it needs its own case; the
        // other states use the chip's key as it is.
        if (categoryType == "Late Reg") {
            caption = LanguageText::findWebsiteView2("tournament", "LateReg");
        } else if (categoryType == "Registering" || categoryType == "Announced" || categoryType == "Running"
            || categoryType == "Finished") {
            caption = LanguageText::findWebsiteView2("tournament", categoryType);
        }
    }
    nameTxt->setText(Format::ToUpperAscii(caption.value_or(nameTxt->text())));
}

// Cash and jackpot chips finish inside the switch. The three tournament kinds leave it to share
// one list lookup, and may then inform the home view as well. The chip does not change its own
// look here.
void CategoryButtonController::OnClickButton()
{
    switch (filterType) {
    case CategoryButtonFilterType::CashStakes:
        if (auto* cash = componentOn<CashGamesController>(gameView)) {
            cash->setFilterStakesType(categoryType);
        }
        return;
    case CategoryButtonFilterType::JackpotDisplay:
        if (auto* jackpots = componentOn<JackpotsController>(gameView)) {
            jackpots->setMenuFilter(categoryType);
        }
        return;
    case CategoryButtonFilterType::TournamentState:
    case CategoryButtonFilterType::TournamentDisplay:
    case CategoryButtonFilterType::TournamentStakes:
        break;
    }
    auto* list = componentOn<TournamentGamesController>(gameView);
    // A missing list is logged but does not end the click: the home view below is still told of
    // the choice.
    if (list == nullptr) {
        engine::log::warn("lobby: a tournament chip has no tournament list");
    } else if (filterType == CategoryButtonFilterType::TournamentState) {
        list->setFilterStateType(categoryType);
    } else if (filterType == CategoryButtonFilterType::TournamentDisplay) {
        list->setFilterDisplayType(categoryType);
    } else {
        list->setFilterStakesType(categoryType);
    }
    // On the home view the chip row shows the choice and keeps it for the list.
    if (IntroViewController* home = homeViewAbove(node())) {
        // State and stakes choices are passed on to the home view; a display choice goes to the
        // list alone.
        if (filterType == CategoryButtonFilterType::TournamentState) {
            home->setTournamentStateFilter(categoryType);
        } else if (filterType == CategoryButtonFilterType::TournamentStakes) {
            home->setTournamentStakesFilter(categoryType);
        }
    }
}
