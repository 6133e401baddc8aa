// The loading spinner and the shared dim.
#include "popups/CommonUiLoading.h"

#include "core/Common.h"
#include "core/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiOTPPopup.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"

// Switches the loading spinner and the input-blocking dim that it shares with the popups of its
// root. The wanted colour and visibility live in fields, and applyDim copies them to the dim's
// node, so a change to either goes through it. spinOff asks the sibling popups whether one of them
// still needs the dim before hiding it.
CommonUiLoading* CommonUiLoading::loading = nullptr;

void CommonUiLoading::awake()
{
    keepInstanceIn(loading);
    UpdateViewWithReferenceResolution();
}

void CommonUiLoading::spinOn()
{
    showDim(true);
    m_isSpinning = true;
    if (engine::Node* panel = loadingPanel()) {
        panel->setActive(true);
    }
}

void CommonUiLoading::spinOff()
{
    if (!isModalPanelShowing()) {
        showDim(false);
    }
    m_isSpinning = false;
    if (engine::Node* panel = loadingPanel()) {
        panel->setActive(false);
    }
}

// A popup whose dim has to outlast a spinOff must be tested here; siblings that the root lacks are
// skipped.
bool CommonUiLoading::isModalPanelShowing() const
{
    if (const auto* sheet = CommonUi::sibling<CommonUiZephraRegisterPopup>(this)) {
        if (sheet->getZephraRegisterPopupOpened() || sheet->getRegisterPopupOpened()) {
            return true;
        }
    }
    if (const auto* buyIn = CommonUi::sibling<CommonUiBuyInPopup>(this)) {
        if (!buyIn->getHidden()) {
            return true;
        }
    }
    if (const auto* box = CommonUi::sibling<CommonUiPopup>(this)) {
        // One component holds both the password box and the message box, so either of them counts.
        if (box->isPrivatePopupShown() || !box->getHidden()) {
            return true;
        }
    }
    if (const auto* otp = CommonUi::sibling<CommonUiOTPPopup>(this)) {
        if (otp->isShown()) {
            return true;
        }
    }
    return false;
}

void CommonUiLoading::showDim(bool isEnable)
{
    // Resets the colour too, so spinOn turns a dim that a popup had coloured transparent.
    m_dimColor = engine::Color::kClear;
    m_isDimShown = isEnable;
    applyDim();
}

void CommonUiLoading::showDim(bool isEnable, std::string_view dimColor)
{
    m_dimColor = Format::ParseColor(dimColor);
    m_isDimShown = isEnable;
    applyDim();
}

void CommonUiLoading::setDimColor(std::string_view dimColor)
{
    m_dimColor = Format::ParseColor(dimColor);
    // Applies the stored visibility again, so a hidden dim stays hidden.
    applyDim();
}

void CommonUiLoading::applyDim()
{
    engine::Node* panel = dimPanel();
    if (panel == nullptr) {
        return;
    }
    if (auto* image = panel->getComponent<engine::Image>()) {
        // Coloured before it is activated, so the dim does not appear in its former colour.
        image->setColor(m_dimColor);
    }
    panel->setActive(m_isDimShown);
}

void CommonUiLoading::UpdateViewWithReferenceResolution()
{
    // Every pixel size the popups state is in these reference units.
    if (auto* canvas = node()->getComponent<engine::Canvas>()) {
        canvas->setReferenceResolution({Common::getCanvasReferenceWidth(), kReferenceHeight});
    }
}

engine::Node* CommonUiLoading::loadingPanel() const
{
    return part(commonui_layout::kLoadingPanel);
}

engine::Node* CommonUiLoading::dimPanel() const
{
    return part(commonui_layout::kDimPanel);
}

engine::Node* CommonUiLoading::part(std::string_view path) const
{
    // Hidden panels are inactive; without IncludeInactive, spinOn could not find the panel that
    // spinOff had switched off.
    return node() != nullptr ? node()->find(path, engine::Lookup::IncludeInactive) : nullptr;
}
