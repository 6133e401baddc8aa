// The hooks by which core reaches the popups.
#include "popups/PopupCoreHooks.h"

#include "core/CoreHooks.h"
#include "core/LanguageText.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"

#include <string_view>

namespace {

constexpr std::string_view kLinkFailureKey = "WL-link-cannot-open";
constexpr std::string_view kLinkFailureFallback = "This link cannot be opened.";

} // namespace

void PopupCoreHooks::install(engine::Engine& engine)
{
    CoreHooks& hooks = CoreHooks::of(engine);
    engine::Engine* owner = &engine;
    hooks.askToQuit = [owner](const std::string& text) {
        // At the tables the question belongs to the focused table; the lobby asks in its own box.
        CommonUiPopup* box = owner->scenes().activeSceneName() == SceneNames::kTableScene
            ? CommonUi::ofFocusedTable<CommonUiPopup>()
            : CommonUiPopup::popup;
        if (box == nullptr) {
            return false;
        }
        box->openPopUpWithTwoButtons(text, inc_mode::TWO_BUTTON_APPQUIT, {}, {}, 0);
        return true;
    };
    // A link the system could not open says so: in a box of its own, or under the text of the
    // box the link was tapped in.
    engine.services().browser().setFailureNotice([owner](const std::string& /*url*/) {
        CommonUiPopup* box = owner->scenes().activeSceneName() == SceneNames::kTableScene
            ? CommonUi::ofFocusedTable<CommonUiPopup>()
            : CommonUiPopup::popup;
        const std::string notice
            = LanguageText::findCommonMessage(kLinkFailureKey).value_or(std::string(kLinkFailureFallback));
        if (box == nullptr) {
            engine::log::warn("browser opener: no message box to say the link was not opened");
        } else if (box->getHidden()) {
            box->openPopUpWithOneButton(notice, inc_mode::ONE_BUTTON_DEFAULT);
        } else if (engine::Text* body = box->bodyText()) {
            body->setText(body->text() + "\n" + notice);
        }
    });
    hooks.spinOn = [owner] {
        if (CommonUiLoading* spinner = CommonUi::frontSpinner(*owner)) {
            spinner->spinOn();
        }
    };
    hooks.spinOff = [owner] {
        if (CommonUiLoading* spinner = CommonUi::frontSpinner(*owner)) {
            spinner->spinOff();
        }
    };
}
