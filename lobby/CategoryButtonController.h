// One filter chip: the tournament state and stakes chips of the home view, and the chips of the
// cash, tournament and jackpot lists.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
class Text;
} // namespace engine

enum class CategoryButtonFilterType : int32_t {
    CashStakes = 0,
    TournamentState = 1,
    TournamentDisplay = 2,
    TournamentStakes = 3,
    JackpotDisplay = 4,
};

class CategoryButtonController : public engine::Component {
public:
    // The chip's key ("Late Reg", "high", "Register", ...).
    std::string categoryType;
    CategoryButtonFilterType filterType = CategoryButtonFilterType::CashStakes;
    // The list view whose filter the chip drives.
    engine::Node* gameView = nullptr;
    engine::Node* checkedIcon = nullptr;
    engine::Node* unCheckedIcon = nullptr;
    engine::Text* nameTxt = nullptr;

    // Hands the chip's key to its list's filter.
    void OnClickButton();
    // Shows the chip checked or unchecked with the caption colour of that look.
    void setEnableButton(bool enable);
    void SetLocalizableString();
    void UpdateSkinColor();

protected:
    void start() override;
};
