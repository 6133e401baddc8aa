// One filter chip of the lobby: the cash lists' stakes chips, and the tournament and jackpot chips.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Node;
class Text;
} // namespace engine

enum class CategoryButtonFilterType { CashStakes = 0, TournamentState = 1, TournamentDisplay = 2, TournamentStakes = 3, JackpotDisplay = 4 };

// The chip's key, kind and list are set when the lobby is built; a press hands the key to the
// list's filter of that kind.
class CategoryButtonController : public engine::Component {
public:
    std::string categoryType;
    CategoryButtonFilterType filterType = CategoryButtonFilterType::CashStakes;
    // The list view whose filter the chip drives.
    engine::Node* gameView = nullptr;
    engine::Node* checkedIcon = nullptr;
    engine::Node* unCheckedIcon = nullptr;
    engine::Text* nameTxt = nullptr;

    void OnClickButton();
    // Shows the chip checked (true) or not, with the caption colour of that state.
    void setEnableButton(bool enable);
    void SetLocalizableString();
    void UpdateSkinColor();

protected:
    void start() override;
};
