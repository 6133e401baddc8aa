// The rail-table widget of a table's action pad.
#include "table/controls/RailTableView.h"

#include "core/Broadcasts.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"

#include <any>
#include <cmath>

namespace {

constexpr engine::Vec2 kButtonSize{1.3F, 0.5F};
constexpr engine::Vec2 kButtonPosition{1.6F, 0.8F};
constexpr engine::Vec2 kNoticeSize{3.0F, 0.5F};
constexpr engine::Vec2 kNoticePosition{0.6F, 0.8F};
constexpr float kLineFontSize = 0.14F;
constexpr std::string_view kEnabledColour = "#008203";
constexpr std::string_view kDisabledColour = "#373737";
constexpr engine::Color kNoticeColour = engine::Color::fromBytes(0x20, 0x20, 0x20, 0xD0);

// A key missing from the language data gives an empty string, so the line that uses it goes blank
// and the callers need no check of their own.
std::string railText(std::string_view key)
{
    return LanguageText::findGameView("railtable", key).value_or("");
}

} // namespace

// Builds two independent parts under one root, the button and the notice. Root, button and notice
// each start inactive, so the show methods must activate the root as well as the part they want
// seen.
RailTableView* RailTableView::build(engine::Node* pad)
{
    engine::Node* root = engine::UiBuilder::node(pad, "RailTableView", pad->transform().size);
    auto* view = root->addComponent<RailTableView>();
    engine::Button* button = engine::UiBuilder::button(
        root, std::string(kButton), kButtonSize, kButtonPosition, Format::ParseColor(kDisabledColour), "", kLineFontSize, engine::Color::kWhite);
    engine::Node* buttonNode = button->node();
    // Two labels share the button, each half its height (0.25) and placed just above and below its
    // middle. They take no raycasts, so a press on the text still lands on the button beneath.
    for (const auto& [name, y] : {std::pair{"ViewPlayers", 0.1F}, std::pair{"Available", -0.12F}}) {
        engine::UiBuilder::label(buttonNode, name, {kButtonSize.x, kButtonSize.y / 2}, {0, y}, "", kLineFontSize,
            engine::Color::kWhite)
            ->setRaycastTarget(false);
    }
    // The handler holds a weak reference because the button's signal may fire after the view is
    // gone; such a press then does nothing.
    button->onClick.connect([weak = view->weakRef(view)] {
        if (RailTableView* shown = weak.get()) {
            shown->OnClickRailTableButton();
        }
    });
    buttonNode->setActive(false);
    engine::Node* notice = engine::UiBuilder::panel(root, std::string(kNotice), kNoticeSize, kNoticePosition, kNoticeColour)->node();
    for (const auto& [name, y] : {std::pair{"Up", 0.1F}, std::pair{"Down", -0.12F}}) {
        engine::UiBuilder::label(notice, name, {kNoticeSize.x, kNoticeSize.y / 2}, {0, y}, "", kLineFontSize,
            engine::Color::kWhite)
            ->setRaycastTarget(false);
    }
    notice->setActive(false);
    root->setActive(false);
    return view;
}

void RailTableView::awake()
{
    onMessage(std::string(Broadcasts::kOnChannel), [this](const std::any& argument) {
        // The pointer form of any_cast gives null for a payload that is not exactly an int32_t, so
        // such a message is ignored instead of throwing.
        if (const auto* slot = std::any_cast<int32_t>(&argument)) {
            onChannel(*slot);
        }
    });
}

void RailTableView::start()
{
    // A slot already set, for instance by a channel message, is kept; the lookup fills in the slot
    // only while it is still negative.
    if (channel < 0) {
        channel = getId();
    }
}

int32_t RailTableView::getId() const
{
    return TableSlot::of(*this, channel);
}

void RailTableView::onChannel(int32_t slot)
{
    channel = slot;
    // The slot is stored whether or not the table has focus. Without a Tessary instance no table
    // counts as focused and the widget hides.
    const bool isFocused = Tessary::tessary != nullptr && Tessary::tessary->gameChannel == slot;
    node()->setActive(isFocused);
}

engine::Node* RailTableView::railTableBtn() const
{
    // The lookup must include inactive nodes, because the button is built hidden and has to be
    // found before it can be shown.
    return node()->find(kButton, engine::Lookup::IncludeInactive);
}

engine::Node* RailTableView::railTableNotice() const
{
    return node()->find(kNotice, engine::Lookup::IncludeInactive);
}

void RailTableView::OnClickRailTableButton()
{
    // The grey button still receives presses, so this count is what stops them from opening the
    // popup. The count is not lowered here; it changes with the next showRailTableBtn that shows
    // the button.
    if (ticketExtranCnt > 0 && CtrUiPopup::ctrUiPopup != nullptr) {
        CtrUiPopup::ctrUiPopup->confirmPopUpForViewPlayers(getId());
    }
}

void RailTableView::showRailTableBtn(bool isShow, int32_t ticketCount, std::string_view position, int32_t secondsAvailable)
{
    engine::Node* button = railTableBtn();
    if (button == nullptr) {
        return;
    }
    // The position comes before the hide branch so that a hidden button moves too. On hiding, the
    // ticket count and the seconds keep their last values.
    updatePosition(position);
    if (!isShow) {
        button->setActive(false);
        return;
    }
    if (!node()->activeSelf()) {
        node()->setActive(true);
    }
    // Both values must be stored before updateButtonText, which reads them to choose the text and
    // the colour.
    ticketExtranCnt = ticketCount;
    availableSec = secondsAvailable;
    updateButtonText();
    button->setActive(true);
}

void RailTableView::showRailTableNotice(bool isShow, int32_t watchingSeconds, int32_t restrictionSeconds)
{
    if (isShow) {
        if (!node()->activeSelf()) {
            node()->setActive(true);
        }
        // A watching time of 60 is kept as 57. A time of 3 or less ends at zero or below, which
        // updateNoticeText words as expired.
        railTime = watchingSeconds - kShownSecondsAhead;
        sitTimeRestriction = restrictionSeconds - kShownSecondsAhead;
        updateNoticeText();
    } else {
        // Hiding resets the values but not the label texts; the next show rewrites the texts
        // before the notice becomes active.
        railTime = 0;
        sitTimeRestriction = 0;
    }
    if (engine::Node* notice = railTableNotice()) {
        notice->setActive(isShow);
    }
}

void RailTableView::updateNoticeText()
{
    const std::string watching = railTime <= 0 ? railText("expired") : convertRailTableTime(railTime);
    setLine(kNoticeUp, TextReplace::replaceAll(railText("rail-time"), "%1", watching));
    setLine(kNoticeDown, TextReplace::replaceAll(railText("sit-time-restriction"), "%1", convertRailTableTime(sitTimeRestriction)));
}

void RailTableView::updateButtonText()
{
    if (railTableBtn() == nullptr) {
        return;
    }
    setLine(kButtonTitle, railText("view-players"));
    // With 0 tickets the button turns grey and its second line tells the wait from availableSec;
    // with 2 tickets it turns green and "%1" in the tickets text becomes "2".
    if (ticketExtranCnt <= 0) {
        setEnabledRailTableBtn(false);
        setLine(kButtonAvailable, TextReplace::replaceAll(railText("available-in"), "%1", convertRailTableTime(availableSec)));
    } else {
        setEnabledRailTableBtn(true);
        setLine(kButtonAvailable, TextReplace::replaceAll(railText("tickets"), "%1", std::to_string(ticketExtranCnt)));
    }
}

void RailTableView::setEnabledRailTableBtn(bool isEnabled)
{
    engine::Node* button = railTableBtn();
    // Changes the colour alone; whether a press has an effect is decided in
    // OnClickRailTableButton.
    if (auto* image = button != nullptr ? button->getComponent<engine::Image>() : nullptr) {
        image->setColor(Format::ParseColor(isEnabled ? kEnabledColour : kDisabledColour));
    }
}

std::string RailTableView::convertRailTableTime(int32_t seconds)
{
    // The second formatter works on the text made by the first, so a change to the layout of one
    // affects the other.
    return DateFormat::timeToStringWithoutSecForRailTable(Format::ConvertSSToMMSS(static_cast<float>(seconds)));
}

void RailTableView::updatePosition(std::string_view position)
{
    engine::Node* button = railTableBtn();
    if (button == nullptr) {
        return;
    }
    engine::Vec2& place = button->transform().localPosition;
    // Taking the absolute value first makes repeated calls harmless: 1.6 and -1.6 both give 1.6
    // for the default position and -1.6 for another one. The height is left alone.
    const float distance = std::fabs(place.x);
    place.x = position == kDefault ? distance : -distance;
}

void RailTableView::setLine(std::string_view path, const std::string& text) const
{
    // The path is relative to the widget's node. A missing node or one without a text component is
    // skipped silently, so callers can write lines without checking.
    const engine::Node* line = node()->find(path, engine::Lookup::IncludeInactive);
    if (auto* label = line != nullptr ? line->getComponent<engine::Text>() : nullptr) {
        label->setText(text);
    }
}
