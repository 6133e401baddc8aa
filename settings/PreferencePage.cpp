// What every preference page shares.
#include "settings/PreferencePage.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/PreferenceSave.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

#include <string>

namespace layout = settings_layout;

using settings_build::partAt;

// Gives the preference pages their shared controls, colours and save path, finding each control by
// its layout path at the moment it is needed. Apply's interactable flag is the only record of
// whether there is something to save: setApplyBtn writes it, isApplyOn reads it back and
// applySection refuses to save without it. A save runs from applySection through saveSection to
// PreferenceSave, and its answer comes back to the page through a weak reference.
engine::Button* PreferencePage::backBtn() const
{
    return partAt<engine::Button>(node(), layout::kBackButton);
}

engine::Button* PreferencePage::applyBtn() const
{
    return partAt<engine::Button>(node(), layout::kApplyButton);
}

engine::Button* PreferencePage::cancelBtn() const
{
    return partAt<engine::Button>(node(), layout::kCancelButton);
}

engine::Text* PreferencePage::textAt(std::string_view path) const
{
    return partAt<engine::Text>(node(), path);
}

engine::Image* PreferencePage::imageAt(std::string_view path) const
{
    return partAt<engine::Image>(node(), path);
}

engine::Toggle* PreferencePage::toggleAt(std::string_view path) const
{
    return partAt<engine::Toggle>(node(), path);
}

void PreferencePage::setApplyBtn(bool available)
{
    engine::Button* apply = applyBtn();
    if (apply == nullptr) {
        return;
    }
    // The flag is set before the image and the caption are looked for, so a button lacking either
    // still changes state.
    apply->setInteractable(available);
    if (auto* image = apply->node()->getComponent<engine::Image>()) {
        image->setColor(available ? applyOnBtnColor : applyOffBtnColor);
    }
    if (engine::Text* caption = textAt(layout::kApplyText)) {
        caption->setColor(available ? applyOnBtnTextColor : applyOffBtnTextColor);
    }
}

bool PreferencePage::isApplyOn() const
{
    const engine::Button* apply = applyBtn();
    return apply != nullptr && apply->interactable();
}

void PreferencePage::applyCommonColors(std::string_view applyOnDefault)
{
    // Without a colour configuration the page keeps its built-in colours and isUpdated stays
    // false, which lets a later call do the work.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    const engine::Color background = SettingsColors::at({"common", "mainBg"}, "#102544");
    if (auto* image = node()->getComponent<engine::Image>()) {
        image->setColor(background);
    }
    applyOnBtnColor = SettingsColors::at({"common", "buttonBg"}, applyOnDefault);
    applyOnBtnTextColor = SettingsColors::at({"settings", "gamePlay", "applyOnBtnText"}, "#ffffff");
    applyOffBtnColor = SettingsColors::at({"settings", "gamePlay", "applyOffBtn"}, "#a3a3a3");
    applyOffBtnTextColor = SettingsColors::at({"settings", "gamePlay", "applyOffBtnText"}, "#666666");
    if (engine::Image* cancel = imageAt(layout::kCancelButton)) {
        cancel->setColor(SettingsColors::at({"settings", "gamePlay", "cancelBtn"}, "#525252"));
    }
    if (engine::Text* back = textAt(std::string(layout::kBackButton) + "/Text")) {
        back->setColor(SettingsColors::at({"settings", "backBtn"}, "#ffffff"));
    }
    paintMarks(SettingsColors::at({"settings", "gamePlay", "check"}, "#ffffff"));
    // Repaints Apply in the colours just read without changing whether it is on.
    setApplyBtn(isApplyOn());
}

void PreferencePage::paintMarks(engine::Color color)
{
    // Inactive toggles and marks are included because this normally runs once per page; a mark
    // hidden at that time would otherwise keep its old colour when it appears.
    for (engine::Toggle* toggle : node()->getComponentsInChildren<engine::Toggle>(engine::Lookup::IncludeInactive)) {
        for (std::string_view mark : {layout::kChoiceMark, layout::kSwitchHandle}) {
            if (engine::Node* found = toggle->node()->find(mark, engine::Lookup::IncludeInactive)) {
                if (auto* image = found->getComponent<engine::Image>()) {
                    image->setColor(color);
                }
            }
        }
    }
}

void PreferencePage::setButtonTexts()
{
    SettingsTexts::set(textAt(layout::kCancelText), SettingsTexts::buyButton("cancel-btn"));
    SettingsTexts::set(textAt(layout::kApplyText), SettingsTexts::buyButton("apply"));
}

void PreferencePage::applySection(
    std::string_view key, engine::Json& original, engine::Json& working, std::function<void()> afterSaved)
{
    // A click while Apply is off sends nothing, so an unchanged section never reaches the back-end
    // from here.
    if (!isApplyOn()) {
        return;
    }
    // saveSection calls back only while the page lives, so its fields are still there.
    saveSection(key, working, [this, &original, &working, afterSaved = std::move(afterSaved)](const engine::Json& saved) {
        // The baseline becomes the shared document's own section object while the working copy is
        // a separate clone. If both were the same object, edits would write straight into the
        // shared document and the page could no longer detect a difference.
        setApplyBtn(false);
        original = saved;
        working = saved.clone();
        if (afterSaved) {
            afterSaved();
        }
    });
}

void PreferencePage::saveSection(
    std::string_view key, const engine::Json& working, std::function<void(const engine::Json&)> onSaved)
{
    // PreferenceSave updates the shared document before this callback runs, so a page closed
    // during the save loses only its own refresh, not the saved values.
    PreferenceSave::saveSection(key, working)
        .then([self = weakRef(this), onSaved = std::move(onSaved)](const engine::Json& section) {
            if (self.get() != nullptr && onSaved) {
                onSaved(section);
            }
        })
        .catchError([](const engine::Error&) {
            // A failed save shows nothing: the page keeps its working copy and Apply stays on.
        });
}
