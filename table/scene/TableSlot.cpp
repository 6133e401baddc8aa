// How a per-table widget learns its table slot.
#include "table/scene/TableSlot.h"

#include "core/Broadcasts.h"
#include "platform/scene/Component.h"
#include "popups/CommonUi.h"

#include <any>

// Resolves a widget's slot from its own field first, 0 included, and searches from its node only
// for a negative value.
int32_t TableSlot::of(const engine::Component& widget, int32_t channel)
{
    return channel >= 0 ? channel : CommonUi::tableChannelOf(widget.node());
}

void TableSlot::listen(engine::Component& widget, int32_t& channel)
{
    // The handler keeps a reference to the field, so the field must live as long as the
    // subscription; other argument types leave it unchanged.
    widget.onMessage(std::string(Broadcasts::kOnChannel), [&channel](const std::any& argument) {
        if (const auto* slot = std::any_cast<int32_t>(&argument)) {
            channel = *slot;
        } else if (const auto* wide = std::any_cast<int64_t>(&argument)) {
            channel = static_cast<int32_t>(*wide);
        }
    });
}
