// Helpers that build the nodes of the popups in code.
#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/Text.h"
#include "popups/PopupTapArea.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Image;
}

// Paths are relative to the common UI root; a node's parent (everything before the last '/')
// must exist already. Positions are local, from the parent's centre, in reference units.
namespace popup_nodes {

engine::Node* makeNode(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position = {});
// A node with a picture: a plain colour unless a sprite is named.
engine::Image* makeImage(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    engine::Color color, std::string_view sprite = {});
engine::Text* makeLabel(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    float fontSize, engine::Color color = engine::Color::kWhite,
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A button with a coloured picture and a bold label in its child "Text".
engine::Button* makeButton(engine::Node* root, std::string_view path, engine::Vec2 size, engine::Vec2 position,
    engine::Color color, float fontSize = 26);
// A full-screen panel of the root, hidden.
engine::Node* makeScreenPanel(engine::Node* root, std::string_view path);

template <class T>
T* componentAt(engine::Node* root, std::string_view path)
{
    engine::Node* found = root != nullptr ? root->find(path, engine::Lookup::IncludeInactive) : nullptr;
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

// Runs `action` on `owner` for each click of the button at the path. The popup may be gone by the
// time of a tap, so the connection holds it weakly.
template <class Owner, class Action>
void onClick(engine::Node* root, std::string_view path, Owner* owner, Action action)
{
    if (auto* button = componentAt<engine::Button>(root, path)) {
        button->onClick.connect([weak = owner->weakRef(owner), action = std::move(action)] {
            if (Owner* target = weak.get()) {
                action(*target);
            }
        });
    }
}

// Runs `action` on `owner` for each tap of the tap area at the path, holding the popup weakly.
template <class Owner, class Action>
void onTap(engine::Node* root, std::string_view path, Owner* owner, Action action)
{
    if (auto* area = componentAt<PopupTapArea>(root, path)) {
        area->onTap.connect([weak = owner->weakRef(owner), action = std::move(action)] {
            if (Owner* target = weak.get()) {
                action(*target);
            }
        });
    }
}

// Runs `action` on `owner` with the identifier of each tapped link of the label at the path.
template <class Owner, class Action>
void onLink(engine::Node* root, std::string_view path, Owner* owner, Action action)
{
    if (auto* links = componentAt<engine::LinkClickHandler>(root, path)) {
        links->onLinkClicked.connect([weak = owner->weakRef(owner), action = std::move(action)](const std::string& linkId) {
            if (Owner* target = weak.get()) {
                action(*target, linkId);
            }
        });
    }
}

// The full-screen panels' size in reference units: the widest reference width, and tall enough
// for the canvas of any screen up to three times as tall as wide, so a dim or backdrop covers
// every screen.
inline constexpr engine::Vec2 kScreenSize{1400, 4200};

} // namespace popup_nodes
