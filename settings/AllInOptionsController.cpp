// The all-in options page.
#include "settings/AllInOptionsController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyGate.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "settings/PreferenceSave.h"
#include "settings/SettingsColors.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

namespace layout = settings_layout;

namespace {

// Slash-separated paths into the preference document: "runItTwiceV2/cash" is the member "cash" of
// "runItTwiceV2". OnClickApplyBtn() gives them to PreferenceSave::adopt(), so they must match the
// members that getCurrentPreference() writes.
constexpr std::string_view kSuspenseMember = "general/game-options/allin-experience";
constexpr std::string_view kRunItTwiceMember = "runItTwiceV2/cash";
constexpr std::string_view kPlayItSafeMember = "playItSafe/suggestion";

// Without the global state this is an empty value, which the readers below treat as a document
// without settings.
engine::Json shared()
{
    return Global::global != nullptr ? Global::global->preference : engine::Json();
}

void turnOn(engine::Toggle* toggle)
{
    if (toggle != nullptr) {
        toggle->setIsOn(true);
    }
}

// Builds the node path of a row's label: the contents node, the row's name, then the label's name,
// joined by slashes.
std::string label(std::string_view row)
{
    return std::string(layout::kContents) + "/" + std::string(row) + "/" + std::string(layout::kRowLabel);
}

} // namespace

// Fills the page once. Later enables return at once, so a choice that was changed but not applied
// is still there when the page is shown again. The skin comes before the last call, so that the
// Apply button is switched off in the loaded colours when there are any.
void AllInOptionsController::onEnable()
{
    if (isInited) {
        return;
    }
    initPreference();
    UpdateSkinColor();
    SetLocalizableString();
    manageApplyBtn(false);
}

// Copies the saved values into the toggles, for the first fill and again for Cancel. A saved text
// that matches none of the known words leaves the toggles of that choice as they are.
void AllInOptionsController::initPreference()
{
    const engine::Json preference = shared();
    if (engine::Toggle* suspense = toggleAt(kSuspense)) {
        suspense->setIsOn(LobbyGate::readsTrue(preference["general"]["game-options"]["allin-experience"]));
    }
    const std::string runItTwice = preference["runItTwiceV2"]["cash"].asString();
    if (runItTwice == "always") {
        turnOn(toggleAt(kAlwaysRunItTwice));
    } else if (runItTwice == "never") {
        turnOn(toggleAt(kNeverRunItTwice));
    }
    const std::string suggestion = preference["playItSafe"]["suggestion"].asString();
    if (suggestion == "always") {
        turnOn(toggleAt(kAlwaysPlayItSafe));
    } else if (suggestion == "never") {
        turnOn(toggleAt(kNeverPlayItSafe));
    } else if (suggestion == "none") {
        turnOn(toggleAt(kAlwaysAskMe));
    }
    // Set last, so that during the first fill a call to checkPreferenceDifference() still returns
    // early instead of comparing half-filled toggles.
    isInited = true;
}

// Builds the full document to save from the toggles. It works on a clone, so the shared preference
// does not change before a save succeeds, and members this page does not show go along with their
// present values.
engine::Json AllInOptionsController::getCurrentPreference() const
{
    const engine::Json preference = shared();
    engine::Json document = preference.isObject() ? preference.clone() : engine::Json::object();
    const auto isOn = [this](std::string_view path) {
        const engine::Toggle* toggle = toggleAt(path);
        return toggle != nullptr && toggle->isOn();
    };
    // A section that is missing or is no object is replaced by an empty one, so that the writes
    // below have an object to go into.
    for (std::string_view section : {"general", "runItTwiceV2", "playItSafe"}) {
        if (!document[section].isObject()) {
            document.set(section, engine::Json::object());
        }
    }
    if (!document["general"]["game-options"].isObject()) {
        document["general"].set("game-options", engine::Json::object());
    }
    document["general"]["game-options"].set("allin-experience", isOn(kSuspense));
    // Two outcomes only: anything but a switched-on "always" toggle is written as "never". The
    // next choice has three, where neither "always" nor "never" gives "none", the value
    // initPreference() shows as the ask-me row.
    document["runItTwiceV2"].set("cash", isOn(kAlwaysRunItTwice) ? "always" : "never");
    document["playItSafe"].set("suggestion", isOn(kAlwaysPlayItSafe) ? "always" : (isOn(kNeverPlayItSafe) ? "never" : "none"));
    return document;
}

// Decides whether there is anything to apply by comparing just this page's three values with the
// shared preference. With "always" saved, choosing "never" enables Apply, and going back to
// "always" disables it again.
void AllInOptionsController::checkPreferenceDifference()
{
    if (!isInited) {
        return;
    }
    const engine::Json built = getCurrentPreference();
    const engine::Json preference = shared();
    const bool suspenseDiffers = LobbyGate::readsTrue(built["general"]["game-options"]["allin-experience"])
        != LobbyGate::readsTrue(preference["general"]["game-options"]["allin-experience"]);
    const bool runItTwiceDiffers = built["runItTwiceV2"]["cash"].asString() != preference["runItTwiceV2"]["cash"].asString();
    const bool playItSafeDiffers
        = built["playItSafe"]["suggestion"].asString() != preference["playItSafe"]["suggestion"].asString();
    manageApplyBtn(suspenseDiffers || runItTwiceDiffers || playItSafeDiffers);
}

// Keeps the flag, the button and its colour in step; other methods should change isAppliable
// through here. The flag is set even when the button is not found, since OnClickApplyBtn() relies
// on the flag alone.
void AllInOptionsController::manageApplyBtn(bool available)
{
    isAppliable = available;
    if (engine::Button* apply = applyBtn()) {
        apply->setInteractable(available);
        if (auto* image = apply->node()->getComponent<engine::Image>()) {
            image->setColor(available ? redBtnApplyOnColor : redBtnApplyOffColor);
        }
    }
}

void AllInOptionsController::OnClickApplyBtn()
{
    if (!isAppliable) {
        return;
    }
    const engine::Json document = getCurrentPreference();
    // The answer arrives later, so the callback keeps the document as it was built at the press.
    // Toggles moved in the meantime do not change what is adopted.
    PreferenceSave::send(document)
        .then([self = weakRef(this), document](const engine::Json&) {
            // The three values join the shared document, which every other page and the tables read.
            PreferenceSave::adopt(document, {kSuspenseMember, kRunItTwiceMember, kPlayItSafeMember});
            // The page may be gone by the time the answer comes. The values are adopted all the
            // same, and only the button update is skipped.
            if (AllInOptionsController* page = self.get()) {
                page->manageApplyBtn(false);
            }
        })
        .catchError([](const engine::Error&) {
            // Nothing changes; Apply can be pressed again.
        });
}

void AllInOptionsController::OnClickCancelBtn()
{
    // Returns to the shared preference, which after a successful Apply already holds the applied
    // values, not those from when the page was first opened.
    initPreference();
}

void AllInOptionsController::UpdateSkinColor()
{
    // While the colours are not loaded this returns without setting isUpdated, so a later call can
    // still paint the page. Once painted, it is not painted again.
    if (isUpdated || !SettingsColors::isLoaded()) {
        return;
    }
    isUpdated = true;
    if (auto* background = node()->getComponent<engine::Image>()) {
        background->setColor(SettingsColors::at({"allinoptions", "bg"}, "#102544"));
    }
    if (engine::Text* back = textAt(std::string(layout::kBackButton) + "/Text")) {
        back->setColor(SettingsColors::at({"allinoptions", "btnBack"}, "#ffffff"));
    }
    paintMarks(SettingsColors::at({"allinoptions", "check"}, "#ffffff"));
    if (engine::Image* cancel = imageAt(layout::kCancelButton)) {
        cancel->setColor(SettingsColors::at({"allinoptions", "redBtnCancel"}, "#525252"));
    }
    redBtnApplyOnColor = SettingsColors::at({"allinoptions", "redBtnApplyOn"}, "#ff0000");
    redBtnApplyOffColor = SettingsColors::at({"allinoptions", "redBtnApplyOff"}, "#a3a3a3");
    // Repaints the button in the two colours just read; passing the current flag leaves its state
    // unchanged.
    manageApplyBtn(isAppliable);
}

void AllInOptionsController::SetLocalizableString()
{
    SettingsTexts::set(textAt(layout::kHeaderTitle), SettingsTexts::options("all-in-options"));
    if (const std::optional<std::string> suspense = SettingsTexts::options("use-all-in-suspense")) {
        // A title followed by a remark in brackets; a text without the remark is the title alone.
        const std::size_t split = suspense->find(" (");
        // For "Use suspense (cash only)" the split is at 12: the title is "Use suspense", and the
        // remark skips the blank and bracket, then puts the bracket back to give "(cash only)".
        // Without a bracket, find() gives npos, so substr() keeps the whole text and the remark is
        // cleared.
        SettingsTexts::set(textAt(label("UseAllinSuspense")), suspense->substr(0, split));
        SettingsTexts::set(textAt(std::string(layout::kContents) + "/UseAllinSuspenseRemark"),
            split == std::string::npos ? std::string() : "(" + suspense->substr(split + 2));
    }
    SettingsTexts::set(textAt(std::string(layout::kContents) + "/RunItTwiceTitle"), SettingsTexts::options("run-it-twice"));
    SettingsTexts::set(textAt(label("AlwaysRunItTwice")), SettingsTexts::options("always-run-it-twice"));
    SettingsTexts::set(textAt(label("NeverRunItTwice")), SettingsTexts::options("never-run-it-twice"));
    SettingsTexts::set(textAt(std::string(layout::kContents) + "/PlayItSafeTitle"), SettingsTexts::options("play-it-safe"));
    SettingsTexts::set(textAt(label("AlwaysPlayItSafe")), SettingsTexts::options("always-play-it-safe"));
    SettingsTexts::set(textAt(label("NeverPlayItSafe")), SettingsTexts::options("never-play-it-safe"));
    SettingsTexts::set(textAt(label("AlwaysAskMe")), SettingsTexts::options("always-ask-play-it-safe"));
    const std::optional<std::string> first = SettingsTexts::options("all-in-desc1");
    const std::optional<std::string> second = SettingsTexts::options("all-in-desc2");
    const std::optional<std::string> third = SettingsTexts::options("all-in-desc3");
    // All three paragraphs or none: if one text is missing, the description stays as it was rather
    // than showing a gap.
    if (first && second && third) {
        SettingsTexts::set(textAt(std::string(layout::kContents) + "/Description"), *first + "\n\n" + *second + "\n\n" + *third);
    }
    setButtonTexts();
}
