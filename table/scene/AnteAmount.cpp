// The label of a seat's posted ante.
#include "table/scene/AnteAmount.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "popups/CommonUi.h"
#include "table/scene/ChipAmount.h"

#include <any>

engine::Node* AnteAmount::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1, ChipAmount::kBgHeight};
    engine::Node* bg = label->createChild(std::string(kBg));
    bg->transform().size = {1, 1};
    bg->transform().scale = {ChipAmount::bgWidthForLength(0), ChipAmount::kBgHeight};
    auto* bgImage = bg->addComponent<engine::Image>();
    bgImage->setColor(ChipAmount::kGreen);
    bgImage->setRaycastTarget(false);
    engine::Node* textNode = label->createChild(std::string(kText));
    textNode->transform().size = {14, ChipAmount::kBgHeight / ChipAmount::kTextScale};
    textNode->transform().scale = {ChipAmount::kTextScale, ChipAmount::kTextScale};
    auto* text = textNode->addComponent<engine::Text>();
    text->setFontSize(ChipAmount::kTextSize);
    text->setColor(engine::Color::kWhite);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    label->addComponent<AnteAmount>();
    return label;
}

void AnteAmount::awake()
{
    onMessage("onChannel", [this](const std::any& argument) {
        if (const auto* slot = std::any_cast<int32_t>(&argument)) {
            onChannel(*slot);
        }
    });
}

int32_t AnteAmount::getId() const
{
    return channel >= 0 ? channel : CommonUi::tableChannelOf(node());
}

void AnteAmount::onChannel(int32_t slot)
{
    channel = slot;
}

engine::Image* AnteAmount::background() const { return child<engine::Image>(kBg); }
engine::Text* AnteAmount::text() const { return child<engine::Text>(kText); }

void AnteAmount::initLayer()
{
    ante_amount = 0;
}

void AnteAmount::setChips(int64_t model_betamount, std::string_view colorType)
{
    ante_amount = model_betamount;
    if (ante_amount > 0) {
        setChipsWithShowChipsModel();
    }
    if (const auto colour = ChipAmount::betColor(colorType); colour && background() != nullptr) {
        background()->setColor(*colour);
    }
}

void AnteAmount::setChipsWithShowChipsModel()
{
    const std::string amount = ChipAmount::amountText(getId(), ante_amount);
    if (engine::Text* label = text()) {
        label->setText(amount);
    }
    if (engine::Image* bg = background()) {
        bg->node()->transform().scale = {ChipAmount::bgWidthForLength(engine::utf8::length(amount)), ChipAmount::kBgHeight};
    }
}
