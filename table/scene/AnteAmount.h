// The label of a seat's posted ante.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

// The background "AnteAmountBg" and the text "AnteAmountText" are children of the label's node;
// the text follows the table's display rule, as the bet label's does.
class AnteAmount : public engine::Component {
public:
    static constexpr std::string_view kBg = "AnteAmountBg";
    static constexpr std::string_view kText = "AnteAmountText";

    int64_t ante_amount = 0;
    int32_t channel = -1;

    static engine::Node* build(engine::Node* parent, const std::string& name);

    int32_t getId() const;
    void onChannel(int32_t slot);
    void initLayer();
    // Stores the amount, renders it when positive and colours the background "Green" or
    // "Yellow" (other types keep the colour).
    void setChips(int64_t model_betamount, std::string_view colorType);
    void setChipsWithShowChipsModel();
    void stopTimersAndAnimations() {}

    engine::Image* background() const;
    engine::Text* text() const;

protected:
    void awake() override;
};
