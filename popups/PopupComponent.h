// The base of the popup components: finding their parts under the common UI root.
#pragma once

#include "platform/scene/Component.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

// A popup's parts are nodes under the root the component sits on, found by path each time they
// are needed, so no pointer to a node outlives it. A missing part reads as null and every helper
// takes null without complaint: a root built without a panel shows nothing of it.
class PopupComponent : public engine::Component {
public:
    engine::Node* partNode(std::string_view path) const
    {
        return node() != nullptr ? node()->find(path, engine::Lookup::IncludeInactive) : nullptr;
    }

    template <class T>
    T* part(std::string_view path) const
    {
        const engine::Node* found = partNode(path);
        return found != nullptr ? found->getComponent<T>() : nullptr;
    }

    // True when the node exists and is switched on itself (its parents may still hide it).
    static bool isShown(const engine::Node* target) { return target != nullptr && target->activeSelf(); }
    static void setShown(engine::Node* target, bool shown)
    {
        if (target != nullptr) {
            target->setActive(shown);
        }
    }
    static void setLabel(engine::Text* label, const std::string& text);
    // The label's text, or empty without a label.
    static std::string labelText(const engine::Text* label);
    // A colour of a section of the skin's colour configuration, or the fallback when the section
    // has no text under the key.
    static engine::Color skinColor(const engine::Json& section, std::string_view key, std::string_view fallback);

    // The slot of the table whose view holds this popup; -1 on the lobby's root.
    int32_t tableChannel() const;

    // The remaining seconds of a countdown: game-view buy/count with "%1" replaced.
    static std::string countdownText(int32_t seconds);

    // The screen's height in the root's reference units: the root canvas scales its reference
    // width to the screen's width. The reference height when the screen's size is not known.
    float screenHeight() const;

protected:
    // A countdown step once a second, the first at once; it goes on while the popup is hidden
    // and ends when the component is destroyed or the key is cancelled.
    void everySecond(std::string key, std::function<void()> step);
};
