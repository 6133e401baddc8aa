// The tournament registration sheet.
#include "popups/CommonUiZephraRegisterPopup.h"

#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"

CommonUiZephraRegisterPopup* CommonUiZephraRegisterPopup::zephraRegisterPopup = nullptr;

namespace {

bool isShowing(const engine::Node* panel)
{
    return panel != nullptr && panel->activeSelf();
}

} // namespace

void CommonUiZephraRegisterPopup::awake()
{
    zephraRegisterPopup = this;
}

void CommonUiZephraRegisterPopup::onDestroy()
{
    if (zephraRegisterPopup == this) {
        zephraRegisterPopup = nullptr;
    }
}

engine::Node* CommonUiZephraRegisterPopup::zephraRegisterPopupPanel() const
{
    return node() != nullptr
        ? node()->find(commonui_layout::kZephraRegisterPopupPanel, engine::Lookup::IncludeInactive)
        : nullptr;
}

engine::Node* CommonUiZephraRegisterPopup::reEnterPopupPanel() const
{
    return node() != nullptr ? node()->find(commonui_layout::kReEnterPopupPanel, engine::Lookup::IncludeInactive)
                             : nullptr;
}

bool CommonUiZephraRegisterPopup::getZephraRegisterPopupOpened() const
{
    return isShowing(zephraRegisterPopupPanel());
}

bool CommonUiZephraRegisterPopup::getRegisterPopupOpened() const
{
    return isShowing(reEnterPopupPanel());
}

void CommonUiZephraRegisterPopup::onCloseRegisterPopup()
{
    // FIXME: the sheet slides down once it is built; for now it goes away at once.
    if (engine::Node* panel = zephraRegisterPopupPanel()) {
        panel->setActive(false);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

void CommonUiZephraRegisterPopup::OnCloseReEnterPopup()
{
    // FIXME: the re-enter panel slides down once it is built; for now it goes away at once.
    if (engine::Node* panel = reEnterPopupPanel()) {
        panel->setActive(false);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}
