// What the lobby canvas's builder files share: the look, the canvas measure, the bindings of
// buttons to controllers and the common shapes of views and rows.
#pragma once

#include "lobby/LobbyPageGeometry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Text;
} // namespace engine

class LobbyController;

namespace lobby_build {

inline const engine::Color kBackground = engine::Color::fromBytes(0x10, 0x20, 0x1C);
inline const engine::Color kBar = engine::Color::fromBytes(0x0B, 0x17, 0x14);
inline const engine::Color kTile = engine::Color::fromBytes(0x2E, 0x7D, 0x6B);
inline const engine::Color kRow = engine::Color::fromBytes(0x1D, 0x3A, 0x33);
inline const engine::Color kAccent = engine::Color::fromBytes(0xF2, 0xC1, 0x4E);
inline const engine::Color kField = engine::Color::fromBytes(0xF4, 0xF4, 0xF4);
inline const engine::Color kDark = engine::Color::fromBytes(0x10, 0x20, 0x1C);
inline const engine::Color kMuted = engine::Color::fromBytes(0x9A, 0xB0, 0xA9);
inline const engine::Color kText = engine::Color::kWhite;
inline const engine::Color kDim = engine::Color(0, 0, 0, 0.6F);
inline constexpr float kTitleFont = 36;
inline constexpr float kCaptionFont = 28;
inline constexpr float kSmallFont = 22;

// The canvas in reference units for the screen the device reports now.
struct CanvasGeometry {
    float width = 800;
    float height = 1422;
    float header = LobbyPageGeometry::kHeaderScaleFactor;
    float footer = LobbyPageGeometry::kFooterScaleFactor;

    engine::Vec2 contentSize() const { return {width, height - header - footer}; }
    // The centre of the space between header and footer.
    engine::Vec2 contentCentre() const { return {0, (footer - header) / 2}; }
    engine::Vec2 screen() const { return {width, height}; }
};

CanvasGeometry measure(engine::Engine& engine);

// A button that runs an operation of a component; the component may be gone by the time of a
// tap, so the connection holds it weakly.
template <class T>
void bindTo(engine::Button* button, T* component, void (T::*operation)())
{
    button->onClick.connect([weak = component->weakRef(component), operation] {
        if (T* target = weak.get()) {
            (target->*operation)();
        }
    });
}

template <class T, class Argument>
void bindTo(engine::Button* button, T* component, void (T::*operation)(Argument), std::decay_t<Argument> argument)
{
    button->onClick.connect([weak = component->weakRef(component), operation, argument] {
        if (T* target = weak.get()) {
            (target->*operation)(argument);
        }
    });
}

// A view between header and footer: its backdrop and its caption at the top.
engine::Node* makeView(engine::Node* lobby, std::string_view name, const CanvasGeometry& geometry, const std::string& title);

// The caption label of a button made by UiBuilder::button.
engine::Text* captionOf(engine::Button* button);

// A full-screen dim that takes taps; hidden. The caller binds what a press does.
engine::Button* makeDimButton(engine::Node* lobby, std::string name, const CanvasGeometry& geometry);

} // namespace lobby_build
