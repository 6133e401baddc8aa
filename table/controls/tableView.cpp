// The felt of one table view.
#include "table/controls/tableView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include <string>
#include <utility>

void tableView::initLayer()
{
    engine::log::debug("felt: the reset of the felt's texts is not built yet");
}

void tableView::stopTimersAndAnimations()
{
    engine::log::debug("felt: the felt's timers are not built yet");
}

void tableView::setLine(std::string_view path, const std::string& text) const
{
    const engine::Node* label = node()->find(path, engine::Lookup::IncludeInactive);
    if (auto* shown = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
        shown->setText(text);
    }
}

void tableView::setStatus()
{
    const Tessary* root = Tessary::tessary;
    const int32_t slot = root != nullptr ? root->slotOf(CommonUi::tableViewOf(node())) : -1;
    if (slot < 0 || CtrUI::ctrUI == nullptr) {
        return;
    }
    const auto [first, second] = CtrUI::ctrUI->getTableTitle(slot);
    setLine(kTitleLine1, first);
    setLine(kTitleLine2, second);
}

void tableView::setBgImg()
{
    engine::log::debug("felt: the table images are not built yet");
}

void tableView::setFinalTableBg(const std::string& name)
{
    // FIXME: the felt's images are not built yet; the background is kept by its name.
    m_finalTableBg = name;
}

void tableView::setJackpotPayout(const std::function<void()>& completion)
{
    // FIXME: the jackpot frame's payout picture is not built yet; the payout counts as laid out.
    ++m_jackpotPayoutCount;
    if (completion) {
        completion();
    }
}

engine::Node* tableView::lastHand() const
{
    return node()->find(kLastHand, engine::Lookup::IncludeInactive);
}

engine::Node* tableView::currentHand() const
{
    return node()->find(kCurrentHand, engine::Lookup::IncludeInactive);
}

void tableView::setCurrentHand(int64_t handNumber)
{
    if (handNumber < 1) {
        return;
    }
    const GameView* view = CommonUi::tableViewOf(node());
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const int32_t slot = Tessary::tessary != nullptr ? Tessary::tessary->slotOf(view) : -1;
    const bool isJackpotUi = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    const std::string label = isJackpotUi ? LanguageText::websiteView2("jackpot", "current-hand-number")
                                          : LanguageText::findGameView("status", "current").value_or("");
    setLine(kCurrentHand, label + " " + std::to_string(handNumber));
    if (engine::Node* current = currentHand()) {
        current->setActive(true);
    }
    if (model != nullptr && model->prevTableNumber != 0 && model->prevTableNumber != model->handNumber) {
        setLine(kLastHand, LanguageText::findGameView("status", "last").value_or("") + " "
                + std::to_string(model->prevTableNumber));
    }
}

void tableView::resetCapChip()
{
    if (engine::Node* label = node()->find(kCapChipLabel, engine::Lookup::IncludeInactive)) {
        label->setActive(false);
    }
}

void tableView::updateCapChip(int64_t capChip)
{
    const std::string title = Global::global != nullptr
        ? Global::global->langGameView["padbutton_new"]["cap_pc"]["text"].asString()
        : std::string();
    setLine(kCapChipLabel, title + ": (" + Format::CentFixFormat(capChip, true) + ")");
    if (engine::Node* label = node()->find(kCapChipLabel, engine::Lookup::IncludeInactive)) {
        label->setActive(true);
    }
}

void tableView::showBombPotLogo(bool isShow)
{
    if (engine::Node* logo = node()->find(kBombPotLogo, engine::Lookup::IncludeInactive)) {
        logo->setActive(isShow);
    }
}

void tableView::setTableNamePositionForRunItTiwce()
{
    for (const auto& [path, position] :
        {std::pair{kTitleLine1, kTitleLine1ForRunItTwice}, std::pair{kTitleLine2, kTitleLine2ForRunItTwice}}) {
        if (engine::Node* line = node()->find(path, engine::Lookup::IncludeInactive)) {
            line->transform().localPosition = position;
        }
    }
}

void tableView::setCurrentHandPositionForRunItTwice()
{
    if (engine::Node* current = currentHand()) {
        current->transform().localPosition = kCurrentHandForRunItTwice;
    }
}

void tableView::setCapChipPositionForRunItTwice()
{
    if (engine::Node* cap = capChipLabel()) {
        cap->transform().localPosition = kCapChipForRunItTwice;
    }
}

engine::Node* tableView::capChipLabel() const
{
    return node()->find(kCapChipLabel, engine::Lookup::IncludeInactive);
}
