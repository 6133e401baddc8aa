// The label of the loyalty points a seat has just earned.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

// The background "PointAmountBg" and the text "PointAmountText" are children of the label's
// node. Points are counted in hundredths.
class GrivelPoints : public engine::Component {
public:
    static constexpr std::string_view kBg = "PointAmountBg";
    static constexpr std::string_view kText = "PointAmountText";

    int32_t channel = -1;

    static engine::Node* build(engine::Node* parent, const std::string& name);

    int32_t getId() const;
    void onChannel(int32_t slot);
    // Positive points read "+", the points and " Pts"; others only the points.
    void setPoints(int32_t points);
    void stopTimersAndAnimations() {}

    engine::Text* text() const;
    // What the label shows for that many points.
    static std::string pointsText(int32_t points);

protected:
    void awake() override;
};
