// The label of the loyalty points a seat has just earned.
#include "table/scene/GrivelPoints.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/TableSlot.h"


namespace {

// Builds the points label and fills it: build() makes the background and text children under fixed
// names, and setPoints() finds the text again by that name and writes what pointsText() returns.
constexpr engine::Color kPointsBg = engine::Color::fromBytes(0x5B, 0x2C, 0x8F);

} // namespace

engine::Node* GrivelPoints::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1.2F, ChipAmount::kBgHeight};
    ChipAmount::addBackground(label, kBg, kPointsBg)->node()->transform().size = {1.2F, ChipAmount::kBgHeight};
    ChipAmount::addText(label, kText, 12);
    label->addComponent<GrivelPoints>();
    return label;
}

void GrivelPoints::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t GrivelPoints::getId() const
{
    return TableSlot::of(*this, channel);
}

void GrivelPoints::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Text* GrivelPoints::text() const { return child<engine::Text>(kText); }

std::string GrivelPoints::pointsText(int32_t points)
{
    const std::string amount = Format::CentLongFlexFormatWithCent(points, false);
    // 1250 means 12.5 points and gets the "+" and " Pts"; 0 or a negative count fails the test and
    // shows just the formatted amount.
    return points > 0 ? "+" + amount + " Pts" : amount;
}

void GrivelPoints::setPoints(int32_t points)
{
    // The text child is looked up on each call, so a label without one is left as it is.
    if (engine::Text* label = text()) {
        label->setText(pointsText(points));
    }
}
