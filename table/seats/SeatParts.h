// The parts a seat builds for itself: plain pictures and labels that let taps through.
#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace seatparts {

inline engine::Image* addImage(engine::Node* parent, std::string_view name, engine::Vec2 size, engine::Color colour)
{
    engine::Node* node = parent->createChild(std::string(name));
    node->transform().size = size;
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    image->setRaycastTarget(false);
    return image;
}

// A centred label of that size; with `minFontSize` above 0 it shrinks down to it to fit.
inline engine::Text* addText(engine::Node* parent, std::string_view name, engine::Vec2 size, float fontSize,
    engine::Color colour, float minFontSize = 0)
{
    engine::Node* node = parent->createChild(std::string(name));
    node->transform().size = size;
    auto* text = node->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    if (minFontSize > 0) {
        text->setAutoSize(minFontSize, fontSize);
    }
    text->setColor(colour);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

} // namespace seatparts
