// The lobby footer: five tabs (Home, Profile, Cashier, Inbox, Refer), the marked tab and the
// labels, colour and iPhone layout of the bar.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

class FooterController : public engine::Component {
public:
    // One tab: its button (whose image is the tab's highlight), its two icons and its label.
    struct Tab {
        engine::Image* button = nullptr;
        engine::Node* iconOn = nullptr;
        engine::Node* iconOff = nullptr;
        engine::Text* text = nullptr;
    };
    Tab home;
    Tab profile;
    Tab cashier;
    Tab inbox;
    Tab refer;

    // The tab names, in the order of the tabs.
    static constexpr std::array<const char*, 5> kTabNames = {"Home", "Profile", "Cashier", "Inbox", "Refer"};

    // Every tab unmarked and transparent, then the named one marked and opaque; a name that is
    // no tab ("Rewards") leaves them all unmarked.
    void setActiveMenu(const std::string& menuName);
    // The tab labels from the language tables; a missing text stops the relabelling.
    void SetLocalizableString();

    // The name last given to setActiveMenu.
    const std::string& activeMenu() const { return m_activeMenu; }

    // How far the labels and the icons (and the new-message mark) rise on an iPhone.
    static constexpr float kIPhoneLabelRise = 45;
    static constexpr float kIPhoneIconRise = 15;

protected:
    void start() override;

private:
    std::array<Tab*, 5> tabs();
    void applyColour();
    void applyIPhoneLayout();

    std::string m_activeMenu;
};
