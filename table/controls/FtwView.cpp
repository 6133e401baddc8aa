// The pay-for-the-win view of a fast-fold satellite table's action pad.
#include "table/controls/FtwView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"

#include <cmath>
#include <string>

FtwView* FtwView::build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* view = engine::UiBuilder::node(parent, "FtwView", size, position);
    view->setActive(false);
    return view->addComponent<FtwView>();
}

std::optional<int64_t> FtwView::priceFor(double ftwChip, int64_t chipsMissing)
{
    if (!(ftwChip > 0)) {
        return std::nullopt;
    }
    const double product = std::floor(ftwChip * static_cast<double>(chipsMissing));
    int64_t price = kMinPrice;
    if (std::isfinite(product) && product > static_cast<double>(kMinPrice) && product < 9.0e15) {
        price = static_cast<int64_t>(product);
    }
    const int64_t digit = price % 10;
    if (digit >= 1 && digit <= 4) {
        price = price - digit + 5;
    } else if (digit >= 6) {
        price = price - digit + 10;
    }
    return price;
}

int32_t FtwView::getId() const
{
    return TableSlot::of(*this, channel);
}

void FtwView::onChannel(int32_t slot)
{
    channel = slot;
}

void FtwView::resetObjectsForFleetorSatellite(const std::string& name, int64_t winningChips, int32_t /*ticketNumWon*/)
{
    ticketName = name;
    winningTicketChips = winningChips;
    currentTicketChips = -1;
}

void FtwView::setFtwButtonAmount(int64_t myChip)
{
    engine::log::debug("action pad: the for-the-win price is not built yet (" + std::to_string(myChip) + " chips)");
}

void FtwView::setAtmAmountForFleetorSatellite(int64_t amount)
{
    setFtwButtonAmount(amount);
}

void FtwView::clickFtwBtn(bool /*isReservedFtw*/) {}
void FtwView::OnClickPayButton() {}
void FtwView::setHiddenToolTip() {}
void FtwView::setPayBackgroundShown(bool /*isShown*/) {}
void FtwView::stopTimersAndAnimations() {}

bool FtwView::isCheckOn() const { return false; }
bool FtwView::isToolTipShown() const { return false; }
bool FtwView::isPayBackgroundShown() const { return false; }
bool FtwView::isBarShown() const { return false; }
float FtwView::barX() const { return 0; }
float FtwView::lineX() const { return 0; }
std::string FtwView::payText() const { return {}; }
std::string FtwView::titleText() const { return {}; }

engine::Node* FtwView::part(std::string_view path) const
{
    return node()->find(path, engine::Lookup::IncludeInactive);
}

engine::Text* FtwView::text(std::string_view path) const
{
    engine::Node* found = part(path);
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

gameModel* FtwView::model() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->model() : nullptr;
}

tournamentModel* FtwView::tournament() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->tournament() : nullptr;
}
