// The shapes the settings window's builders share.
#include "settings/SettingsBuildParts.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingsLayout.h"
#include "settings/SwitchToggle.h"

#include <algorithm>

namespace layout = settings_layout;
using engine::UiBuilder;
using engine::Vec2;

namespace settings_build {

namespace {

constexpr float kSwitchWidth = 100;
constexpr float kSwitchHeight = 52;
constexpr float kKnob = 44;
constexpr float kChoice = 44;
// Free space before a row's or an entry's text; makeRow and makeChoiceRow also use it on the
// right.
constexpr float kLabelInset = 30;

// What is left of the screen below the header and, if the page has one, above the button bar. The
// flag must agree with whether the page really gets a bar, or the body would run under it or leave
// a gap.
float bodyHeight(const CanvasGeometry& geometry, bool withButtons)
{
    return geometry.height - kHeaderHeight - (withButtons ? kButtonBarHeight : 0);
}

} // namespace

// Builds a full-screen panel with a header, a back button and an empty title. Positions are
// offsets from the parent's centre with y pointing up, so the header's centre lies half its own
// height below the top edge.
engine::Node* makePanel(engine::Node* window, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* panel = UiBuilder::panel(window, std::string(name), geometry.screen(), {}, kBackground)->node();
    // Panels start hidden; whoever wants one seen must activate it.
    panel->setActive(false);
    engine::Node* header = UiBuilder::panel(panel, std::string(layout::kHeader), {geometry.width, kHeaderHeight},
        {0, geometry.height / 2 - kHeaderHeight / 2}, kBar)->node();
    // The button draws only its arrow, on whatever colour the header takes.
    UiBuilder::button(header, "BackButton", {110, 90}, {-geometry.width / 2 + 70, 0}, engine::Color::kClear, "<", kTitleFont, kText);
    // The title leaves 140 free on each side. The back button ends 125 from the left edge (its
    // centre at 70 plus half of 110), so the two do not overlap.
    engine::Text* title = UiBuilder::label(header, "Title", {geometry.width - 280, 80}, {}, {}, kTitleFont, kText);
    title->setAutoSize(18, kTitleFont);
    return panel;
}

// Returns the node that rows are placed in: the body itself, or the "Contents" node inside it when
// the page scrolls. Contents starts as tall as the body, and finishContents gives it its real
// height once the rows are in.
engine::Node* makeBody(engine::Node* panel, const CanvasGeometry& geometry, bool withButtons, bool scrolls)
{
    const float height = bodyHeight(geometry, withButtons);
    const float top = geometry.height / 2 - kHeaderHeight;
    // The body hangs from the lower edge of the header, so its centre lies half its height below
    // that edge.
    engine::Node* body = UiBuilder::node(panel, std::string(layout::kBody), {geometry.width, height}, {0, top - height / 2});
    if (!scrolls) {
        return body;
    }
    body->addComponent<engine::Image>()->setColor(engine::Color::kClear);
    auto* scroll = body->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    return UiBuilder::node(body, "Contents", {geometry.width, height});
}

// Call it after placing the rows. Example: body and contents are 800 tall and 1200 are needed.
// Rows move up by 200, so a row at 350, 50 below the old top of 400, goes to 550, 50 below the new
// top of 600. The contents move to 400 - 600 = -200, which puts their top edge back at the body's
// top of 400.
void finishContents(engine::Node* contents, float height)
{
    engine::Node* body = contents->parent();
    const float viewport = body->transform().size.y;
    const float oldHeight = contents->transform().size.y;
    // Never shorter than the body, so a short page fills it and its rows stay at the top.
    const float newHeight = std::max(height, viewport);
    // Rows were placed from the content's top edge; they keep that distance.
    for (engine::Node* row : contents->children()) {
        row->transform().localPosition.y += (newHeight - oldHeight) / 2;
    }
    contents->transform().size.y = newHeight;
    contents->transform().localPosition = {0, viewport / 2 - newHeight / 2};
    if (auto* scroll = body->getComponent<engine::ScrollRect>()) {
        scroll->setContent("Contents");
        scroll->setContentSize({contents->transform().size.x, height});
    }
}

// The two buttons share the width with three margins, one at each side and one between them. For a
// width of 720 and a margin of 20, each is 330 wide with its centre 175 from the middle, so they
// cover 10 to 340 on either side.
void makeButtonBar(engine::Node* panel, const CanvasGeometry& geometry)
{
    engine::Node* bar = UiBuilder::panel(panel, std::string(layout::kButtonGroup), {geometry.width, kButtonBarHeight},
        {0, -geometry.height / 2 + kButtonBarHeight / 2}, kBar)->node();
    const float width = (geometry.width - 3 * kMargin) / 2;
    UiBuilder::button(bar, "CancelButton", {width, 92}, {-(width + kMargin) / 2, 0}, kCancel, {}, kCaptionFont, kText);
    // Apply starts in its "off" colour, and both captions start empty for the page to fill.
    UiBuilder::button(bar, "ApplyButton", {width, 92}, {(width + kMargin) / 2, 0}, kApplyOff, {}, kCaptionFont, kText);
}

// Uses the same bar and button names as makeButtonBar, so a lookup of the Cancel button works on
// both kinds of page. The button keeps the width it has there but stands in the middle.
void makeCancelBar(engine::Node* panel, const CanvasGeometry& geometry)
{
    engine::Node* bar = UiBuilder::panel(panel, std::string(layout::kButtonGroup), {geometry.width, kButtonBarHeight},
        {0, -geometry.height / 2 + kButtonBarHeight / 2}, kBar)->node();
    UiBuilder::button(bar, "CancelButton", {(geometry.width - 3 * kMargin) / 2, 92}, {}, kCancel, {}, kCaptionFont, kText);
}

// Returns the contents, not the page, because rows are what the caller adds next; finishContents
// must follow. The body is built with room for a bar, which makeCancelBar then fills.
engine::Node* makeCancelPage(engine::Node* window, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* page = makePanel(window, name, geometry);
    engine::Node* contents = makeBody(page, geometry, true, true);
    makeCancelBar(page, geometry);
    return contents;
}

// Returns the hidden cover that holds the whole dialog, so activating this one node shows
// everything.
engine::Node* makeConfirmBox(engine::Node* page, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* box = UiBuilder::panel(page, std::string(name), geometry.screen(), {}, kCover)->node();
    box->setActive(false);
    const Vec2 size{geometry.width - 60, 700};
    engine::Node* panel = UiBuilder::panel(box, std::string(layout::kPopupPanel), size, {}, kField)->node();
    // Heights below count down from the panel's top edge at 350. The description covers 240 to 10,
    // the input -20 to -92, the error line -110 to -160 and the buttons -226 to -314, so nothing
    // overlaps.
    const float top = size.y / 2;
    engine::Text* title = UiBuilder::label(panel, "HeaderTitle", {size.x - 160, 80}, {0, top - 60}, {}, kTitleFont, kDark);
    title->setAutoSize(18, kTitleFont);
    UiBuilder::button(panel, "CloseButton", {80, 80}, {size.x / 2 - 50, top - 50}, engine::Color::kClear, "x", kTitleFont, engine::Color::kBlack);
    makeParagraph(panel, "Description", {size.x - 80, 230}, {0, top - 110 - 115}, kSmallFont)->setColor(kDark);
    UiBuilder::input(panel, "Input", {size.x - 80, 72}, {0, top - 370 - 36}, engine::Color::fromBytes(0xDD, 0xDD, 0xDD),
        engine::ContentType::Standard, {}, kCaptionFont)
        ->setTextColor(kDark);
    UiBuilder::refreshInput(partAt<engine::InputField>(panel, "Input"));
    engine::Text* error = UiBuilder::label(panel, "ErrorMsg", {size.x - 80, 50}, {0, top - 460 - 25}, {}, kSmallFont,
        engine::Color::fromBytes(0xD0, 0x10, 0x10), engine::TextAlignment::MiddleLeft);
    error->setAutoSize(14, kSmallFont);
    // Hidden until there is an error: showing a message takes activating this node as well as
    // setting its text.
    error->node()->setActive(false);
    const float buttonWidth = (size.x - 3 * kMargin) / 2;
    UiBuilder::button(panel, "CancelButton", {buttonWidth, 88}, {-(buttonWidth + kMargin) / 2, -top + 80}, kCancel, {}, kCaptionFont, kText);
    UiBuilder::button(panel, "ActionButton", {buttonWidth, 88}, {(buttonWidth + kMargin) / 2, -top + 80}, kApplyOff, {}, kCaptionFont, kText);
    return box;
}

// Like makeCancelPage, but with both Cancel and Apply in the bar; here too the contents are
// returned and finishContents must follow.
engine::Node* makePage(engine::Node* window, std::string_view name, const CanvasGeometry& geometry)
{
    engine::Node* page = makePanel(window, name, geometry);
    engine::Node* contents = makeBody(page, geometry, true, true);
    makeButtonBar(page, geometry);
    return contents;
}

// Switches a button and its look together. A null button is ignored, so the result of a lookup can
// be passed on untested.
void setButtonWorks(engine::Button* button, bool works)
{
    if (button == nullptr) {
        return;
    }
    button->setInteractable(works);
    const float alpha = works ? 1.0F : 0.4F;
    // Only the alpha changes, so the button keeps whatever colour its page gave it, and switching
    // it on again brings back full strength.
    if (auto* image = button->node()->getComponent<engine::Image>()) {
        image->setColor(image->color().withAlpha(alpha));
    }
    if (auto* caption = partAt<engine::Text>(button->node(), layout::kCaption)) {
        caption->setColor(caption->color().withAlpha(alpha));
    }
}

engine::Button* buttonAt(const engine::Node* panel, std::string_view path)
{
    return partAt<engine::Button>(panel, path);
}

// `top` is the distance from the upper edge of the entries node. Each entry takes a slot of
// kEntryHeight, and the button is 12 shorter and centred in it, which leaves 6 free above and
// below. Entries stacked in steps of kEntryHeight are thus 12 apart.
engine::Button* makeEntry(engine::Node* entries, std::string name, float top, float width)
{
    const float height = kEntryHeight - 12;
    const float y = entries->transform().size.y / 2 - top - kEntryHeight / 2;
    engine::Button* entry = UiBuilder::button(entries, std::move(name), {width, height}, {0, y}, kEntry, {}, kCaptionFont, kText);
    if (engine::Node* caption = entry->node()->find(layout::kCaption, engine::Lookup::IncludeInactive)) {
        // The caption runs from 30 inside the left edge to 100 before the right edge. The chevron
        // begins 80 before the right edge, so a long caption stops 20 short of it.
        caption->transform().size = {width - 130, height};
        caption->transform().localPosition = {-width / 2 + kLabelInset + (width - 130) / 2, 0};
        auto* text = caption->getComponent<engine::Text>();
        text->setAlignment(engine::TextAlignment::MiddleLeft);
        text->setAutoSize(16, kCaptionFont);
        // The caption and the chevron do not take presses, which go to the button beneath them.
        text->setRaycastTarget(false);
    }
    UiBuilder::label(entry->node(), "Chevron", {60, height}, {width / 2 - 50, 0}, ">", kTitleFont, kMuted)->setRaycastTarget(false);
    return entry;
}

// Turns a distance from the top into a centre position. In contents 800 tall, a row 80 high at
// `top` 100 gets y = 400 - 100 - 40 = 260, so its upper edge is at 300, 100 below the top.
engine::Node* makeRow(engine::Node* contents, std::string name, float top, float width, float height)
{
    const float y = contents->transform().size.y / 2 - top - height / 2;
    engine::Node* row = UiBuilder::node(contents, std::move(name), {width, height}, {0, y});
    // The label starts at the row's left edge and leaves 160 free on the right, where
    // makeSwitchRow puts a switch that needs 110 of it.
    const float labelWidth = width - kSwitchWidth - 2 * kLabelInset;
    engine::Text* label = UiBuilder::label(row, std::string(layout::kRowLabel), {labelWidth, height - 8},
        {-width / 2 + labelWidth / 2, 0}, {}, kCaptionFont, kText, engine::TextAlignment::MiddleLeft);
    label->setAutoSize(16, kCaptionFont);
    label->setRaycastTarget(false);
    return row;
}

engine::Toggle* makeSwitchRow(engine::Node* contents, std::string name, float top, float width)
{
    engine::Node* row = makeRow(contents, std::move(name), top, width);
    engine::Image* track = UiBuilder::panel(row, std::string(layout::kRowSwitch), {kSwitchWidth, kSwitchHeight},
        {width / 2 - kSwitchWidth / 2 - 10, 0}, kTrack);
    // The toggle sits on the track node itself, so the path of the switch leads straight to it.
    auto* toggle = track->node()->addComponent<engine::Toggle>();
    // The knob starts at the left, the "off" end: its centre is at -28 + 4 = -24 and its edge at
    // -46, 4 inside the track's edge at -50.
    UiBuilder::panel(track->node(), std::string(layout::kSwitchHandle), {kKnob, kKnob}, {-(kSwitchWidth - kKnob) / 2 + 4, 0}, kMark)
        ->setRaycastTarget(false);
    // Added last, when the toggle and its handle are already in place.
    track->node()->addComponent<SwitchToggle>();
    return toggle;
}

// A row with its mark on the left; `indent` pushes both mark and label to the right. With a group
// the toggle joins the others of that group, and with null it stands alone.
engine::Toggle* makeChoiceRow(
    engine::Node* contents, std::string name, float top, float width, engine::ToggleGroup* group, float indent)
{
    engine::Node* row = makeRow(contents, std::move(name), top, width);
    engine::Toggle* toggle = UiBuilder::toggle(row, std::string(layout::kRowSwitch), kChoice,
        {-width / 2 + kLabelInset + indent + kChoice / 2, 0}, kTrack, kMark);
    if (group != nullptr) {
        toggle->setGroup(group);
    }
    // The label follows the mark.
    if (engine::Node* label = row->find(layout::kRowLabel, engine::Lookup::IncludeInactive)) {
        // Moves the label makeRow placed at the left edge. For a width of 600 and no indent the
        // mark ends at -226 and the label starts at -206, is 476 wide and ends at 270, 30 before
        // the right edge.
        const float left = -width / 2 + kLabelInset + indent + kChoice + 20;
        const float labelWidth = width / 2 - left - kLabelInset;
        label->transform().size.x = labelWidth;
        label->transform().localPosition.x = left + labelWidth / 2;
    }
    return toggle;
}

// Builds a slider of whole steps from 0 to 100 out of a track, a fill as large as the track and a
// round or square knob twice as high as the track.
engine::Slider* makeSlider(engine::Node* parent, std::string name, Vec2 size, Vec2 position)
{
    engine::Image* track = UiBuilder::panel(parent, std::move(name), size, position, kTrack);
    auto* slider = track->node()->addComponent<engine::Slider>();
    slider->setRange(0, 100);
    slider->setWholeNumbers(true);
    engine::Image* fill = UiBuilder::panel(track->node(), std::string(layout::kSliderFill), size, {}, kMark);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    fill->setRaycastTarget(false);
    UiBuilder::panel(track->node(), std::string(layout::kSliderHandle), {size.y * 2, size.y * 2}, {}, kMark)->setRaycastTarget(false);
    // Keeps the fill and the knob in step with each change. The lambda holds the bare slider
    // pointer, which is fine because the signal belongs to that same slider.
    slider->onValueChanged.connect([slider](float) { refreshSlider(slider); });
    // Needed once by hand: the knob was built in the middle of the track and would stay there
    // until the first change.
    refreshSlider(slider);
    return slider;
}

// Draws the current value. On a track 400 wide a value of 25 fills a quarter and puts the knob at
// -200 + 100 = -100. A null slider is ignored.
void refreshSlider(engine::Slider* slider)
{
    if (slider == nullptr) {
        return;
    }
    engine::Node* node = slider->node();
    const float width = node->transform().size.x;
    if (engine::Node* fill = node->find(layout::kSliderFill, engine::Lookup::IncludeInactive)) {
        // Counts on the fill having an Image, as makeSlider builds it.
        fill->getComponent<engine::Image>()->setFillAmount(slider->normalizedValue());
    }
    if (engine::Node* knob = node->find(layout::kSliderHandle, engine::Lookup::IncludeInactive)) {
        knob->transform().localPosition.x = -width / 2 + width * slider->normalizedValue();
    }
}

// A wrapped text in the muted colour that lets presses through. It is returned so that the caller
// can change it, as makeConfirmBox does with the colour.
engine::Text* makeParagraph(
    engine::Node* parent, std::string name, Vec2 size, Vec2 position, float fontSize, engine::TextAlignment alignment)
{
    engine::Text* text = UiBuilder::label(parent, std::move(name), size, position, {}, fontSize, kMuted, alignment);
    text->setWordWrap(true);
    text->setRaycastTarget(false);
    return text;
}

} // namespace settings_build
