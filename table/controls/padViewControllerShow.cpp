// The action pad's between-hands group, its show-card row and the for-the-win switch.
#include "table/controls/padViewController.h"

#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "table/controls/BookView.h"
#include "table/controls/FtwView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/ShowCardButton.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/gameModel.h"

#include <string>

namespace {

constexpr std::string_view kShowCardButtons = "ShowCardButtons";
constexpr std::string_view kFtwSettingBtn = "FtwSettingBtn";

} // namespace

namespace {

engine::Node* showButtonNode(const engine::Node* pad, std::string_view btnType)
{
    const engine::Node* group = pad != nullptr ? pad->find(padViewController::kSitButtons, engine::Lookup::IncludeInactive) : nullptr;
    return group != nullptr ? group->find(btnType, engine::Lookup::IncludeInactive) : nullptr;
}

} // namespace

void padViewController::setSButtons(const std::string& btnType, int32_t opt_time)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        engine::log::error("action pad: no between-hands button \"" + btnType + "\"");
        return;
    }
    m_shownButtons[btnType] = opt_time;
    startUpGButtons();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(getId())) {
        startDownAOFLButtons(false);
    }
    if (auto* shown = button->getComponent<GameButton>()) {
        shown->setButton(0, "");
    }
    m_amounts.erase(btnType);
    button->setActive(true);
    if (BookView* book = bookView()) {
        book->node()->setActive(false);
    }
}

void padViewController::setSButtons(const std::vector<std::string>& btnTypes, int32_t opt_time)
{
    startUpGButtons();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        group->setActive(true);
    }
    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(getId())) {
        startDownAOFLButtons(false);
    }
    for (const std::string& btnType : btnTypes) {
        engine::Node* button = showButtonNode(node(), btnType);
        if (button == nullptr) {
            engine::log::error("action pad: no between-hands button \"" + btnType + "\"");
            continue;
        }
        m_shownButtons[btnType] = opt_time;
        button->setActive(true);
    }
}

void padViewController::updateShowBtnAmount(const std::string& btnType, int64_t amount)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        return;
    }
    m_amounts[btnType] = amount;
    if (auto* shown = button->getComponent<GameButton>()) {
        shown->setButton(amount, "");
    }
}

bool padViewController::isHiddenShowBtn(const std::string& btnType) const
{
    const engine::Node* button = showButtonNode(node(), btnType);
    return button == nullptr || !button->activeSelf();
}

bool padViewController::isShowJoinWaitingListButton() const
{
    return !isHiddenShowBtn("WaitList") || !isHiddenShowBtn("LeaveWaitList");
}

bool padViewController::isShowSurvivorSatsBtns() const
{
    const engine::Node* discard = node()->find(kDiscard, engine::Lookup::IncludeInactive);
    return discard != nullptr && discard->activeSelf();
}

void padViewController::hideRebuyBtn(bool opt_isHide)
{
    setHiddenSButton("Rebuy-In", opt_isHide);
}

void padViewController::setHiddenSButton(const std::string& btnType, bool hidden)
{
    engine::Node* button = showButtonNode(node(), btnType);
    if (button == nullptr) {
        return;
    }
    if (hidden) {
        m_shownButtons.erase(btnType);
    } else if (!m_shownButtons.contains(btnType)) {
        m_shownButtons[btnType] = -1;
    }
    button->setActive(!hidden);
}

void padViewController::hideShowBtnsAll()
{
    m_shownButtons.clear();
    if (engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive)) {
        for (engine::Node* button : group->children()) {
            button->setActive(false);
        }
    }
}

void padViewController::startDownSButtons()
{
    hideShowBtnsAll();
    engine::Node* group = node()->find(kSitButtons, engine::Lookup::IncludeInactive);
    if (group == nullptr) {
        return;
    }
    group->setActive(false);
    // Without the between-hands buttons a seated player has the book again.
    const GameView* view = GameView::of(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (BookView* book = bookView(); book != nullptr && model != nullptr && model->mySeat >= 0 && !model->isObserved) {
        book->node()->setActive(true);
    }
}

engine::Node* padViewController::showCardButtons() const
{
    return node()->find(kShowCardButtons, engine::Lookup::IncludeInactive);
}

ShowCardButton* padViewController::showCardBtn(std::string_view key) const
{
    const engine::Node* row = showCardButtons();
    const engine::Node* button = row != nullptr ? row->find(key, engine::Lookup::IncludeInactive) : nullptr;
    return button != nullptr ? button->getComponent<ShowCardButton>() : nullptr;
}

void padViewController::SetShowCardButton(const engine::Json& /*cards*/, const std::vector<std::string>& myCard)
{
    if (myCard.empty()) {
        return;
    }
    engine::log::debug("action pad: the show-card row is being built");
}

PlayItSafeView* padViewController::playItSafeLayer() const
{
    const engine::Node* found = node()->find("PlayItSafeView", engine::Lookup::IncludeInactive);
    return found != nullptr ? found->getComponent<PlayItSafeView>() : nullptr;
}

void padViewController::enableAtmBtnForFleetorSatellite(
    const std::string& ticketName, int64_t winningTicketChips, int32_t ticketNumWon)
{
    if (engine::Node* button = node()->find(kFtwSettingBtn, engine::Lookup::IncludeInactive)) {
        button->setActive(true);
    }
    if (FtwView* ftw = ftwLayer()) {
        ftw->resetObjectsForFleetorSatellite(ticketName, winningTicketChips, ticketNumWon);
    }
}

void padViewController::OnClickFtwSettingBtn()
{
    FtwView* ftw = ftwLayer();
    if (ftw == nullptr) {
        return;
    }
    ftw->node()->setActive(!ftw->node()->activeSelf());
}
