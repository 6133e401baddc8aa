// A spending row of the limits page.
#include "settings/GameRestrictionItemController.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "platform/ui/Image.h"
#include "settings/GameRestrictionsModel.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;

// Fills in what a spending row adds to the shared row base: the balance and countdown values, the
// title and labels, and the red of its buttons. The values come from a view model in whole dollars
// and are turned into display text here. The title depends on the row's period, and the colours
// are applied once, after the colour settings have loaded.
std::string_view GameRestrictionItemController::restrictionType() const
{
    return GameRestrictionsModel::DEBITS_RESTRICTION_TYPE;
}

void GameRestrictionItemController::onEnable()
{
    RestrictionRowController::onEnable();
    Init();
}

void GameRestrictionItemController::onDisable()
{
    Init();
}

void GameRestrictionItemController::clearExtras()
{
    setText(layout::kBalanceValue, "");
    setText(layout::kCountdownValue, "");
}

void GameRestrictionItemController::showExtras(const engine::Json& viewModel)
{
    // The view model holds whole dollars but the formatter takes cents, so 25 is passed on as
    // 2500. Without "available" the balance is blank, while a balance of 0 still goes through the
    // formatter. A value that is there but is no whole number counts as 0.
    const std::string available = viewModel.has("available") ? Format::ToString(viewModel["available"]) : std::string();
    const std::optional<int64_t> cents = available.empty() ? std::nullopt : std::optional<int64_t>(Format::dollarToCent(
        static_cast<int32_t>(GameRestrictionsModel::wholeNumber(viewModel["available"]).value_or(0))));
    setText(layout::kBalanceValue, cents ? Format::CentLongFlexFormatWithCent(*cents) : std::string());
    setText(layout::kCountdownValue, viewModel.has("countDown") ? Format::ToString(viewModel["countDown"]) : std::string());
}

void GameRestrictionItemController::SetLocalizableString()
{
    RestrictionRowController::SetLocalizableString();
    static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
        {GameRestrictionsModel::GR_TYPE_DAILY, "game-restriction-daily"},
        {GameRestrictionsModel::GR_TYPE_WEEKLY, "game-restriction-weekly"},
        {GameRestrictionsModel::GR_TYPE_MONTHLY, "game-restriction-monthly"}};
    for (const auto& [period, key] : kTitles) {
        // A category that matches none of the three periods leaves the title as it was.
        if (period == category()) {
            SettingsTexts::set(node(), layout::kItemTitle, SettingsTexts::options(key));
        }
    }
    // The colon is added only to a text that was found; a missing one stays empty instead of
    // becoming a lone colon.
    const auto withColon = [](std::optional<std::string> text) { return text ? std::optional<std::string>(*text + ":") : text; };
    SettingsTexts::set(node(), layout::kCountdownLabel, withColon(SettingsTexts::options("restriction-countdown")));
    SettingsTexts::set(node(), layout::kBalanceLabel, withColon(LanguageText::findWebsiteView2("mycash", "balance")));
}

void GameRestrictionItemController::UpdateSkinColor()
{
    // Returning before the flag is set lets a later call paint the buttons once the colours have
    // loaded.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    for (std::string_view path : {layout::kRowOkButton, layout::kRowEditButton, layout::kRowDelButton}) {
        if (auto* image = settings_build::partAt<engine::Image>(node(), path)) {
            // Only the hue is replaced; each image keeps its current alpha.
            image->setColor(engine::Color::fromBytes(0xFF, 0x00, 0x00).withAlpha(image->color().a));
        }
    }
}
