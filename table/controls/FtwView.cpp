// The pay-for-the-win view of a fast-fold satellite table's action pad.
#include "table/controls/FtwView.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Prices the chips a player still lacks for a ticket, draws the progress towards it and lets the
// player reserve the purchase. resetObjectsForFleetorSatellite() must come first, as it works out
// the price per chip and stores it in the tournament model; each later stack passed to
// setAtmAmountForFleetorSatellite() then gives a new price, bar length and marker position. The
// rate, the price and the reservation are kept in that model, while the view holds the ticket's
// target and the drawn positions. A press flips the reservation and in some cases buys at once.
constexpr std::string_view kToolTipKey = "ftwToolTip";
// The graph's positions are the design's, in pixels; the view is laid out in world units.
constexpr float kPixelsPerUnit = 136;
// The marker line stands this far left of the bar's end.
constexpr int64_t kLineOffset = 102;
// The highest price in cents; a product beyond it is clamped.
constexpr int64_t kMaxPrice = 9'000'000'000'000'000;

constexpr engine::Color kPanel = engine::Color::fromBytes(0x14, 0x1B, 0x24);
constexpr engine::Color kText = engine::Color::kWhite;
constexpr engine::Color kPay = engine::Color::fromBytes(0x1F, 0x5E, 0x3A);
constexpr engine::Color kMark = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kTrack = engine::Color::fromBytes(0x3A, 0x45, 0x52);
constexpr engine::Color kBar = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);

} // namespace

// The node names given here are the paths that part() and text() look up later. A renamed node
// raises no error: the methods using it skip a part they cannot find.
FtwView* FtwView::build(engine::Node* parent, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* view = engine::UiBuilder::panel(parent, "FtwView", size, position, kPanel)->node();
    engine::UiBuilder::label(view, "FtwLabel", {size.x - 0.2F, 0.3F}, {0, size.y / 2 - 0.2F}, "", 0.17F, kText)
        ->setAutoSize(0.1F, 0.17F);
    const float barWidth = static_cast<float>(kBarWidth) / kPixelsPerUnit;
    engine::Node* graph = engine::UiBuilder::node(view, "TicketGraph", {barWidth, 0.14F}, {0, 0});
    engine::UiBuilder::panel(graph, "Track", {barWidth, 0.14F}, {}, kTrack)->setRaycastTarget(false);
    engine::Image* bar = engine::UiBuilder::panel(graph, "Bar", {barWidth, 0.14F}, {}, kBar);
    bar->setRaycastTarget(false);
    // The bar keeps its full width and shows progress by its fill amount, from 0 to 1.
    bar->setFillMethod(engine::FillMethod::Horizontal);
    bar->setFillAmount(0);
    bar->node()->setActive(false);
    engine::Image* line = engine::UiBuilder::panel(view, "TicketLine", {0.03F, 0.26F}, {}, kMark);
    line->setRaycastTarget(false);
    line->node()->setActive(false);

    engine::Node* pay = engine::UiBuilder::node(view, "PayButton", {size.x - 0.3F, 0.36F}, {0, -size.y / 2 + 0.25F});
    pay->addComponent<engine::Button>();
    engine::Image* background = engine::UiBuilder::panel(pay, "Bg", {size.x - 0.3F, 0.36F}, {}, kPay);
    // Stays hidden until a reset finds a rate above 0.
    background->node()->setActive(false);
    engine::Image* check = engine::UiBuilder::panel(pay, "CheckOn", {0.22F, 0.22F}, {-(size.x - 0.3F) / 2 + 0.18F, 0}, kMark);
    check->setRaycastTarget(false);
    check->node()->setActive(false);
    engine::Text* price = engine::UiBuilder::label(pay, "Label", {size.x - 0.8F, 0.32F}, {0.15F, 0}, "", 0.16F, kText);
    price->setRaycastTarget(false);
    price->setAutoSize(0.09F, 0.16F);

    engine::Image* tip = engine::UiBuilder::panel(view, "ToolTip", {size.x + 0.6F, 0.6F}, {0, size.y / 2 + 0.4F}, kPanel);
    tip->setRaycastTarget(false);
    engine::Text* tipText = engine::UiBuilder::label(tip->node(), "Text", {size.x + 0.4F, 0.55F}, {}, "", 0.14F, kText);
    tipText->setAutoSize(0.08F, 0.14F);
    tip->node()->setActive(false);

    // The view starts hidden, and none of the methods defined here turns it on.
    view->setActive(false);
    return view->addComponent<FtwView>();
}

void FtwView::awake()
{
    TableSlot::listen(*this, channel);
    if (engine::Node* pay = part("PayButton")) {
        if (auto* button = pay->getComponent<engine::Button>()) {
            button->onClick.connect([this] { OnClickPayButton(); });
        }
    }
}

// Multiplies the rate by the missing chips, rounds down, keeps the result between kMinPrice and
// kMaxPrice and then raises the last digit to 5 or 0. For example, 0.055 times 1234 is 67.87, cut
// to 67 and raised to 70, provided kMinPrice is lower.
std::optional<int64_t> FtwView::priceFor(double ftwChip, int64_t chipsMissing)
{
    // No rate (no prize value or a target of 0 chips) is no price: nothing may be bought.
    if (!(ftwChip > 0) || !std::isfinite(ftwChip)) {
        return std::nullopt;
    }
    const double product = std::floor(ftwChip * static_cast<double>(chipsMissing));
    int64_t price = kMinPrice;
    // A stack at or past the target gives a product of 0 or less, so the price stays at kMinPrice.
    // The upper bound is tested before the cast, because converting a double too large for int64_t
    // is undefined.
    if (std::isfinite(product) && product > static_cast<double>(kMinPrice)) {
        price = product >= static_cast<double>(kMaxPrice) ? kMaxPrice : static_cast<int64_t>(product);
    }
    // 641 becomes 645 and 67 becomes 70; a last digit of 0 or 5 stays. kMaxPrice ends in 0, so
    // rounding cannot lift a price above it.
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
    // Hides the view when its slot is not the current game channel. A matching slot changes
    // nothing, so the view is not shown again from here.
    if (Tessary::tessary != nullptr && Tessary::tessary->gameChannel != slot) {
        node()->setActive(false);
    }
}

void FtwView::resetObjectsForFleetorSatellite(const std::string& name, int64_t winningChips, int32_t /*ticketNumWon*/)
{
    ticketName = name;
    winningTicketChips = winningChips;
    // -1 stands until setAtmAmountForFleetorSatellite() gets an amount other than 0.
    currentTicketChips = -1;
    tournamentModel* model = tournament();
    if (model == nullptr) {
        return;
    }
    const engine::Json value = model->zonePrizeItem["value"];
    // A missing member counts as 0. A buy-in of 1000 with a fee of 100 and a target of 20000 chips
    // gives a rate of 1100 / 20000 = 0.055.
    const double prizeValue = static_cast<double>(PacketFields::longOr(value["buyIn"], 0))
        + static_cast<double>(PacketFields::longOr(value["buyInFee"], 0));
    // A target of 0 chips has no rate: the price would divide by zero.
    model->ftwChip = model->zonePrizeChip > 0 ? prizeValue / static_cast<double>(model->zonePrizeChip) : 0;
    if (engine::Text* tip = text("ToolTip/Text")) {
        tip->setText(LanguageText::commonMessage("GC-ftw-tooltip"));
    }
    if (model->ftwChip > 0) {
        // The tick is redrawn from the model, so a reservation outlives the reset. The price
        // itself waits for the next setFtwButtonAmount().
        clickFtwBtn(model->isReservedFtw);
        setPayBackgroundShown(true);
        return;
    }
    // Without a rate no earlier price stays for sale.
    model->ftwChip = 0;
    model->ftwValue = 0;
    if (engine::Text* label = text("PayButton/Label")) {
        label->setText("");
    }
}

void FtwView::setFtwButtonAmount(int64_t myChip)
{
    tournamentModel* model = tournament();
    // With a rate of 0 the empty label and the price of 0 left by the reset stay in place.
    if (model == nullptr || model->ftwChip == 0) {
        return;
    }
    // The clamp keeps an extreme stack from overflowing the subtraction for a target of ordinary
    // size. A target of 20000 and a stack of 18766 leave 1234 missing.
    const int64_t missing = model->zonePrizeChip - std::clamp<int64_t>(myChip, -kMaxPrice, kMaxPrice);
    const std::optional<int64_t> price = priceFor(model->ftwChip, missing);
    if (!price.has_value()) {
        // Price and label are cleared together, so the button does not show a price the model no
        // longer holds.
        model->ftwValue = 0;
        if (engine::Text* label = text("PayButton/Label")) {
            label->setText("");
        }
        return;
    }
    model->ftwValue = *price;
    if (engine::Text* label = text("PayButton/Label")) {
        label->setText(LanguageText::gameViewCommon("pay") + " " + Format::CentLongFlexFormatWithCent(*price, true, getId()));
    }
    if (engine::Text* title = text("FtwLabel")) {
        title->setText(LanguageText::gameViewCommon("for-the-win"));
    }
}

void FtwView::setAtmAmountForFleetorSatellite(int64_t amount)
{
    // Comes before the test for 0, so an empty stack still gets its price; only the graph is
    // skipped.
    setFtwButtonAmount(amount);
    engine::Node* bar = part("TicketGraph/Bar");
    engine::Node* line = part("TicketLine");
    // currentTicketChips, m_barX and m_lineX keep their earlier values on this path.
    if (amount == 0) {
        if (bar != nullptr) {
            bar->setActive(false);
        }
        if (line != nullptr) {
            line->setActive(false);
        }
        return;
    }
    if (bar != nullptr) {
        bar->setActive(true);
    }
    if (line != nullptr) {
        line->setActive(true);
    }
    currentTicketChips = amount;
    // The shares are whole numbers; a stack below 0 shows no progress.
    const int64_t reached = std::clamp<int64_t>(amount, 0, std::max<int64_t>(winningTicketChips, 0));
    // Multiplying before dividing matters in whole numbers: 5000 of 20000 gives a quarter of
    // kBarWidth, where dividing first would give 0 for any stack below the target. Since reached
    // is capped at the target, the bar cannot exceed its width.
    m_barX = winningTicketChips > 0 ? static_cast<float>(reached * kBarWidth / winningTicketChips) : 0;
    const engine::Node* graph = part("TicketGraph");
    const float graphX = graph != nullptr ? graph->transform().localPosition.x * kPixelsPerUnit : 0;
    // Worked out in pixels and turned into world units when the line is placed. With the graph at
    // 0 and m_barX at 136, the line is at 34 pixels, which is 0.25 units.
    m_lineX = graphX - static_cast<float>(kLineOffset) + m_barX;
    if (bar != nullptr) {
        if (auto* image = bar->getComponent<engine::Image>()) {
            image->setFillAmount(m_barX / static_cast<float>(kBarWidth));
        }
    }
    if (line != nullptr) {
        // Only x moves; the line keeps its height.
        line->transform().localPosition = {m_lineX / kPixelsPerUnit, line->transform().localPosition.y};
    }
}

void FtwView::clickFtwBtn(bool isReservedFtw)
{
    if (engine::Node* check = part("PayButton/CheckOn")) {
        check->setActive(isReservedFtw);
    }
}

void FtwView::OnClickPayButton()
{
    tournamentModel* model = tournament();
    if (model == nullptr) {
        return;
    }
    // Tests the flag before it is flipped below: a press that makes a reservation shows the tip,
    // and one that withdraws it hides the tip.
    if (model->isReservedFtw) {
        setHiddenToolTip();
    } else {
        if (engine::Node* tip = part("ToolTip")) {
            tip->setActive(true);
        }
        // The key lets setHiddenToolTip() cancel this timer when the tip is closed early.
        invoke(std::string(kToolTipKey), kToolTipSeconds, [this] { setHiddenToolTip(); });
    }
    model->isReservedFtw = !model->isReservedFtw;
    clickFtwBtn(model->isReservedFtw);
    // Goes on only when this press has just made a reservation at a table with isFleetorSatellite
    // set.
    if (!model->isFleetorSatellite || !model->isReservedFtw) {
        return;
    }
    const gameModel* table = this->model();
    GameView* view = GameView::of(node());
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const bool isSatOut = table != nullptr && table->sitState == SitState::SitOut;
    // Without a table view the seats are unknown and the player does not count as alone.
    const bool isAlone = seats != nullptr && seats->getSeatPlayerCount() < 2;
    // A player who is sitting out, or has no second player at the table, buys at once. Otherwise
    // the press ends with the reservation noted in the model.
    if ((isSatOut || isAlone) && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->buyZonePrize(getId());
    }
}

void FtwView::setHiddenToolTip()
{
    // Without the cancel, a tip closed and opened again within the delay would be hidden early by
    // the first press's timer.
    cancelInvoke(kToolTipKey);
    if (engine::Node* tip = part("ToolTip")) {
        tip->setActive(false);
    }
}

void FtwView::setPayBackgroundShown(bool isShown)
{
    if (engine::Node* background = part("PayButton/Bg")) {
        background->setActive(isShown);
    }
}

void FtwView::stopTimersAndAnimations()
{
    // The tip's delayed hiding is what could still run later; this cancels it and hides the tip
    // now.
    setHiddenToolTip();
}

bool FtwView::isCheckOn() const
{
    const engine::Node* check = part("PayButton/CheckOn");
    return check != nullptr && check->activeSelf();
}

bool FtwView::isToolTipShown() const
{
    const engine::Node* tip = part("ToolTip");
    return tip != nullptr && tip->activeSelf();
}

bool FtwView::isPayBackgroundShown() const
{
    const engine::Node* background = part("PayButton/Bg");
    return background != nullptr && background->activeSelf();
}

bool FtwView::isBarShown() const
{
    const engine::Node* bar = part("TicketGraph/Bar");
    return bar != nullptr && bar->activeSelf();
}

float FtwView::graphX() const
{
    const engine::Node* graph = part("TicketGraph");
    // Given back in pixels, the unit m_barX and m_lineX use, so the three can be compared
    // directly.
    return graph != nullptr ? graph->transform().localPosition.x * kPixelsPerUnit : 0;
}

std::string FtwView::payText() const
{
    const engine::Text* label = text("PayButton/Label");
    return label != nullptr ? label->text() : std::string();
}

std::string FtwView::titleText() const
{
    const engine::Text* label = text("FtwLabel");
    return label != nullptr ? label->text() : std::string();
}

engine::Node* FtwView::part(std::string_view path) const
{
    // The bar, line, tick and tip all start inactive, so a search of active nodes alone would not
    // find them to switch them on.
    return node()->find(path, engine::Lookup::IncludeInactive);
}

engine::Text* FtwView::text(std::string_view path) const
{
    engine::Node* found = part(path);
    // Null covers both a missing node and a node without a text, so callers need one test.
    return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
}

gameModel* FtwView::model() const
{
    // The table view is looked up on each call and no pointer to it is kept; callers have to
    // handle null.
    GameView* view = GameView::of(node());
    return view != nullptr ? view->model() : nullptr;
}

tournamentModel* FtwView::tournament() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->tournament() : nullptr;
}
