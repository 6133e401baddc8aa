// Dropdown options, value and the open list.
#include "platform/ui/Dropdown.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

// Keeps a list of option texts, a chosen index and an open flag. The index is clamped whenever the
// options or the value change, so selectedText can index the list directly. A tap toggles the
// flag, and chooseOption closes the list and then goes through setValue.
void Dropdown::setOptions(std::vector<std::string> options)
{
    m_options = std::move(options);
    m_value = clampIndex(m_value);
}

void Dropdown::addOptions(const std::vector<std::string>& options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
    m_value = clampIndex(m_value);
}

void Dropdown::clearOptions()
{
    m_options.clear();
    m_value = 0;
}

int Dropdown::clampIndex(int value) const
{
    // Without this the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    if (m_options.empty()) {
        return 0;
    }
    return std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
}

void Dropdown::setValue(int value)
{
    set(value, Notify::Yes);
}

void Dropdown::setValueWithoutNotify(int value)
{
    set(value, Notify::No);
}

void Dropdown::set(int value, Notify notify)
{
    int clamped = clampIndex(value);
    // Compared after clamping: with three options and value 2, setValue(9) changes nothing and
    // notifies nobody.
    if (clamped == m_value) {
        return;
    }
    m_value = clamped;
    if (notify == Notify::Yes) {
        onValueChanged.emit(m_value);
    }
}

std::string Dropdown::selectedText() const
{
    return m_options.empty() ? std::string() : m_options[m_value];
}

void Dropdown::show()
{
    if (!isInteractable()) {
        return;
    }
    m_expanded = true;
}

void Dropdown::hide()
{
    m_expanded = false;
}

void Dropdown::chooseOption(int index)
{
    if (!m_expanded) {
        log::warn("dropdown: option chosen while the list is closed");
        return;
    }
    if (index < 0 || index >= static_cast<int>(m_options.size())) {
        log::warn("dropdown: no option " + std::to_string(index));
        return;
    }
    // Closed before the value is set, so listeners of onValueChanged find the list closed.
    hide();
    setValue(index);
}

void Dropdown::onPointerClick(Vec2 /*position*/)
{
    if (!isInteractable()) {
        return;
    }
    if (m_expanded) {
        hide();
    } else {
        show();
    }
}

} // namespace engine
