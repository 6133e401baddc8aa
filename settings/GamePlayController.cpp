// The game-play page.
#include "settings/GamePlayController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/LobbyGate.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"
#include "settings/TextMap.h"

#include <cctype>

namespace layout = settings_layout;

namespace {

// Edits the "general" preference section: a set of switches and one highlight colour. The page
// keeps the saved section beside a cloned working copy; switches and typed colour digits write to
// the copy, and comparing the two decides whether Apply or the picker's OK is available. Apply and
// OK are separate ways to save, yet both send the whole copy. initPreference loads both objects
// again whenever the page is enabled or Cancel is pressed, after a one-time setUp.
constexpr std::string_view kSection = "general";

// Gives the path of a part inside an option's row, in the form contents/name/inside; an option's
// name therefore has to match its row's node name.
std::string rowPath(std::string_view name, std::string_view inside)
{
    return std::string(layout::kContents) + "/" + std::string(name) + "/" + std::string(inside);
}

// Finds the entry that says which group and member of the section a switch stands for. An unknown
// name gives null, and _OnToggleValueChanged then ignores the change.
const GamePlayController::Option* optionNamed(std::string_view name)
{
    for (const GamePlayController::Option& option : GamePlayController::kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

engine::Toggle* GamePlayController::option(std::string_view name) const
{
    return toggleAt(rowPath(name, layout::kRowSwitch));
}

engine::ColorPicker* GamePlayController::picker() const
{
    return settings_build::partAt<engine::ColorPicker>(node(), layout::kPicker);
}

bool GamePlayController::isPickerShown() const
{
    const engine::Node* panel = node()->find(layout::kPickerPanel, engine::Lookup::IncludeInactive);
    return panel != nullptr && panel->activeSelf();
}

// Reads the button's own state, so setOkBtn is what decides whether a press of OK counts; a
// missing button reads as off.
bool GamePlayController::isOkOn() const
{
    const auto* button = settings_build::partAt<engine::Button>(node(), layout::kPickerOkButton);
    return button != nullptr && button->interactable();
}

engine::Color GamePlayController::previewColor() const
{
    const engine::Image* preview = imageAt(layout::kColorPreview);
    return preview != nullptr ? preview->color() : engine::Color();
}

void GamePlayController::onEnable()
{
    if (!m_isSetUp) {
        setUp();
    }
    initPreference();
}

void GamePlayController::setUp()
{
    m_isSetUp = true;
    applyCommonColors("#008934");
    if (SettingsColors::isLoaded()) {
        // OK takes over Apply's colours, so this has to follow applyCommonColors; without loaded
        // colours the members keep the values they had.
        okOnBtnColor = applyOnBtnColor;
        okOnBtnTextColor = applyOnBtnTextColor;
        okOffBtnColor = applyOffBtnColor;
        okOffBtnTextColor = applyOffBtnTextColor;
        if (engine::Image* cancel = imageAt(layout::kPickerCancelButton)) {
            cancel->setColor(SettingsColors::at({"common", "buttonBg"}, "#008934"));
        }
        if (engine::Text* close = textAt(std::string(layout::kPickerCloseButton) + "/Text")) {
            close->setColor(SettingsColors::at({"settings", "gamePlay", "closeBtn"}, "#000000"));
        }
        if (engine::Image* panel = imageAt(layout::kPickerPanel)) {
            panel->setColor(SettingsColors::at({"settings", "gamePlay", "colorPickerBg"}, "#ffffffcc"));
        }
    }
    SetLocalizableString();
    // The opponents' highlight row is shown only when this account check holds; with no Global it
    // stays hidden. It must be settled before the stacking below, which depends on which rows are
    // active.
    const bool isNextPhase = Global::global != nullptr && Global::global->isNextPahseAccount();
    if (engine::Node* row = node()->find(std::string(layout::kContents) + "/ShowOpponentsAvatarHighlight", engine::Lookup::IncludeInactive)) {
        row->setActive(isNextPhase);
    }
    // The rows close up over a hidden one.
    if (engine::Node* contents = node()->find(layout::kContents, engine::Lookup::IncludeInactive)) {
        const float used = engine::UiBuilder::stackChildren(contents, 0);
        settings_build::finishContents(contents, used + settings_build::kMargin);
    }
    // Left to the end so that the button is painted with the colours copied above.
    setOkBtn(false);
}

void GamePlayController::initPreference()
{
    const engine::Json preference = Global::global != nullptr ? Global::global->preference : engine::Json();
    const engine::Json general = preference[kSection];
    for (const Option& entry : kOptions) {
        if (engine::Toggle* toggle = option(entry.name)) {
            // Setting a switch can raise _OnToggleValueChanged, which writes to the old working
            // copy; both copies are replaced right after the loop, so such writes do not last.
            toggle->setIsOn(LobbyGate::readsTrue(general[entry.group][entry.member]));
        }
    }
    originalGeneralOptionsData = general;
    // The clone keeps edits out of the saved section, which the original still refers to and
    // against which changes are measured.
    generalOptionsData = general.clone();
    SetColor(Format::ParseColor(general["game-options"][kColorMember].asString()));
    // Both buttons are turned off last, since the switches set above may have lit Apply.
    setApplyBtn(false);
    setOkBtn(false);
}

// Compares just the two groups the page edits, so other members of the section do not light Apply.
// The highlight colour lies in "game-options" and counts as well.
bool GamePlayController::differs() const
{
    return !TextMap::equal(originalGeneralOptionsData["game-options"], generalOptionsData["game-options"])
        || !TextMap::equal(originalGeneralOptionsData["other-options"], generalOptionsData["other-options"]);
}

void GamePlayController::_OnToggleValueChanged(engine::Toggle* toggle, const std::string& name)
{
    const Option* entry = optionNamed(name);
    if (toggle == nullptr || entry == nullptr) {
        return;
    }
    // A section saved without this group gets an empty object first, so that the member has
    // somewhere to go.
    if (!generalOptionsData[entry->group].isObject()) {
        generalOptionsData.set(entry->group, engine::Json::object());
    }
    generalOptionsData[entry->group].set(entry->member, toggle->isOn());
    // Checked against the saved section each time, so flipping a switch and flipping it back
    // leaves Apply off if nothing else changed.
    setApplyBtn(differs());
}

void GamePlayController::OnClickApplyButton()
{
    applySection(kSection, originalGeneralOptionsData, generalOptionsData);
}

void GamePlayController::OnClickCancelButton()
{
    initPreference();
}

void GamePlayController::showPicker(bool shown)
{
    for (std::string_view part : {layout::kPickerDim, layout::kPickerPanel}) {
        if (engine::Node* found = node()->find(part, engine::Lookup::IncludeInactive)) {
            found->setActive(shown);
        }
    }
}

void GamePlayController::OnClickColorButton()
{
    engine::ColorPicker* colors = picker();
    if (colors == nullptr) {
        return;
    }
    showPicker(true);
    // The picker starts from the saved preference and not from the working copy, so digits typed
    // earlier but not saved have no influence.
    const engine::Json stored = Global::global != nullptr ? Global::global->preference[kSection]["game-options"][kColorMember] : engine::Json();
    colors->open(Format::ParseColor(stored.asString()),
        [self = weakRef(this)](engine::Color color) {
            if (GamePlayController* page = self.get()) {
                page->SetColor(color);
            }
        },
        [self = weakRef(this)](engine::Color color) {
            if (GamePlayController* page = self.get()) {
                page->ColorFinished(color);
            }
        });
    // Follows the opening, so a change reported while the picker starts up cannot leave OK lit
    // before the player has picked anything.
    setOkBtn(false);
}

void GamePlayController::_OnInPutValueChanged(const std::string& text)
{
    // A colour's digits are the same colour in either case; the document keeps them lower case.
    std::string digits = text;
    for (char& digit : digits) {
        // The cast to unsigned char is required: std::tolower has undefined behaviour for negative
        // values other than EOF, which a plain char may hold.
        digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
    if (!generalOptionsData["game-options"].isObject()) {
        generalOptionsData.set("game-options", engine::Json::object());
    }
    generalOptionsData["game-options"].set(kColorMember, "#" + digits);
    // At least six characters are needed. "FF8800" is stored as "#ff8800" and lights OK if the
    // group differs from the saved one; "FF880" is stored too but leaves OK off. As the whole
    // group is compared, a pending switch in "game-options" also counts as a difference.
    setOkBtn(text.size() > 5 && !TextMap::equal(originalGeneralOptionsData["game-options"], generalOptionsData["game-options"]));
}

void GamePlayController::OnClickPickerOkButton()
{
    if (!isOkOn()) {
        return;
    }
    showPicker(false);
    if (engine::ColorPicker* colors = picker()) {
        colors->done();
    }
    // Sends the entire working copy, so switches flipped but not yet applied are saved along with
    // the colour.
    saveSection(kSection, generalOptionsData, [self = weakRef(this)](const engine::Json& saved) {
        if (GamePlayController* page = self.get()) {
            page->setOkBtn(false);
            // What was saved becomes the new original and its clone the new copy, so later edits
            // are measured from here; the two match at this point, which lets differs() turn Apply
            // off.
            page->originalGeneralOptionsData = saved;
            page->generalOptionsData = saved.clone();
            page->setApplyBtn(page->differs());
        }
    });
}

void GamePlayController::OnClickPickerCancelButton()
{
    showPicker(false);
    if (engine::ColorPicker* colors = picker()) {
        // The picker goes back to its starting colour before done() ends its use.
        colors->resetToStart();
        colors->done();
    }
    if (!generalOptionsData["game-options"].isObject()) {
        generalOptionsData.set("game-options", engine::Json::object());
    }
    // Written after the picker's reset, so the saved colour has the last word over anything the
    // reset reports. Just the colour is put back; switches flipped before stay pending in the
    // copy. The clone keeps the copy from sharing a value with the original.
    generalOptionsData["game-options"].set(kColorMember, originalGeneralOptionsData["game-options"][kColorMember].clone());
    setOkBtn(false);
}

void GamePlayController::SetColor(engine::Color color)
{
    if (engine::Image* preview = imageAt(layout::kColorPreview)) {
        // Alpha is forced to 1, so the preview stays opaque whatever alpha the colour carries.
        preview->setColor(color.withAlpha(1));
    }
}

// Empty because the end of a pick saves nothing: the digits are already in the working copy and
// wait for OK.
void GamePlayController::ColorFinished(engine::Color /*color*/) {}

// Sets the state that isOkOn reads as well as the look, so both change together.
void GamePlayController::setOkBtn(bool available)
{
    engine::Node* ok = node()->find(layout::kPickerOkButton, engine::Lookup::IncludeInactive);
    if (ok == nullptr) {
        return;
    }
    if (auto* button = ok->getComponent<engine::Button>()) {
        button->setInteractable(available);
    }
    if (auto* image = ok->getComponent<engine::Image>()) {
        image->setColor(available ? okOnBtnColor : okOffBtnColor);
    }
    if (engine::Text* caption = textAt(layout::kPickerOkText)) {
        caption->setColor(available ? okOnBtnTextColor : okOffBtnTextColor);
    }
}

void GamePlayController::SetLocalizableString()
{
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("game-play"));
    SettingsTexts::set(textAt(layout::kHeaderSettingsText), LanguageText::findWebsiteView2("header-menu", "options"));
    // Walks kOptions, so a new entry gets its label here without further code; the colour row is
    // not an option and is set on its own below.
    for (const Option& entry : kOptions) {
        SettingsTexts::set(textAt(rowPath(entry.name, layout::kRowLabel)), SettingsTexts::options(entry.labelKey));
    }
    SettingsTexts::set(textAt(std::string(layout::kColorRow) + "/" + std::string(layout::kRowLabel)),
        SettingsTexts::options("avatar-highlight-color"));
    SettingsTexts::set(textAt(layout::kPickerOkText), LanguageText::findGameView("buy", "ok-btn"));
    SettingsTexts::set(textAt(layout::kPickerCancelText), SettingsTexts::buyButton("cancel-btn"));
    setButtonTexts();
}
