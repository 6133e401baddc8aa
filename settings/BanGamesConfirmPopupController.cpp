// The self-exclusion confirmation box.
#include "settings/BanGamesConfirmPopupController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "settings/BanGamesModel.h"
#include "settings/ConfirmWord.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

#include <algorithm>

namespace layout = settings_layout;
using settings_build::partAt;

// Holds one confirmation request at a time and lets it through once the player has typed the
// matching word. OpenConfirmPopup stores the request, fills the texts and shows the box; each
// change of the input then sets the action button and the error message. A confirmed click builds
// the request body, hides the box and passes the body to the action callback. Closing, cancelling
// and confirming share hide(), which also runs the close callback. The button starts out disabled
// here, before a request has been opened.
void BanGamesConfirmPopupController::awake()
{
    DisabledActionBtn();
}

bool BanGamesConfirmPopupController::isOpen() const
{
    return node()->activeSelf();
}

engine::InputField* BanGamesConfirmPopupController::confirmWordInput() const
{
    return partAt<engine::InputField>(node(), layout::kPopupInput);
}

engine::Button* BanGamesConfirmPopupController::actionBtn() const
{
    return partAt<engine::Button>(node(), layout::kPopupActionButton);
}

bool BanGamesConfirmPopupController::isErrorShown() const
{
    const engine::Node* message = node()->find(layout::kPopupErrorMsg, engine::Lookup::IncludeInactive);
    return message != nullptr && message->activeSelf();
}

// An empty callback leaves the one from the previous opening in place, and forget() does not clear
// callbacks either. A caller that wants no reaction must therefore pass a function that does
// nothing.
void BanGamesConfirmPopupController::OpenConfirmPopup(const engine::Json& request, CallbackBtnAction action, CallbackBtnAction close)
{
    if (action) {
        actionCallback = std::move(action);
    }
    if (close) {
        closeCallback = std::move(close);
    }
    OpenConfirmPopup(request);
}

void BanGamesConfirmPopupController::OpenConfirmPopup(const engine::Json& request)
{
    UpdateSkinColor();
    SetLocalizableString();
    restrictionType = Format::ToString(request["restrictionType"]);
    banGamesMode = Format::ToString(request["banGamesMode"]);
    confirmWord = Format::ToString(request["confirmWord"]);
    // A request for a permanent exclusion carries no day count, so the field stays empty;
    // OnClickActionBtn reads it for temporary ones alone.
    banDays = request.has("banDays") ? Format::ToString(request["banDays"]) : std::string();
    const bool hasHeader = request.has("headerTitle");
    if (engine::Node* header = node()->find(layout::kPopupHeaderTitle, engine::Lookup::IncludeInactive)) {
        header->setActive(hasHeader);
    }
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupHeaderTitle),
        hasHeader ? std::optional<std::string>(Format::ToString(request["headerTitle"])) : std::nullopt);
    // Language texts lose their double quotes when read; a backslash marks where they stood.
    std::string description = Format::ToString(request["description"]);
    std::replace(description.begin(), description.end(), '\\', '"');
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupDescription), description);
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupActionText), Format::ToString(request["actionBtn"]));
    if (engine::InputField* input = confirmWordInput()) {
        input->setTextWithoutNotify("");
    }
    // The input was emptied without notifying its listeners, so the button and the error message
    // are reset by hand before the box appears.
    DisabledActionBtn();
    SetErrorMsg(false);
    node()->setActive(true);
}

// An empty input disables the action without an error, so the player is not warned before typing.
// A missing input component counts as empty text.
void BanGamesConfirmPopupController::OnValueChangedConfirmWordInput()
{
    const engine::InputField* input = confirmWordInput();
    switch (ConfirmWord::of(input != nullptr ? input->text() : std::string(), confirmWord)) {
    case ConfirmWord::State::Empty:
        DisabledActionBtn();
        SetErrorMsg(false);
        break;
    case ConfirmWord::State::Matches:
        EnabledActionBtn();
        SetErrorMsg(false);
        break;
    case ConfirmWord::State::Wrong:
        DisabledActionBtn();
        SetErrorMsg(true);
        break;
    }
}

void BanGamesConfirmPopupController::OnClickActionBtn()
{
    const engine::InputField* input = confirmWordInput();
    // The word is checked again here: nothing but the typed word arms the exclusion.
    if (restrictionType.empty() || banGamesMode.empty() || input == nullptr
        || ConfirmWord::of(input->text(), confirmWord) != ConfirmWord::State::Matches) {
        return;
    }
    const bool isTemporary = restrictionType == BanGamesModel::RESTRICT_TEMPORARY;
    // A temporary request with banDays "30" gives "P30D"; any other type gives "Inf", and the day
    // count is ignored.
    const std::string duration = isTemporary ? "P" + banDays + "D" : std::string(PERMANENT_BAN);
    engine::Json body = engine::Json::object();
    engine::Json entry = engine::Json::object();
    entry.set("duration", duration);
    body.set(banGamesMode, entry);
    // Taken before hiding, which forgets the callbacks' request.
    CallbackBtnAction action = actionCallback;
    // The close callback runs inside hide(), so on a confirmed click it comes before the action
    // callback. The body is already built, as hide() clears the fields it was made from.
    hide();
    if (action) {
        action(body);
    }
}

void BanGamesConfirmPopupController::OnClickCloseBtn()
{
    hide();
}

void BanGamesConfirmPopupController::OnClickCancelBtn()
{
    hide();
}

void BanGamesConfirmPopupController::hide()
{
    // The local copy stays valid even if the callback opens the box again and replaces
    // closeCallback during the call.
    CallbackBtnAction close = closeCallback;
    node()->setActive(false);
    // onDisable also forgets; calling it here as well makes the reset independent of that event,
    // and a second run changes nothing.
    forget();
    if (close) {
        close(engine::Json());
    }
}

void BanGamesConfirmPopupController::onDisable()
{
    forget();
}

// With the type and group cleared, OnClickActionBtn returns early until another request is opened.
void BanGamesConfirmPopupController::forget()
{
    confirmWord.clear();
    restrictionType.clear();
    banGamesMode.clear();
    banDays.clear();
    if (engine::InputField* input = confirmWordInput()) {
        input->setTextWithoutNotify("");
    }
    DisabledActionBtn();
    SetErrorMsg(false);
}

void BanGamesConfirmPopupController::EnabledActionBtn()
{
    settings_build::setButtonWorks(actionBtn(), true);
}

void BanGamesConfirmPopupController::DisabledActionBtn()
{
    settings_build::setButtonWorks(actionBtn(), false);
}

void BanGamesConfirmPopupController::SetErrorMsg(bool isShown)
{
    // The lookup includes inactive nodes, so that a hidden message can be found and shown again.
    if (engine::Node* message = node()->find(layout::kPopupErrorMsg, engine::Lookup::IncludeInactive)) {
        message->setActive(isShown);
    }
}

void BanGamesConfirmPopupController::SetLocalizableString()
{
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupErrorMsg), SettingsTexts::options("DA-error-msg"));
    SettingsTexts::set(partAt<engine::Text>(node(), layout::kPopupCancelText), LanguageText::findWebsiteView2("global-common", "Cancel"));
}

void BanGamesConfirmPopupController::UpdateSkinColor()
{
    // The flag is set only once the colours are loaded, so an opening before that leaves the
    // painting to a later one.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    const auto paint = [this](std::string_view path, engine::Color color) {
        if (auto* image = partAt<engine::Image>(node(), path)) {
            // The image keeps its own alpha; the palette supplies just the colour.
            image->setColor(color.withAlpha(image->color().a));
        }
    };
    paint(layout::kPopupPanel, SettingsColors::at({"settings", "banGames", "confirmPopupBg"}, "#ffffff"));
    if (auto* close = partAt<engine::Text>(node(), std::string(layout::kPopupCloseButton) + "/Text")) {
        close->setColor(SettingsColors::at({"settings", "banGames", "confirmPopupCloseBtn"}, "#000000"));
    }
    const engine::Color button = SettingsColors::at({"settings", "banGames", "confirmPopupBtn"}, "#ff0000");
    paint(layout::kPopupActionButton, button);
    paint(layout::kPopupCancelButton, button);
}
