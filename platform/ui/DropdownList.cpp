// Showing a drop-down on screen.
#include "platform/ui/DropdownList.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace engine {

// Mirrors the Dropdown on the same node by polling it in update, with no signal from it. Each
// update refreshes the label, then builds or removes the option buttons when the open flag or the
// options differ from what is shown. A press on an option only calls chooseOption; the buttons go
// at a following update.
void DropdownList::start()
{
    setWantsUpdate(true);
}

void DropdownList::update(double /*deltaTime*/)
{
    auto* dropdown = node()->getComponent<Dropdown>();
    if (dropdown == nullptr) {
        return;
    }
    if (Node* label = node()->find("Label", Lookup::IncludeInactive)) {
        if (auto* text = label->getComponent<Text>(); text != nullptr && text->text() != dropdown->selectedText()) {
            text->setText(dropdown->selectedText());
        }
    }
    const bool wantsList = dropdown->isExpanded() && !dropdown->options().empty();
    // The copy of the shown options reveals a change made while the list is open, which rebuilds
    // it. New colours or font size alone don't.
    if (wantsList && (!m_isListShown || m_shownOptions != dropdown->options())) {
        showList(*dropdown);
    } else if (!wantsList && m_isListShown) {
        hideList();
    }
}

void DropdownList::showList(Dropdown& dropdown)
{
    hideList();
    const Vec2 size = node()->transform().size;
    const std::vector<std::string>& options = dropdown.options();
    // Puts the list's top edge on the drop-down's bottom edge. With a height of 40 and three
    // options, the list is 120 high and centred at -80, so its top is at -20.
    Node* list = UiBuilder::node(node(), "Options", {size.x, size.y * static_cast<float>(options.size())},
        {0, -size.y * (static_cast<float>(options.size()) + 1) / 2});
    // The open list lies over whatever follows the drop-down in its tree.
    auto* above = list->addComponent<Canvas>();
    above->setOverrideSorting(true);
    above->setSortingOrder(Canvas::sortingOrderOf(node()) + 1);
    for (size_t index = 0; index < options.size(); ++index) {
        const float y = list->transform().size.y / 2 - size.y * (static_cast<float>(index) + 0.5F);
        Button* option = UiBuilder::button(list, "Option" + std::to_string(index), size, {0, y}, optionColor,
            options[index], fontSize, optionTextColor);
        option->onClick.connect([weak = dropdown.weakRef(&dropdown), index] {
            if (Dropdown* target = weak.get()) {
                target->chooseOption(static_cast<int>(index));
            }
        });
    }
    m_shownOptions = options;
    m_isListShown = true;
}

void DropdownList::hideList()
{
    if (Node* list = node()->find("Options", Lookup::IncludeInactive)) {
        list->destroy();
        // Destruction is deferred, so the node can still be found for a while. The new name keeps
        // a later lookup of "Options" from returning the dying list.
        list->setName("OptionsClosed");
    }
    m_shownOptions.clear();
    m_isListShown = false;
}

} // namespace engine
