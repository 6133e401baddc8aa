// The number pad of a table's bet slider.
#include "popups/CommonUiKeyPad.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

// Builds the classic number pad and gives it the skin's colours. buildPanel makes the nodes with
// fixed default colours; awake registers the instance, runs the base class's setup and then tries
// to recolour the parts, and beforeOpening tries again. Once a try has succeeded, isUpdated turns
// the later ones into no-ops.
CommonUiKeyPad* CommonUiKeyPad::keyPad = nullptr;

CommonUiKeyPad::CommonUiKeyPad()
    : KeyPadPopup(KeyPadStyle::Classic, kPanel)
{
}

void CommonUiKeyPad::buildPanel(engine::Node* root)
{
    KeyPadPopup::buildPanel(root, {kPanel, "#102544", "#ffffff", "#102544", "#484848", "#102544", ""});
}

void CommonUiKeyPad::awake()
{
    keepInstanceIn(keyPad);
    KeyPadPopup::awake();
    UpdateSkinColor();
}

void CommonUiKeyPad::UpdateSkinColor()
{
    // Returning here leaves isUpdated false, so colours that arrive after awake are still picked
    // up at the next opening.
    if (isUpdated || Global::global == nullptr || Global::global->colorConfig.isEmpty()) {
        return;
    }
    const engine::Json colors = Global::global->colorConfig;
    const engine::Json pad = colors["commonUiKeyPad"];
    const std::string panel(kPanel);
    if (auto* image = part<engine::Image>(panel + "/KeyPadBg")) {
        // The background takes its colour from the skin's "common" section, unlike the keys; the
        // hex values repeat those given to buildPanel.
        image->setColor(skinColor(colors["common"], "mainBg", "#102544"));
    }
    for (const std::string& name : keyPadBtns()) {
        engine::Button* button = buttonNamed(name);
        if (button == nullptr) {
            continue;
        }
        if (auto* image = button->node()->getComponent<engine::Image>()) {
            image->setColor(skinColor(pad, "padBtnBg", "#ffffff"));
        }
        if (auto* text = part<engine::Text>(panel + "/" + name + "/Text")) {
            text->setColor(skinColor(pad, "padBtnText", "#102544"));
        }
    }
    if (auto* icon = part<engine::Image>(panel + "/" + std::string(BTN_DEL) + "/Icon")) {
        icon->setColor(skinColor(pad, "delBtnIcon", "#102544"));
    }
    // Coming after the loop, these colours replace the general key colours if keyPadBtns() also
    // lists the button.
    if (auto* image = part<engine::Image>(panel + "/" + std::string(BTN_CANCEL))) {
        image->setColor(skinColor(pad, "cancelBtnBg", "#484848"));
    }
    if (auto* image = part<engine::Image>(panel + "/" + std::string(BTN_OK))) {
        image->setColor(skinColor(pad, "okBtnBg", "#102544"));
    }
    if (auto* text = part<engine::Text>(panel + "/" + std::string(BTN_OK) + "/Text")) {
        text->setColor(skinColor(pad, "okBtnText", "#ffffff"));
    }
    isUpdated = true;
}
