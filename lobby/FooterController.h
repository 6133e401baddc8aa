// The lobby footer: the parts the lobby root uses.
#pragma once

#include "platform/scene/Component.h"

#include <string>

// Five tabs ("Home", "Profile", "Cashier", "Inbox", "Refer"), each a child of that name.
// FIXME: the tab operations and the new-message mark are not built yet.
class FooterController : public engine::Component {
public:
    // Marks the tab of that name and unmarks the others.
    void setActiveMenu(const std::string& menuName);
    void SetLocalizableString();

    const std::string& activeMenu() const { return m_activeMenu; }

private:
    std::string m_activeMenu;
};
