// The label of a seat's posted ante.
#include "table/scene/AnteAmount.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/TableSlot.h"


// Builds a seat's ante label and keeps its text, width and colour in step with the amount.
// setChips stores the amount and passes a positive one to setChipsWithShowChipsModel, which
// formats it for the label's table slot and stretches the background to the text's length. The
// colour is set apart from that, whatever the amount. Both methods skip a background or text that
// is not found.
engine::Node* AnteAmount::build(engine::Node* parent, const std::string& name)
{
    engine::Node* label = parent->createChild(name);
    label->transform().size = {1, ChipAmount::kBgHeight};
    ChipAmount::addBackground(label, kBg, ChipAmount::kGreen)->node()->transform().scale
        = {ChipAmount::bgWidthForLength(0), ChipAmount::kBgHeight};
    ChipAmount::addText(label, kText, 14);
    label->addComponent<AnteAmount>();
    return label;
}

void AnteAmount::awake()
{
    TableSlot::listen(*this, channel);
}

int32_t AnteAmount::getId() const
{
    return TableSlot::of(*this, channel);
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
    // Zero or less is stored but not rendered, so the earlier text and width stay until the next
    // positive amount.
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
