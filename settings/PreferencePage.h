// What every preference page of the settings window shares: its Apply look, its button captions,
// its colours and the save of its section.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

// A page loads its controls from the shared document when it is shown and on Cancel, takes the
// section it edits as its baseline and a deep copy as its working copy, writes every change into
// the working copy only, and runs its difference test, which turns Apply on or off. Apply sends
// the shared document with the working copy as the section (PreferenceSave); only a save the
// back-end took changes the shared document.
class PreferencePage : public engine::Component {
public:
    engine::Color applyOnBtnColor = engine::Color::fromBytes(0x00, 0x89, 0x34);
    engine::Color applyOnBtnTextColor = engine::Color::kWhite;
    engine::Color applyOffBtnColor = engine::Color::fromBytes(0xA3, 0xA3, 0xA3);
    engine::Color applyOffBtnTextColor = engine::Color::fromBytes(0x66, 0x66, 0x66);
    // The skin's colours were applied.
    bool isUpdated = false;

    // Apply's on look, or its off look in which it cannot be pressed.
    void setApplyBtn(bool available);
    bool isApplyOn() const;

    engine::Button* backBtn() const;
    engine::Button* applyBtn() const;
    engine::Button* cancelBtn() const;
    engine::Text* textAt(std::string_view path) const;
    engine::Image* imageAt(std::string_view path) const;
    engine::Toggle* toggleAt(std::string_view path) const;

protected:
    // The colours of the page's background, Apply, Cancel, the back button and the toggle marks,
    // from "common" and "settings"/"gamePlay", with Apply's on colour defaulting to the given one.
    // Once per page, and only with a colour configuration.
    void applyCommonColors(std::string_view applyOnDefault);
    // Cancel and Apply from "cancel-btn" and "apply" of the game-view table's "buy" section.
    void setButtonTexts();
    // Sends the shared document with `working` as the section `key`; on success `onSaved` gets the
    // shared document's new section object, unless the page is gone by then.
    void saveSection(std::string_view key, const engine::Json& working, std::function<void(const engine::Json&)> onSaved);
    // Apply of a page whose working copy is one section: while Apply is on, saves `working` as the
    // section `key`; once the back-end took it, Apply goes off, `original` is the shared document's
    // new section and `working` a deep copy of it, then `afterSaved` runs. The fields are the
    // page's own, so they are touched only while the page lives.
    void applySection(std::string_view key, engine::Json& original, engine::Json& working, std::function<void()> afterSaved = {});
    // Paints every toggle mark ("Checkmark" of choices, "Handle" of switches) under the page.
    void paintMarks(engine::Color color);
};
