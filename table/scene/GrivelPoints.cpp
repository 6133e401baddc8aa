// The label of the loyalty points a seat has just earned.
#include "table/scene/GrivelPoints.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/scene/ChipAmount.h"

#include <any>

namespace {

constexpr engine::Color kPointsBg = engine::Color::fromBytes(0x5B, 0x2C, 0x8F);

} // namespace

engine::Node* GrivelPoints::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1.2F, ChipAmount::kBgHeight};
    engine::Node* bg = label->createChild(std::string(kBg));
    bg->transform().size = {1.2F, ChipAmount::kBgHeight};
    auto* bgImage = bg->addComponent<engine::Image>();
    bgImage->setColor(kPointsBg);
    bgImage->setRaycastTarget(false);
    engine::Node* textNode = label->createChild(std::string(kText));
    textNode->transform().size = {12, ChipAmount::kBgHeight / ChipAmount::kTextScale};
    textNode->transform().scale = {ChipAmount::kTextScale, ChipAmount::kTextScale};
    auto* text = textNode->addComponent<engine::Text>();
    text->setFontSize(ChipAmount::kTextSize);
    text->setColor(engine::Color::kWhite);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    label->addComponent<GrivelPoints>();
    return label;
}

void GrivelPoints::awake()
{
    onMessage("onChannel", [this](const std::any& argument) {
        if (const auto* slot = std::any_cast<int32_t>(&argument)) {
            onChannel(*slot);
        }
    });
}

int32_t GrivelPoints::getId() const
{
    return channel >= 0 ? channel : CommonUi::tableChannelOf(node());
}

void GrivelPoints::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Text* GrivelPoints::text() const { return child<engine::Text>(kText); }

std::string GrivelPoints::pointsText(int32_t points)
{
    const std::string amount = Format::CentLongFlexFormatWithCent(points, false);
    return points > 0 ? "+" + amount + " Pts" : amount;
}

void GrivelPoints::setPoints(int32_t points)
{
    if (engine::Text* label = text()) {
        label->setText(pointsText(points));
    }
}
