// The hooks by which core reaches the popups.
#include "popups/PopupCoreHooks.h"

#include "core/CoreHooks.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"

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
