// The shared part of the limits page's rows.
#include "settings/RestrictionRowController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/inc_mode.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUiPopup.h"
#include "settings/GameRestrictionsController.h"
#include "settings/GameRestrictionsModel.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;
using engine::UiBuilder;
using settings_build::partAt;

namespace {

// Builds and runs one limit row: an amount field with OK, Edit and Del, plus balance and countdown
// lines for spending rows. UpdateData takes the page's view model, fills the field and picks the
// buttons; typing is then checked against that model to enable OK or Edit, and a click passes the
// action and the model up to the GameRestrictionsController found among the ancestors. SetType has
// to come before data or clicks, because the category is part of choosing the amount's key. Code
// that writes the field does so without notification, so it does not set off the typing handler.
std::optional<std::string> withColon(std::optional<std::string> text)
{
    return text ? std::optional<std::string>(*text + ":") : text;
}

} // namespace

engine::Node* RestrictionRowController::buildRow(engine::Node* parent, std::string_view category, float top, float width, bool isSpending)
{
    using namespace settings_build;
    const float height = isSpending ? kSpendingHeight : kStakeHeight;
    // The panel is 16 lower than the slot it is centred in, which leaves a gap of 8 above and
    // below it.
    const float inner = height - 16;
    // Positions are centre offsets with y pointing up, so a distance from the parent's top edge is
    // subtracted from half its height.
    engine::Node* row = UiBuilder::panel(parent, std::string(category), {width, inner}, {0, parent->transform().size.y / 2 - top - height / 2}, kEntry)->node();
    const float half = width / 2;
    // Turns a line's distance from the row's top edge into a centre offset. The amount line, at 84
    // with height 80, has its centre 124 below the top edge.
    const auto line = [&](const char* name, float lineTop, float lineHeight) {
        return UiBuilder::node(row, name, {width, lineHeight}, {0, inner / 2 - lineTop - lineHeight / 2});
    };
    const auto label = [](engine::Node* at, const char* name, engine::Vec2 size, float x, engine::TextAlignment align) {
        engine::Text* text = UiBuilder::label(at, name, size, {x, 0}, {}, kCaptionFont, kText, align);
        text->setAutoSize(14, kCaptionFont);
        text->setRaycastTarget(false);
        return text;
    };
    engine::Text* title = UiBuilder::label(row, "Title", {width - 48, 60}, {0, inner / 2 - 10 - 30}, {}, kCaptionFont, kText,
        engine::TextAlignment::MiddleLeft);
    title->setAutoSize(16, kCaptionFont);
    title->setRaycastTarget(false);

    engine::Node* amount = line("Amount", 84, 80);
    const float labelWidth = 170;
    label(amount, "Label", {labelWidth, 70}, -half + 24 + labelWidth / 2, engine::TextAlignment::MiddleLeft);
    // The field spans 206 to 386 from the row's left edge, and the OK button starts 300 before the
    // right edge, so a row narrower than 686 would make them overlap.
    const float inputLeft = -half + 24 + labelWidth + 12;
    engine::InputField* input = UiBuilder::input(amount, "Input", {180, 64}, {inputLeft + 90, 0}, kField,
        engine::ContentType::IntegerNumber, {}, kCaptionFont);
    input->setCharacterLimit(6);
    const float buttonWidth = 130;
    const float okX = half - 24 - buttonWidth - 16 - buttonWidth / 2;
    UiBuilder::button(amount, "OkButton", {buttonWidth, 64}, {okX, 0}, kApplyOff, "OK", kCaptionFont, kText);
    // Edit sits exactly on top of OK; UpdateData shows one and hides the other.
    UiBuilder::button(amount, "EditButton", {buttonWidth, 64}, {okX, 0}, kApplyOff, "Edit", kCaptionFont, kText);
    UiBuilder::button(amount, "DelButton", {buttonWidth, 64}, {half - 24 - buttonWidth / 2, 0}, kCancel, "Del", kCaptionFont, kText);

    if (isSpending) {
        // The title ends at 70, the amount line covers 84 to 164, the balance 170 to 226 and the
        // countdown 230 to 286, so a spending row needs an inner height of at least 286.
        for (const auto& [name, lineTop] : {std::pair{"Balance", 170.0F}, std::pair{"Countdown", 230.0F}}) {
            engine::Node* extra = line(name, lineTop, 56);
            label(extra, "Label", {300, 52}, -half + 24 + 150, engine::TextAlignment::MiddleLeft);
            // The 372 is the margin of 24 on both sides, the label's 300 and a gap of 24. In a row
            // 1000 wide the value is 628 wide and runs from 348 to 976.
            label(extra, "Value", {width - 372, 52}, half - 24 - (width - 372) / 2, engine::TextAlignment::MiddleRight);
        }
    }
    return row;
}

void RestrictionRowController::bindRow(RestrictionRowController* row)
{
    using settings_build::bindTo;
    if (engine::InputField* input = row->restrictionInput()) {
        // The handlers hold the row weakly, so an event that arrives after the row is gone does
        // nothing.
        input->onValueChanged.connect([self = row->weakRef(row)](const std::string&) {
            if (RestrictionRowController* target = self.get()) {
                target->OnValueChangedRestrictionInput();
            }
        });
        input->onEndEdit.connect([self = row->weakRef(row)](const std::string&) {
            if (RestrictionRowController* target = self.get()) {
                target->OnEndEditRestrictionInput();
            }
        });
    }
    // The three buttons share one handler and differ only in the action passed to it.
    bindTo(row->okBtn(), row, &RestrictionRowController::onClickRGGameRestrictions, std::string_view(GameRestrictionsModel::ADD_ACTION_TYPE));
    bindTo(row->editBtn(), row, &RestrictionRowController::onClickRGGameRestrictions, std::string_view(GameRestrictionsModel::EDIT_ACTION_TYPE));
    bindTo(row->delBtn(), row, &RestrictionRowController::onClickRGGameRestrictions, std::string_view(GameRestrictionsModel::DEL_ACTION_TYPE));
}

engine::InputField* RestrictionRowController::restrictionInput() const
{
    return partAt<engine::InputField>(node(), layout::kRestrictionInput);
}

engine::Button* RestrictionRowController::okBtn() const
{
    return partAt<engine::Button>(node(), layout::kRowOkButton);
}

engine::Button* RestrictionRowController::editBtn() const
{
    return partAt<engine::Button>(node(), layout::kRowEditButton);
}

engine::Button* RestrictionRowController::delBtn() const
{
    return partAt<engine::Button>(node(), layout::kRowDelButton);
}

// Names the view-model member that holds this row's limit. It depends on both the row's
// restriction type and its category, so rows of different types can read different members.
std::string_view RestrictionRowController::amountKey() const
{
    return GameRestrictionsModel::amountKey(restrictionType(), m_category);
}

GameRestrictionsController* RestrictionRowController::page() const
{
    // The search starts at the parent and takes the nearest page. It returns null for a row
    // outside a page, which the click handler treats as nothing to do.
    for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* found = at->getComponent<GameRestrictionsController>()) {
            return found;
        }
    }
    return nullptr;
}

void RestrictionRowController::setShown(std::string_view path, bool isShown)
{
    // The inactive lookup is what lets a hidden button be found and shown again.
    if (engine::Node* found = node()->find(path, engine::Lookup::IncludeInactive)) {
        found->setActive(isShown);
    }
}

void RestrictionRowController::setText(std::string_view path, const std::string& text)
{
    if (auto* label = partAt<engine::Text>(node(), path)) {
        label->setText(text);
    }
}

void RestrictionRowController::setInteractable(engine::Button* button, bool isInteractable)
{
    settings_build::setButtonWorks(button, isInteractable);
}

void RestrictionRowController::SetType(std::string_view category)
{
    m_category = std::string(category);
}

void RestrictionRowController::onEnable()
{
    // Setup runs on the first enabling only. Init empties the field, so an amount set by
    // UpdateData before that first enabling would be wiped.
    if (!m_isSetUp) {
        m_isSetUp = true;
        Init();
    }
}

void RestrictionRowController::Init()
{
    if (engine::InputField* input = restrictionInput()) {
        input->setTextWithoutNotify("");
    }
    clearExtras();
    EnabledOkBtn(false);
    EnabledDelBtn(false);
    UpdateSkinColor();
    SetLocalizableString();
}

// Does nothing for a row without extra lines. UpdateData calls it last, when the field and the
// buttons already match the new model.
void RestrictionRowController::showExtras(const engine::Json&) {}
void RestrictionRowController::clearExtras() {}

void RestrictionRowController::UpdateData(const engine::Json& viewModel)
{
    SetLocalizableString();
    m_viewModel = viewModel;
    // A missing member and an empty text both mean that no limit is set; converting to text lets
    // numbers and strings be handled alike.
    const std::string amount = viewModel.has(amountKey()) ? Format::ToString(viewModel[amountKey()]) : std::string();
    if (engine::InputField* input = restrictionInput()) {
        input->setTextWithoutNotify(amount);
    }
    // Without a limit OK is shown and Del is off; with a limit, say 500, Edit is shown and Del is
    // on. OK and Edit both start disabled until the player types a change.
    ShowOkBtn(amount.empty());
    ShowEditBtn(!amount.empty());
    EnabledDelBtn(!amount.empty());
    EnabledOkBtn(false);
    EnabledEditBtn(false);
    showExtras(viewModel);
}

int32_t RestrictionRowController::typedAmount() const
{
    const engine::InputField* input = restrictionInput();
    // Text that is not a whole number gives 0, as does a typed zero, so callers read 0 as no
    // usable amount.
    return GameRestrictionsModel::wholeNumber(engine::Json(input != nullptr ? input->text() : std::string())).value_or(0);
}

void RestrictionRowController::OnValueChangedRestrictionInput()
{
    engine::InputField* input = restrictionInput();
    // Until the page has delivered data there is no limit to compare with, so typing leaves the
    // buttons alone.
    if (m_viewModel.isEmpty() || input == nullptr) {
        return;
    }
    // The test matches the one in UpdateData, so the button enabled below is the one on show.
    const bool hasLimit = m_viewModel.has(amountKey()) && !Format::ToString(m_viewModel[amountKey()]).empty();
    const std::string shown = hasLimit ? Format::ToString(m_viewModel[amountKey()]) : std::string();
    if (hasLimit && input->text() == shown) {
        EnabledEditBtn(false);
        return;
    }
    if (!hasLimit && input->text().empty()) {
        EnabledOkBtn(false);
        return;
    }
    const int32_t amount = typedAmount();
    if (amount != 0) {
        ValidateInput(amount);
    } else {
        // An unusable entry is erased. With a limit set, clearing the field also ends here, which
        // turns Edit off; removing a limit goes through Del instead.
        input->setTextWithoutNotify("");
    }
    // A clamped amount may land on the limit shown; that is no change.
    const bool isChange = amount != 0 && input->text() != shown;
    // With a limit of 500, a field reading 700 enables Edit if 700 is within the bounds, while a
    // return to 500 has already left through the earlier check.
    hasLimit ? EnabledEditBtn(isChange) : EnabledOkBtn(isChange);
}

// Applies the bounds once more when editing ends, without touching the buttons and without needing
// a view model.
void RestrictionRowController::OnEndEditRestrictionInput()
{
    const int32_t amount = typedAmount();
    if (amount != 0) {
        ValidateInput(amount);
    } else if (engine::InputField* input = restrictionInput()) {
        input->setTextWithoutNotify("");
    }
}

void RestrictionRowController::ValidateInput(int32_t amount)
{
    engine::InputField* input = restrictionInput();
    if (input == nullptr) {
        return;
    }
    // Amounts between the two bounds stay as typed. The callers have already sorted out 0, so the
    // lower branch sees small or negative amounts.
    if (amount > kHighest) {
        input->setTextWithoutNotify(std::to_string(kHighest));
    } else if (amount <= kLowest) {
        input->setTextWithoutNotify(std::to_string(kLowest));
    }
}

void RestrictionRowController::onClickRGGameRestrictions(std::string_view action)
{
    GameRestrictionsController* owner = page();
    if (owner == nullptr || m_category.empty()) {
        return;
    }
    if (action == GameRestrictionsModel::DEL_ACTION_TYPE) {
        // Removing a limit takes a second, deliberate answer.
        const auto remove = [self = weakRef(this)] {
            RestrictionRowController* row = self.get();
            GameRestrictionsController* target = row != nullptr ? row->page() : nullptr;
            if (target != nullptr) {
                // Replaces the row's model with a new empty object instead of clearing the old
                // one, so the object the page handed over is not changed and the request carries
                // no amount.
                row->m_viewModel = engine::Json::object();
                target->onClickRGGameRestrictions(row->restrictionType(), row->m_category, GameRestrictionsModel::DEL_ACTION_TYPE, row->m_viewModel);
            }
        };
        // Without a message box there is no way to confirm, and the limit stays.
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithTwoButtons(LanguageText::findCommonMessage("RG-remove-limit-confirm").value_or("Remove this limit?"), inc_mode::TWO_CALLBACK,
                remove, {}, 0);
        }
        return;
    }
    const engine::InputField* input = restrictionInput();
    if (m_viewModel.isEmpty() || !m_viewModel.isObject() || input == nullptr) {
        return;
    }
    // Adding and editing share this step: the field's text is stored under the row's amount key as
    // a string, and the whole model goes to the page with the action.
    m_viewModel.set(amountKey(), input->text());
    owner->onClickRGGameRestrictions(restrictionType(), m_category, action, m_viewModel);
}

void RestrictionRowController::ShowOkBtn(bool isShown)
{
    setShown(layout::kRowOkButton, isShown);
}

void RestrictionRowController::ShowEditBtn(bool isShown)
{
    setShown(layout::kRowEditButton, isShown);
}

void RestrictionRowController::EnabledOkBtn(bool isEnabled)
{
    setInteractable(okBtn(), isEnabled);
}

void RestrictionRowController::EnabledEditBtn(bool isEnabled)
{
    setInteractable(editBtn(), isEnabled);
}

void RestrictionRowController::EnabledDelBtn(bool isEnabled)
{
    setInteractable(delBtn(), isEnabled);
}

// Runs from Init and again on every UpdateData, so a changed language reaches the row with the
// next data.
void RestrictionRowController::SetLocalizableString()
{
    // The colon is added only to a label that was found; a missing one stays missing instead of
    // becoming a lone colon.
    SettingsTexts::set(node(), layout::kRestrictionsLabel, withColon(SettingsTexts::options("restrictions")));
    SettingsTexts::set(node(), std::string(layout::kRowEditButton) + "/Text", LanguageText::findWebsiteView1("stakinglobby", "edit"));
    SettingsTexts::set(node(), std::string(layout::kRowOkButton) + "/Text", LanguageText::findWebsiteView2("global-common", "OK"));
    SettingsTexts::set(node(), std::string(layout::kRowDelButton) + "/Text", LanguageText::findWebsiteView2("global-common", "del"));
}

// Init calls this during the first setup; the shared row has no colours of its own to apply.
void RestrictionRowController::UpdateSkinColor() {}
