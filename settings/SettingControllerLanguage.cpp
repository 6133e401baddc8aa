// The settings window's language rows: making them, ticking one and the profile question.
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "server/restAccount.h"
#include "settings/LanguageSettingController.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"

#include <algorithm>

namespace layout = settings_layout;

namespace {

// The brand whose players see Chinese first.
constexpr std::string_view kChineseFirstBrand = "Oskavel";
// Also taken off each row's height, so a row and its gap together come to kEntryHeight.
constexpr float kRowGap = 12;

// Both making and finding rows go through this node. Null when the language page or its contents
// are missing, which the callers treat as having no rows.
engine::Node* contentsOf(const SettingController& window)
{
    engine::Node* page = window.panel(layout::kLanguageSetting);
    return page != nullptr ? page->find(layout::kContents, engine::Lookup::IncludeInactive) : nullptr;
}

} // namespace

void SettingController::setUpLanguageSettings()
{
    engine::Node* contents = contentsOf(*this);
    // The first code stands for all five: once its row exists the rows were made, and a second
    // call adds no duplicates.
    if (contents == nullptr || languageRow(kLanguageCodes.front()) != nullptr) {
        return;
    }
    const float width = contents->transform().size.x - 2 * settings_build::kMargin;
    for (std::string_view code : kLanguageCodes) {
        LanguageSettingController* row
            = LanguageSettingController::build(contents, std::string(code), {width, settings_build::kEntryHeight - kRowGap}, {});
        row->setLanguageSetting(std::string(code));
    }
    const Global* state = Global::global;
    // The Chinese row is moved before the stacking below, so that the rows are placed in their
    // final order.
    if (state != nullptr && Format::ToString(state->websiteConfig["brandName"]) == kChineseFirstBrand) {
        if (LanguageSettingController* chinese = languageRow("zho")) {
            chinese->node()->setAsFirstSibling();
        }
    }
    const float used = engine::UiBuilder::stackChildren(contents, kRowGap);
    // The rows start below a margin at the top of the page.
    for (engine::Node* row : contents->children()) {
        row->transform().localPosition.y -= settings_build::kMargin / 2;
    }
    // The rows moved down by half a margin while the height grows by a whole one, which leaves the
    // other half free below the last row.
    settings_build::finishContents(contents, used + settings_build::kMargin);
}

LanguageSettingController* SettingController::languageRow(std::string_view code) const
{
    // The code doubles as the row's path under the contents, so it has to be the one passed to
    // build.
    return settings_build::partAt<LanguageSettingController>(contentsOf(*this), code);
}

// Matches by the shown text, not by the code, so the name must be spelled exactly as on the row. A
// row without a title is unticked.
void SettingController::checkedLanguage(const std::string& displayName)
{
    for (std::string_view code : kLanguageCodes) {
        if (LanguageSettingController* row = languageRow(code)) {
            const engine::Text* title = row->title();
            row->setTicked(title != nullptr && title->text() == displayName);
        }
    }
}

void SettingController::SetLanguageCode()
{
    restAccount* account = restAccount::raccount;
    if (account == nullptr || languageRow(kLanguageCodes.front()) == nullptr) {
        return;
    }
    // The answer comes later, when the window may be gone, so the callback holds only a weak
    // reference. A failed request is ignored and the ticks stay as they were.
    account->getProfile()
        .then([self = weakRef(this)](const engine::Json& profile) {
            SettingController* window = self.get();
            if (window == nullptr) {
                return;
            }
            // A profile that names no language ticks the row reading "English".
            if (!profile.has("language")) {
                window->checkedLanguage("English");
                return;
            }
            const std::string code = Format::ToString(profile["language"]);
            const bool isKnown = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
            // A code outside the five ticks by a text no row carries, so no row is ticked.
            window->checkedLanguage(isKnown ? LanguageText::websiteView2("languages", code) : std::string("eng"));
        })
        .catchError([](const engine::Error&) {});
}
