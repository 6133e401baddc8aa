// The restyled number pad of the action pad's amount buttons.
#include "popups/CommonUiKeyPadV2.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "table/controls/padViewController.h"
#include "table/scene/GameView.h"

#include <string>

// Runs the restyled number pad, which relies on KeyPadPopup for its nodes and input and adds two
// reactions of its own. onEvaluated turns the input's state into the look of the amount box and
// the OK label, and OnCancelBtnClicked brings back the action pad's buttons through padView before
// the base class handles the cancel.
CommonUiKeyPadV2* CommonUiKeyPadV2::keyPad = nullptr;

CommonUiKeyPadV2::CommonUiKeyPadV2()
    : KeyPadPopup(KeyPadStyle::Restyled, kPanel)
{
}

void CommonUiKeyPadV2::buildPanel(engine::Node* root)
{
    KeyPadPopup::buildPanel(
        root, {kPanel, "#1E2A33", "#34444F", "#ffffff", "#4A5A66", "#2E7D6B", std::string(disableSprite)});
}

void CommonUiKeyPadV2::awake()
{
    keepInstanceIn(keyPad);
    KeyPadPopup::awake();
}

padViewController* CommonUiKeyPadV2::padView() const
{
    const GameView* view = CommonUi::tableViewOf(node());
    // Null when no table view is found, so callers have to test the result.
    return view != nullptr ? view->padView() : nullptr;
}

void CommonUiKeyPadV2::OnCancelBtnClicked()
{
    if (const padViewController* pad = padView()) {
        setShown(pad->gameButtons(), true);
        setShown(pad->whirloButtons(), true);
    }
    KeyPadPopup::OnCancelBtnClicked();
}

void CommonUiKeyPadV2::onEvaluated()
{
    // Read once for both parts, so the box and the OK label cannot show different states.
    const bool isUsable = input().isOkUsable();
    const std::string panel(kPanel);
    if (auto* box = part<engine::Image>(panel + "/AmountBox")) {
        box->setSprite(std::string(isUsable ? enableSprite : disableSprite));
    }
    if (auto* text = part<engine::Text>(panel + "/" + std::string(BTN_OK) + "/Text")) {
        text->setColor(Format::ParseColor(isUsable ? enableOkTextColor : disableOkTextColor));
    }
}
