// The felt of one table view.
#include "table/controls/tableView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/scene/CtrUI.h"
#include "table/scene/Tessary.h"

#include <utility>

void tableView::initLayer()
{
    engine::log::debug("felt: the reset of the felt's texts is not built yet");
}

void tableView::stopTimersAndAnimations()
{
    engine::log::debug("felt: the felt's timers are not built yet");
}

void tableView::setStatus()
{
    const Tessary* root = Tessary::tessary;
    const int32_t slot = root != nullptr ? root->slotOf(CommonUi::tableViewOf(node())) : -1;
    if (slot < 0 || CtrUI::ctrUI == nullptr) {
        return;
    }
    const auto [first, second] = CtrUI::ctrUI->getTableTitle(slot);
    for (const auto& [path, line] : {std::pair{kTitleLine1, first}, std::pair{kTitleLine2, second}}) {
        const engine::Node* label = node()->find(path, engine::Lookup::IncludeInactive);
        if (auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr) {
            text->setText(line);
        }
    }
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

void tableView::showBombPotLogo(bool isShow)
{
    // FIXME: the felt's logo picture is not built yet; whether it shows is kept.
    m_isBombPotLogoShown = isShow;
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
    engine::log::debug("felt: the hand number is not built yet");
}

void tableView::setCapChipPositionForRunItTwice()
{
    engine::log::debug("felt: the cap text is not built yet");
}

engine::Node* tableView::capChipLabel() const
{
    return nullptr;
}
