// Shows a drop-down on screen: its chosen option on a label, and while it is open one button per
// option below it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <string>
#include <vector>

namespace engine {

class Dropdown;

// Sits on the node of a Dropdown whose child "Label" shows the chosen option. While the drop-down
// is open, a child "Options" holds one button per option (named "Option0", "Option1", ...), one
// below the other under the drop-down, drawn over what follows the drop-down; pressing one chooses
// it and closes the list.
class DropdownList : public Component {
public:
    Color optionColor = Color::kWhite;
    Color optionTextColor = Color::kBlack;
    float fontSize = 22;

protected:
    void start() override;
    void update(double deltaTime) override;
    // The list follows its dropdown, which input changes earlier in the same frame.
    bool updateNeedsFrames() const override { return false; }

private:
    void showList(Dropdown& dropdown);
    void hideList();

    std::vector<std::string> m_shownOptions;
    bool m_isListShown = false;
};

} // namespace engine
