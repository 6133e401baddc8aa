// One row of the self-exclusion page.
#include "settings/BanGamesItemController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "settings/BanGamesController.h"
#include "settings/BanGamesModel.h"
#include "settings/GameRestrictionsModel.h"
#include "settings/RestrictionRequests.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

#include <algorithm>
#include <cctype>

namespace layout = settings_layout;
using engine::UiBuilder;
using settings_build::partAt;

namespace {

// Builds and drives the row of one product group, with a temporary part (day field, OK button,
// time remaining) and a permanent part (ban button). build lays out the nodes and connects their
// events; UpdateData later takes the group object from the page and locks or opens each part
// through _ban and _unBan. A click on either button leads to _onClickRGBanGames, which checks the
// input, assembles a confirmation request and hands it to the page above the row. The row sends
// nothing to the back-end itself and changes its state when the page next calls UpdateData.
std::string lowerCase(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Replaces each occurrence of the marker: "for %1 days" with "7" becomes "for 7 days". The search
// resumes behind the inserted value, so a value that contains the marker is not expanded again.
// The marker must not be empty, since an empty one is found at every position and the loop would
// not end.
std::string replaced(std::string text, std::string_view marker, const std::string& value)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

// A non-empty string counts as a number without its characters being checked; an empty string,
// null or an object counts as no value.
bool holdsNumber(const engine::Json& value)
{
    return value.isNumber() || (value.isString() && !value.stringView().empty());
}

} // namespace

BanGamesItemController* BanGamesItemController::build(engine::Node* parent, std::string_view group, float top, float width)
{
    using namespace settings_build;
    // Positions are measured between centres with y pointing up, so a distance from the top edge
    // is subtracted from half the parent's height. The panel is 16 shorter than kHeight, which
    // leaves 8 free above and below it.
    const float y = parent->transform().size.y / 2 - top - kHeight / 2;
    engine::Node* row = UiBuilder::panel(parent, std::string(group), {width, kHeight - 16}, {0, y}, kEntry)->node();
    const float half = width / 2;
    // Places a full-width strip lineTop below the row's upper edge. The strip at 80 with height 80
    // has its centre 120 below that edge.
    const auto line = [&](const char* name, float lineTop, float height) {
        return UiBuilder::node(row, name, {width, height}, {0, (kHeight - 16) / 2 - lineTop - height / 2});
    };
    const auto label = [](engine::Node* at, const char* name, engine::Vec2 size, float x, float font, engine::TextAlignment align) {
        engine::Text* text = UiBuilder::label(at, name, size, {x, 0}, {}, font, kText, align);
        text->setAutoSize(14, font);
        text->setRaycastTarget(false);
        return text;
    };
    const float labelWidth = 280;
    const float left = -half + 24 + labelWidth / 2;
    engine::Text* gameType = UiBuilder::label(row, "GameType", {width - 48, 60}, {0, (kHeight - 16) / 2 - 10 - 30}, {}, kTitleFont, kText,
        engine::TextAlignment::MiddleLeft);
    gameType->setAutoSize(18, kTitleFont);
    gameType->setRaycastTarget(false);

    // The accessors and setters find these nodes again through the paths in settings_layout, so a
    // node renamed here needs its path changed there too.
    engine::Node* temporary = line("Temporary", 80, 80);
    label(temporary, "Label", {labelWidth, 70}, left, kCaptionFont, engine::TextAlignment::MiddleLeft)->setText("Exclude for");
    // The right column takes what the label and the two margins of 24 leave. At width 1000 the
    // label spans -476 to -196 and the column is 672 wide around 140, so it runs from -196 to 476.
    const float rightWidth = width - labelWidth - 48;
    const float rightCentre = half - 24 - rightWidth / 2;
    engine::Node* normal = UiBuilder::node(temporary, "Normal", {rightWidth, 80}, {rightCentre, 0});
    engine::InputField* days = UiBuilder::input(normal, "DayInput", {130, 64}, {-rightWidth / 2 + 65, 0}, kField,
        engine::ContentType::IntegerNumber, {}, kCaptionFont);
    // Four characters limit the count to 9999. A zero can still be typed; _onClickRGBanGames
    // refuses it.
    days->setCharacterLimit(4);
    label(normal, "Days", {110, 64}, -rightWidth / 2 + 130 + 16 + 55, kCaptionFont, engine::TextAlignment::MiddleLeft);
    UiBuilder::button(normal, "OkButton", {120, 64}, {rightWidth / 2 - 60, 0}, kApplyOff, "OK", kCaptionFont, kText);
    // Lies over the same area as "Normal"; _ban and _unBan show one of the two and hide the other.
    label(temporary, "Banned", {rightWidth, 70}, rightCentre, kCaptionFont, engine::TextAlignment::MiddleLeft);

    engine::Node* remaining = line("TimeRemaining", 170, 64);
    label(remaining, "Label", {labelWidth, 60}, left, kCaptionFont, engine::TextAlignment::MiddleLeft);
    engine::Node* remainingNormal = UiBuilder::node(remaining, "Normal", {rightWidth, 64}, {rightCentre, 0});
    // Uses the same offsets as the day field and its unit above, so the numbers and units of both
    // lines stand in the same columns.
    label(remainingNormal, "Value", {130, 60}, -rightWidth / 2 + 65, kCaptionFont, engine::TextAlignment::MiddleCenter);
    label(remainingNormal, "Days", {110, 60}, -rightWidth / 2 + 130 + 16 + 55, kCaptionFont, engine::TextAlignment::MiddleLeft);
    label(remaining, "Banned", {rightWidth, 60}, rightCentre, kCaptionFont, engine::TextAlignment::MiddleLeft);

    engine::Node* permanent = line("Permanent", 240, 76);
    label(permanent, "Label", {width - 260, 70}, -half + 24 + (width - 260) / 2, kCaptionFont, engine::TextAlignment::MiddleLeft);
    UiBuilder::button(permanent, "BanButton", {160, 64}, {half - 24 - 80, 0}, kApplyOff, "Ban", kCaptionFont, kText);
    label(permanent, "Banned", {180, 64}, half - 24 - 90, kCaptionFont, engine::TextAlignment::MiddleRight);

    // Added after the child nodes, because onEnable looks them up by path. It does not read the
    // group name, so SetType can follow.
    auto* controller = row->addComponent<BanGamesItemController>();
    controller->SetType(group);
    // The weak reference turns a late change event into a no-op once the controller is gone.
    days->onValueChanged.connect([self = controller->weakRef(controller)](const std::string&) {
        if (BanGamesItemController* target = self.get()) {
            target->OnValueChangedTemporaryBanDayInput();
        }
    });
    bindTo(partAt<engine::Button>(row, layout::kTemporaryOkButton), controller, &BanGamesItemController::OnClickTemporaryBan);
    bindTo(partAt<engine::Button>(row, layout::kPermanentBanButton), controller, &BanGamesItemController::OnClickPermanentBan);
    return controller;
}

// The name is the key under which the exclusion is sent. While it is empty, clicks on the row's
// buttons are ignored.
void BanGamesItemController::SetType(std::string_view group)
{
    banGameMode = std::string(group);
}

// Returns the nearest page among the ancestors, or null when the row stands outside one, in which
// case a click has no effect.
BanGamesController* BanGamesItemController::page() const
{
    for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* found = at->getComponent<BanGamesController>()) {
            return found;
        }
    }
    return nullptr;
}

engine::InputField* BanGamesItemController::dayInput() const
{
    return partAt<engine::InputField>(node(), layout::kTemporaryDayInput);
}

engine::Button* BanGamesItemController::okBtn() const
{
    return partAt<engine::Button>(node(), layout::kTemporaryOkButton);
}

engine::Button* BanGamesItemController::banBtn() const
{
    return partAt<engine::Button>(node(), layout::kPermanentBanButton);
}

std::string BanGamesItemController::remainingText() const
{
    const auto* value = partAt<engine::Text>(node(), layout::kTimeRemainingValue);
    return value != nullptr ? value->text() : std::string();
}

// The label's visibility is the record of the permanent state; _ban and _unBan set it, and no
// separate flag is kept.
bool BanGamesItemController::isPermanentlyBanned() const
{
    const engine::Node* banned = node()->find(layout::kPermanentBanned, engine::Lookup::IncludeInactive);
    return banned != nullptr && banned->activeSelf();
}

void BanGamesItemController::setShown(std::string_view path, bool isShown)
{
    if (engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive)) {
        found->setActive(isShown);
    }
}

void BanGamesItemController::setText(std::string_view path, const std::string& text)
{
    if (auto* label = partAt<engine::Text>(node(), path)) {
        label->setText(text);
    }
}

void BanGamesItemController::onEnable()
{
    if (!m_isSetUp) {
        m_isSetUp = true;
        // These are the words the box compares with the typed text. The fallback messages in
        // _onClickRGBanGames name the same two words, so they must be changed together.
        confirmWord = {{std::string(BanGamesModel::RESTRICT_TEMPORARY), "restrict"}, {std::string(BanGamesModel::RESTRICT_PERMANENT), "ban"}};
        _unBan(BanGamesModel::RESTRICT_TEMPORARY);
        _unBan(BanGamesModel::RESTRICT_PERMANENT);
    }
    Init();
}

// Puts the row back into its open state, so the next showing does not start with an exclusion from
// an earlier answer.
void BanGamesItemController::onDisable()
{
    Init();
    _unBan(BanGamesModel::RESTRICT_TEMPORARY);
    _unBan(BanGamesModel::RESTRICT_PERMANENT);
}

void BanGamesItemController::Init()
{
    if (engine::InputField* input = dayInput()) {
        input->setTextWithoutNotify("");
    }
    setText(layout::kTimeRemainingValue, "");
    UpdateSkinColor();
}

void BanGamesItemController::UpdateData(const engine::Json& group)
{
    SetLocalizableString();
    banGames = group;
    const engine::Json temporary = group[BanGamesModel::RESTRICT_TEMPORARY];
    // Both values are needed to lock the temporary part; if either is missing or empty, the part
    // is opened. With banDays 30 and duration 12 the field shows 30 and the time remaining shows
    // 12.
    if (holdsNumber(temporary["banDays"]) && holdsNumber(temporary["duration"])) {
        _ban(BanGamesModel::RESTRICT_TEMPORARY, temporary["banDays"].asInt(0), temporary["duration"].asInt(0));
    } else {
        _unBan(BanGamesModel::RESTRICT_TEMPORARY);
    }
    // The permanent part follows the group object both ways, so a binding that no longer holds
    // the exclusion opens the row again.
    if (group[BanGamesModel::RESTRICT_PERMANENT]["isBanned"].asBool(false)) {
        // The permanent branch of _ban reads neither number, so -1 merely fills the parameters.
        _ban(BanGamesModel::RESTRICT_PERMANENT, -1, -1);
    } else {
        _unBan(BanGamesModel::RESTRICT_PERMANENT);
    }
}

// The temporary branch changes the field, the OK button and the remaining time, while the
// permanent one changes only visibility. The two can therefore hold at once, with the permanent
// state covering the temporary one.
void BanGamesItemController::_ban(std::string_view kind, int64_t banDays, int64_t duration)
{
    if (kind == BanGamesModel::RESTRICT_TEMPORARY) {
        // Without a positive day count the field and button stay as they are, but the remaining
        // time is still written.
        if (banDays > 0) {
            if (engine::InputField* input = dayInput()) {
                // Written without notifying, since the change handler would take the filled field
                // for a typed count and turn OK on.
                input->setTextWithoutNotify(std::to_string(banDays));
                input->setInteractable(false);
            }
            EnabledOkBtn(false);
        }
        // A duration of zero or less is shown as blank, not as a number.
        setText(layout::kTimeRemainingValue, duration > 0 ? std::to_string(duration) : std::string());
        return;
    }
    setShown(layout::kPermanentBanButton, false);
    setShown(layout::kPermanentBanned, true);
    // A permanent exclusion also covers both temporary lines: their controls and values give way
    // to the "Banned" labels.
    for (const auto& [banned, normal] : {std::pair{layout::kTemporaryBanned, layout::kTemporaryNormal},
             std::pair{layout::kTimeRemainingBanned, layout::kTimeRemainingNormal}}) {
        setShown(banned, true);
        setShown(normal, false);
    }
}

void BanGamesItemController::_unBan(std::string_view kind)
{
    if (kind == BanGamesModel::RESTRICT_TEMPORARY) {
        if (engine::InputField* input = dayInput()) {
            input->setTextWithoutNotify("");
            input->setInteractable(true);
        }
        // The field has just been emptied, so OK stays off until something is typed.
        EnabledOkBtn(false);
        setText(layout::kTimeRemainingValue, "");
        return;
    }
    setShown(layout::kPermanentBanButton, true);
    setShown(layout::kPermanentBanned, false);
    for (const auto& [banned, normal] : {std::pair{layout::kTemporaryBanned, layout::kTemporaryNormal},
             std::pair{layout::kTimeRemainingBanned, layout::kTimeRemainingNormal}}) {
        setShown(banned, false);
        setShown(normal, true);
    }
}

void BanGamesItemController::EnabledOkBtn(bool isEnabled)
{
    settings_build::setButtonWorks(okBtn(), isEnabled);
}

// Tests only that there is text, so "0" enables OK too; the number itself is checked on the click.
void BanGamesItemController::OnValueChangedTemporaryBanDayInput()
{
    const engine::InputField* input = dayInput();
    EnabledOkBtn(input != nullptr && !input->text().empty());
}

void BanGamesItemController::OnClickTemporaryBan()
{
    _onClickRGBanGames(BanGamesModel::RESTRICT_TEMPORARY);
}

void BanGamesItemController::OnClickPermanentBan()
{
    _onClickRGBanGames(BanGamesModel::RESTRICT_PERMANENT);
}

void BanGamesItemController::_onClickRGBanGames(std::string_view kind)
{
    BanGamesController* owner = page();
    if (owner == nullptr || banGameMode.empty()) {
        return;
    }
    engine::Json request = engine::Json::object();
    request.set("restrictionType", kind);
    request.set("banGamesMode", banGameMode);
    // A kind without an entry gives an empty confirm word.
    const auto word = confirmWord.find(kind);
    request.set("confirmWord", word != confirmWord.end() ? word->second : std::string());
    if (kind == BanGamesModel::RESTRICT_TEMPORARY) {
        const engine::InputField* input = dayInput();
        const std::optional<int32_t> days = GameRestrictionsModel::wholeNumber(engine::Json(input != nullptr ? input->text() : std::string()));
        // An exclusion of no days (or fewer) would end at once: it is refused here.
        if (!days || *days < 1) {
            RestrictionRequests::showMessage("RG-days-at-least-one", "Enter a number of days from 1.");
            return;
        }
        if (banGames[BanGamesModel::RESTRICT_TEMPORARY].isObject()) {
            // The typed count is noted in the group last given to UpdateData. The next UpdateData
            // replaces that group.
            banGames[BanGamesModel::RESTRICT_TEMPORARY].set("banDays", *days);
        }
        // The parsed number, not the raw text, goes into both the description and the request. For
        // 30 the question reads "for 30 days", and the box later sends "P30D".
        const std::string daysText = std::to_string(*days);
        request.set("banDays", daysText);
        request.set("description",
            replaced(LanguageText::findCommonMessage("RG-temporary-confirm-msg").value_or("Exclude yourself for %1 days? Type \\restrict\\ to confirm."), "%1", daysText));
        request.set("actionBtn", SettingsTexts::options("restrict").value_or("Restrict"));
    } else {
        // Only this branch sets a header title; the box hides its header when the key is absent,
        // so a temporary request appears without one.
        request.set("headerTitle", LanguageText::findCommonMessage("RG-permanent-title").value_or("Exclusion for ever"));
        request.set("description",
            LanguageText::findCommonMessage("RG-permanent-confirm-msg").value_or("This cannot be undone. Type \\ban\\ to confirm."));
        request.set("actionBtn", lowerCase(SettingsTexts::options("ban").value_or("ban")));
    }
    owner->OpenConfirmPopup(request);
}

void BanGamesItemController::SetLocalizableString()
{
    static constexpr std::pair<std::string_view, std::string_view> kGroupKeys[] = {
        {BanGamesModel::BANTYPE_CASINO, "casino"}, {BanGamesModel::BANTYPE_POKER, "poker"}, {BanGamesModel::BANTYPE_SPORTS, "sports"}};
    // Just the entry of the row's own group applies; a group outside the table leaves the title
    // unchanged.
    for (const auto& [group, key] : kGroupKeys) {
        if (group == banGameMode) {
            SettingsTexts::set(node(), layout::kBanGameType, LanguageText::findWebsiteView2("lnb", key));
        }
    }
    // A missing text stays missing, so the label is never set to a lone colon.
    const auto suffixed = [](std::optional<std::string> text) { return text ? std::optional<std::string>(*text + ":") : text; };
    SettingsTexts::set(node(), layout::kPermanentBanLabel, suffixed(SettingsTexts::options("permanent-ban")));
    SettingsTexts::set(node(), layout::kPermanentBanText, SettingsTexts::options("ban"));
    for (std::string_view banned : {layout::kPermanentBanned, layout::kTemporaryBanned, layout::kTimeRemainingBanned}) {
        SettingsTexts::set(node(), banned, SettingsTexts::options("banned"));
    }
    SettingsTexts::set(node(), layout::kTimeRemainingLabel, SettingsTexts::options("time-remaining"));
    const std::optional<std::string> days = LanguageText::findWebsiteView2("global-common", "Days");
    for (std::string_view unit : {layout::kTemporaryDaysLabel, layout::kTimeRemainingDays}) {
        // The unit follows a number, so "Days" is shown as "days"; a missing text is passed on as
        // missing.
        SettingsTexts::set(node(), unit, days ? std::optional<std::string>(lowerCase(*days)) : days);
    }
    SettingsTexts::set(node(), layout::kTemporaryOkText, LanguageText::findWebsiteView2("global-common", "OK"));
}

void BanGamesItemController::UpdateSkinColor()
{
    // Init calls this on each enable and disable, so a row shown before the colours are loaded is
    // painted on a later call, and once painted it is left alone.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    const engine::Color button = SettingsColors::at({"settings", "banGames", "btn"}, "#ff0000");
    for (std::string_view path : {layout::kTemporaryOkButton, layout::kPermanentBanButton}) {
        if (auto* image = partAt<engine::Image>(node(), path)) {
            // Each button keeps the alpha its image already has.
            image->setColor(button.withAlpha(image->color().a));
        }
    }
}
