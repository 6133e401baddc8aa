// A choice among option texts, with the chosen index and a value-changed signal.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& options() const { return m_options; }
    // Replacing or adding options keeps the value inside the list without notifying.
    void setOptions(std::vector<std::string> options);
    void addOptions(const std::vector<std::string>& options);
    // Empties the list and resets the value to 0 without notifying.
    void clearOptions();

    // The chosen index, kept in 0..count-1; 0 while there are no options.
    int value() const { return m_value; }
    // Clamped into the list; notifies only when the index changes.
    void setValue(int value);
    void setValueWithoutNotify(int value);
    // The chosen option's text; empty while there are no options.
    std::string selectedText() const;

    // The option list opened by a tap; choosing an option closes it.
    bool isExpanded() const { return m_expanded; }
    void show();
    void hide();
    // What a tap on an option of the open list does: sets the value (notifying) and closes.
    void chooseOption(int index);

    Signal<int> onValueChanged;

    void onPointerClick(Vec2 position) override;
    bool acceptsPointerClick() const override { return isInteractable(); }

protected:
    void onDisable() override { m_expanded = false; }

private:
    enum class Notify { Yes, No };
    void set(int value, Notify notify);
    int clampIndex(int value) const;

    std::vector<std::string> m_options;
    int m_value = 0;
    bool m_expanded = false;
};

} // namespace engine
