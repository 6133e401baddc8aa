// Forward declarations of the headless UI.
#pragma once

namespace engine {

// Names the UI types for headers that use them only by pointer or reference.
struct Color;
class RichText;
class Text;
class Image;
class SpriteManifest;
class Selectable;
class IPointerClickHandler;
class Button;
class Toggle;
class ToggleGroup;
class Slider;
class ScrollRect;
class InputField;
class Dropdown;
class CanvasGroup;
class Canvas;
class EventSystem;
class LinkClickHandler;
class Outline;
struct Swipe;

// Declared without an underlying type, these are int, and their full definitions must agree.
enum class FontStyle;
enum class TextAlignment;
enum class ContentType;
enum class LineType;
enum class SwipeDirection;

} // namespace engine
