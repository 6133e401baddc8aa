// What the settings window's builder files share: the look, the panel frame, menu entries, option
// rows, switches, choices and sliders.
#pragma once

#include "lobby/LobbyBuilderParts.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Node;
class Slider;
class Toggle;
class ToggleGroup;
} // namespace engine

namespace settings_build {

using lobby_build::bindTo;
using lobby_build::CanvasGeometry;

// The laid-out look; the skin's colours replace most of it when the pages first show.
inline const engine::Color kBackground = lobby_build::kBackground;
inline const engine::Color kBar = lobby_build::kBar;
inline const engine::Color kEntry = lobby_build::kRow;
inline const engine::Color kTrack = engine::Color::fromBytes(0x4A, 0x5A, 0x56);
inline const engine::Color kMark = engine::Color::kWhite;
inline const engine::Color kField = engine::Color::fromBytes(0xF4, 0xF4, 0xF4);
inline const engine::Color kDark = engine::Color::fromBytes(0x10, 0x20, 0x1C);
inline const engine::Color kMuted = lobby_build::kMuted;
inline const engine::Color kText = engine::Color::kWhite;
inline const engine::Color kApplyOff = engine::Color::fromBytes(0xA3, 0xA3, 0xA3);
inline const engine::Color kCancel = engine::Color::fromBytes(0x52, 0x52, 0x52);
inline const engine::Color kCover = engine::Color(0, 0, 0, 0.6F);
inline constexpr float kTitleFont = 36;
inline constexpr float kCaptionFont = 28;
inline constexpr float kSmallFont = 24;

inline constexpr float kHeaderHeight = 130;
inline constexpr float kButtonBarHeight = 150;
inline constexpr float kEntryHeight = 112;
inline constexpr float kRowHeight = 96;
inline constexpr float kMargin = 40;

// A full-screen panel of the window, hidden, with its header: the back button on the left and
// the title. Its children are placed in the panel's space (origin at the centre, y up).
engine::Node* makePanel(engine::Node* window, std::string_view name, const CanvasGeometry& geometry);
// The panel's body between the header and, when `withButtons`, the Cancel and Apply bar. A
// scrolling body holds its rows in "Contents"; the returned node is where the rows go.
engine::Node* makeBody(engine::Node* panel, const CanvasGeometry& geometry, bool withButtons, bool scrolls);
// Sizes a scrolling body's content to `height` from its top and lets it scroll that far.
void finishContents(engine::Node* contents, float height);
// The bar with Cancel and Apply at the bottom of a page.
void makeButtonBar(engine::Node* panel, const CanvasGeometry& geometry);
// The bar with a Cancel button alone at the bottom of a page.
void makeCancelBar(engine::Node* panel, const CanvasGeometry& geometry);
// A page with a scrolling body and the bar with Cancel alone; returns the body's contents.
engine::Node* makeCancelPage(engine::Node* window, std::string_view name, const CanvasGeometry& geometry);
// A box over a page, hidden: a dim that takes every tap and its panel with an optional header
// title, a close button, a description, an input, an error line, an action and a Cancel button.
engine::Node* makeConfirmBox(engine::Node* page, std::string_view name, const CanvasGeometry& geometry);
// A page with a scrolling body and the Cancel and Apply bar; returns the body's contents.
engine::Node* makePage(engine::Node* window, std::string_view name, const CanvasGeometry& geometry);
// The component of the node at a path below `root` (hidden nodes included), or null.
template <class T>
T* partAt(const engine::Node* root, std::string_view path)
{
    engine::Node* found = root != nullptr ? root->find(path, engine::Lookup::IncludeInactive) : nullptr;
    return found != nullptr ? found->getComponent<T>() : nullptr;
}
// Makes a button work or not, and shows which: a button that does not work is drawn faded, so
// a tap on it is not mistaken for one that did something. Null does nothing.
void setButtonWorks(engine::Button* button, bool works);
// The button at a path below a panel, or null.
engine::Button* buttonAt(const engine::Node* panel, std::string_view path);

// An entry of a menu, its top edge at `top` of the entries' space, with its caption.
engine::Button* makeEntry(engine::Node* entries, std::string name, float top, float width);
// A row with its label on the left, its top edge at `top` of the contents' space.
engine::Node* makeRow(engine::Node* contents, std::string name, float top, float width, float height = kRowHeight);
// A row with an on/off switch at its right end.
engine::Toggle* makeSwitchRow(engine::Node* contents, std::string name, float top, float width);
// A row with a round choice mark at its left end, one of a group.
engine::Toggle* makeChoiceRow(
    engine::Node* contents, std::string name, float top, float width, engine::ToggleGroup* group, float indent = 0);
// A slider of whole numbers 0 to 100: its track, the fill up to the value and the knob.
engine::Slider* makeSlider(engine::Node* parent, std::string name, engine::Vec2 size, engine::Vec2 position);
// Redraws a slider's fill and knob from its value, after a change made without notifying.
void refreshSlider(engine::Slider* slider);
// A text that wraps inside its rectangle.
engine::Text* makeParagraph(engine::Node* parent, std::string name, engine::Vec2 size, engine::Vec2 position,
    float fontSize, engine::TextAlignment alignment = engine::TextAlignment::UpperLeft);

} // namespace settings_build
