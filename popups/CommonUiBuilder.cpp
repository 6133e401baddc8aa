// Building a common UI root.
#include "popups/CommonUiBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiAvatarWheelPopup.h"
#include "popups/CommonUiBubblePopup.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiKeyPad.h"
#include "popups/CommonUiKeyPadV2.h"
#include "popups/CommonUiJackpotRegisterPopup.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLevelUpPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiMysteryBountyTableInfoPopup.h"
#include "popups/CommonUiOTPPopup.h"
#include "popups/CommonUiOpenSimilarPopup.h"
#include "popups/CommonUiPlayerNote.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "popups/PopupNodes.h"

#include <string>

namespace layout = commonui_layout;
using popup_nodes::componentAt;
using popup_nodes::kScreenSize;
using popup_nodes::makeNode;

namespace {

// Builds the node tree of a common UI root in code, puts the popup components on it and wires the
// message and password boxes' controls. The order is fixed: build makes the panels first, then
// adds the components that look their parts up by path, and connects controls last, because
// connectControls needs the CommonUiPopup component. Sibling order is drawing order, so the
// sequence of the panel calls also decides what covers what. The box methods share one pattern:
// make the nodes, place them, hide the optional parts, then hide the box itself.
constexpr engine::Vec2 kBoxSize{layout::kBoxWidth, layout::kBoxHeight};
constexpr engine::Vec2 kBodySize{660, layout::kBodyHeight};
constexpr engine::Vec2 kBodyTextSize{620, CommonUiPopup::kInitialBodyHeight};
constexpr engine::Vec2 kButtonSize{300, 80};
constexpr float kBodyFontSize = 28;
constexpr float kTitleFontSize = 32;
constexpr float kButtonFontSize = 28;

// The label is made at an empty position and in black. Callers that need another place or colour
// set it on the returned text or on its node afterwards, which is why many calls here are followed
// by a write to localPosition.
engine::Text* makeLabel(engine::Node* root, std::string_view path, engine::Vec2 size, float fontSize,
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter)
{
    return popup_nodes::makeLabel(root, path, size, {}, fontSize, engine::Color::kBlack, alignment);
}

// Until the skin's colours are read (the update screen) the main button is the green one and
// the other grey, so the two never look alike and neither is white on the white box.
constexpr engine::Color kMainButton = engine::Color::fromBytes(0x2E, 0x7D, 0x6B);
constexpr engine::Color kOtherButton = engine::Color::fromBytes(0x7A, 0x86, 0x84);

// The sprite and the tint go on the image that shares the button's node, so one white picture can
// serve both the main and the other buttons. Without a tint argument the button takes the main
// colour.
void makeButton(engine::Node* root, std::string_view path, engine::Vec2 position, engine::Color tint = kMainButton)
{
    engine::Image* picture = popup_nodes::makeButton(root, path, kButtonSize, position, engine::Color::kWhite, kButtonFontSize)
                                 ->node()
                                 ->getComponent<engine::Image>();
    picture->setSprite("popup_button");
    picture->setColor(tint);
}

// Connects a button to an operation of the message box.
template <class Action>
void onClick(engine::Node* root, std::string_view path, CommonUiPopup* box, Action action)
{
    // Only the member function pointer is captured. The box itself comes back as `target` when the
    // tap arrives, so the handler holds no pointer of its own to the box.
    popup_nodes::onClick(root, path, box, [action](CommonUiPopup& target) { (target.*action)(); });
}

} // namespace

// Creates the root under `parent` and returns it active. A new popup needs two entries here: its
// panel among the build calls, at the depth where it should be drawn, and its component in the
// list below them.
engine::Node* CommonUiBuilder::build(engine::Node* parent)
{
    engine::Node* root = parent->createChild(std::string(layout::kRoot));
    root->transform().size = kScreenSize;
    root->addComponent<engine::Canvas>();
    // Drawn in this order: the dim under everything, the table notices, the sheets and popups,
    // the message box and the password box, the spinner over all.
    buildDimAndSpinner(root);
    // From here on each panel becomes a later sibling and so covers the ones before it. Moving a
    // call changes what is drawn on top: the message box, for instance, must stay after the sheets
    // to be readable over an open one.
    CommonUiSystemWidePopup::buildPanel(root);
    CommonUiBubblePopup::buildPanel(root);
    CommonUiLevelUpPopup::buildPanel(root);
    CommonUiPlayerNote::buildPanel(root);
    CommonUiMysteryBountyTableInfoPopup::buildPanel(root);
    CommonUiAvatarWheelPopup::buildPanel(root);
    buildSheetPanels(root);
    CommonUiKeyPad::buildPanel(root);
    CommonUiKeyPadV2::buildPanel(root);
    CommonUiZephraRegisterPopup::buildPanel(root);
    CommonUiJackpotRegisterPopup::buildPanel(root);
    CommonUiOpenSimilarPopup::buildPanel(root);
    CommonUiJackpotDealMakingPopup::buildPanel(root);
    buildMessageBox(root);
    buildPrivateBox(root);
    buildOTPBox(root);
    // The spinner is drawn over everything else of the root.
    if (engine::Node* spinner = root->find(layout::kLoadingPanel, engine::Lookup::IncludeInactive)) {
        // The spinner was made together with the dim, before all the other panels, so without this
        // move every one of them would cover it.
        spinner->setAsLastSibling();
    }
    // Components come only after all the panels. CommonUiBuyInPopup, for one, looks up its
    // buttons, slider and fields in awake and passes over a slider or field it does not find, so a
    // component added before its panel could stay unwired without any error.
    root->addComponent<CommonUi>();
    root->addComponent<CommonUiLoading>();
    root->addComponent<CommonUiPopup>();
    root->addComponent<CommonUiBuyInPopup>();
    root->addComponent<CommonUiKeyPad>();
    root->addComponent<CommonUiKeyPadV2>();
    root->addComponent<CommonUiZephraRegisterPopup>();
    root->addComponent<CommonUiSystemWidePopup>();
    root->addComponent<CommonUiBubblePopup>();
    root->addComponent<CommonUiLevelUpPopup>();
    root->addComponent<CommonUiPlayerNote>();
    root->addComponent<CommonUiMysteryBountyTableInfoPopup>();
    root->addComponent<CommonUiAvatarWheelPopup>();
    root->addComponent<CommonUiJackpotRegisterPopup>();
    root->addComponent<CommonUiOpenSimilarPopup>();
    root->addComponent<CommonUiJackpotDealMakingPopup>();
    root->addComponent<CommonUiOTPPopup>();
    connectControls(root);
    return root;
}

// The dim stays the first child and therefore lies under every panel. It starts clear as well as
// inactive; a colour is given when it is shown, as the buy-in sheet does through showDim.
void CommonUiBuilder::buildDimAndSpinner(engine::Node* root)
{
    engine::Node* dim = makeNode(root, layout::kDimPanel, kScreenSize);
    dim->addComponent<engine::Image>()->setColor(engine::Color::kClear);
    dim->setActive(false);
    engine::Node* spinner = makeNode(root, layout::kLoadingPanel, {120, 120});
    spinner->addComponent<engine::Image>()->setSprite("loading_spinner");
    spinner->setActive(false);
}

void CommonUiBuilder::buildSheetPanels(engine::Node* root)
{
    // The buy-in sheet keeps the dim across a spinner switch-off.
    CommonUiBuyInPopup::buildPanel(root);
}

// Builds one box that serves several kinds of message: one button, two buttons, and an optional
// check box. All of these panels exist from the start and are hidden at the end, so showing a
// message only has to switch on the ones it needs.
void CommonUiBuilder::buildMessageBox(engine::Node* root)
{
    engine::Node* box = makeNode(root, layout::kPopupPanel, kBoxSize);
    box->addComponent<engine::Image>()->setSprite("popup_box");
    makeLabel(root, layout::kTitle, {kBoxSize.x, 60}, kTitleFontSize)->setFontStyle(engine::FontStyle::Bold);
    root->find(layout::kTitle, engine::Lookup::IncludeInactive)->transform().localPosition = {0, layout::kTitleY};

    makeNode(root, layout::kBody, kBodySize, {0, layout::kBodyY})->addComponent<engine::Image>();
    makeNode(root, layout::kTextContainer, {0, CommonUiPopup::kInitialBodyHeight});
    engine::Text* body = makeLabel(root, layout::kBodyText, kBodyTextSize, kBodyFontSize, engine::TextAlignment::UpperLeft);
    body->setWordWrap(true);
    body->node()->addComponent<engine::LinkClickHandler>();
    // The measuring label takes the final text so its height can be read; it draws nothing and
    // lets taps through to the body's links.
    engine::Text* trick
        = makeLabel(root, layout::kBodyTextTrick, kBodyTextSize, kBodyFontSize, engine::TextAlignment::UpperLeft);
    trick->setColor(engine::Color::kClear);
    trick->setRaycastTarget(false);
    // Wrapping, size, font size and alignment must stay the same as the body label's. If one of
    // them differs, the lines break elsewhere and the height read from this label no longer fits
    // the visible text.
    trick->setWordWrap(true);
    // Colour tags of the text (a link's blue) would still draw; a group without alpha hides all.
    trick->node()->addComponent<engine::CanvasGroup>()->setAlpha(0);

    // The one-button and two-button panels have the same size and position, so only one of them
    // can be shown at a time without the buttons covering each other.
    makeNode(root, layout::kOneButtonPanel, {kBoxSize.x, 100}, {0, layout::kButtonPanelY});
    makeButton(root, layout::kOneBtn, {});
    makeNode(root, layout::kTwoButtonPanel, {kBoxSize.x, 100}, {0, layout::kButtonPanelY});
    // The buttons are 300 wide and centred 170 to each side: the left one spans -320 to -20 and
    // the right one 20 to 320, which leaves a gap of 40. A wider button needs a larger offset.
    makeButton(root, layout::kTwoBtnLeft, {-170, 0}, kOtherButton);
    makeButton(root, layout::kTwoBtnRight, {170, 0});

    makeNode(root, layout::kCheckBoxPanel, {kBoxSize.x, 60}, {0, layout::kCheckBoxPanelY});
    makeNode(root, layout::kCheckBox, {48, 48}, {-300, 0})->addComponent<engine::Toggle>();
    makeNode(root, layout::kCheckBtnOn, {48, 48})->addComponent<engine::Image>()->setSprite("check_on");
    makeNode(root, layout::kCheckBtnOff, {48, 48})->addComponent<engine::Image>()->setSprite("check_off");
    // Only the off picture shows at first. The handler set in connectControls swaps the two when
    // the toggle's value changes, so this starting state has to match an unticked toggle.
    root->find(layout::kCheckBtnOn, engine::Lookup::IncludeInactive)->setActive(false);
    makeLabel(root, layout::kCheckBoxText, {560, 48}, 24, engine::TextAlignment::MiddleLeft);
    root->find(layout::kCheckBoxText, engine::Lookup::IncludeInactive)->transform().localPosition = {20, 0};

    // The lookup includes inactive nodes, since its result is used without a null check and must
    // be found whether or not something above it is hidden.
    for (std::string_view path : {layout::kOneButtonPanel, layout::kTwoButtonPanel, layout::kCheckBoxPanel}) {
        root->find(path, engine::Lookup::IncludeInactive)->setActive(false);
    }
    box->setActive(false);
}

// The rows are placed by hand and must not overlap: the title covers y 210 to 270, the body text
// 50 to 170, the password field -35 to 35 and the error line -80 to -40. Making a row taller means
// moving its neighbours.
void CommonUiBuilder::buildPrivateBox(engine::Node* root)
{
    engine::Node* box = makeNode(root, layout::kPrivatePopup, kBoxSize);
    box->addComponent<engine::Image>()->setSprite("popup_box");
    makeLabel(root, layout::kPrivatePopupTitleText, {kBoxSize.x, 60}, kTitleFontSize)
        ->setFontStyle(engine::FontStyle::Bold);
    root->find(layout::kPrivatePopupTitleText, engine::Lookup::IncludeInactive)->transform().localPosition = {0, 240};
    makeLabel(root, layout::kPrivatePopupBodyText, {620, 120}, kBodyFontSize)->setWordWrap(true);
    root->find(layout::kPrivatePopupBodyText, engine::Lookup::IncludeInactive)->transform().localPosition = {0, 110};
    auto* password = makeNode(root, layout::kPrivatePassword, {560, 70})->addComponent<engine::InputField>();
    password->setContentType(engine::ContentType::Password);
    engine::Text* incorrect = makeLabel(root, layout::kIncorrectPasswordText, {560, 40}, 22);
    incorrect->setColor(engine::Color::kRed);
    incorrect->node()->transform().localPosition = {0, -60};
    // The error line starts hidden, so a newly built box does not claim a wrong password before
    // one was entered.
    incorrect->node()->setActive(false);
    // Here the main button stands on the left and the grey one on the right, the other way round
    // than in the message box.
    makeButton(root, layout::kPrivateContinueBtn, {-170, -220});
    makeButton(root, layout::kPrivateCancelBtn, {170, -220}, kOtherButton);
    box->setActive(false);
}

void CommonUiBuilder::buildOTPBox(engine::Node* root)
{
    constexpr engine::Vec2 kOTPBoxSize{640, 480};
    constexpr engine::Vec2 kDigitSize{72, 88};
    engine::Node* box = makeNode(root, layout::kOTPPopupObj, kOTPBoxSize);
    makeNode(root, layout::kOTPBg, kOTPBoxSize)->addComponent<engine::Image>()->setSprite("popup_box");
    engine::Node* close = makeNode(root, layout::kOTPCloseBtn, {56, 56}, {270, 200});
    close->addComponent<engine::Image>()->setSprite("popup_close");
    close->addComponent<engine::Button>();
    makeLabel(root, layout::kOTPTitle, {kOTPBoxSize.x, 60}, kTitleFontSize)->setFontStyle(engine::FontStyle::Bold);
    root->find(layout::kOTPTitle, engine::Lookup::IncludeInactive)->transform().localPosition = {0, 170};

    makeNode(root, layout::kOTPMainBody, {kOTPBoxSize.x, 360}, {0, -40});
    makeLabel(root, layout::kOTPInputContainerLabel, {560, 40}, 24)->node()->transform().localPosition = {0, 130};
    makeNode(root, layout::kOTPDigits, {560, kDigitSize.y}, {0, 50});
    for (int index = 0; index < CommonUiOTPPopup::kDigitCount; ++index) {
        const std::string boxPath = std::string(layout::kOTPDigitBoxPrefix) + std::to_string(index);
        // Boxes are 72 wide and 90 apart, which leaves 18 between them: index 0 sits at -225,
        // index 1 at -135, index 5 at 225. The start of -225 centres a row of six, so another
        // digit count needs another start value.
        engine::Node* digitBox = makeNode(root, boxPath, kDigitSize, {-225.0F + 90.0F * static_cast<float>(index), 0});
        digitBox->addComponent<engine::Image>()->setColor(engine::Color::fromBytes(0xee, 0xee, 0xee));
        engine::Text* digit = makeLabel(root, boxPath + "/" + std::string(layout::kOTPDigitText), kDigitSize, 48);
        // The outline is black like the digit itself, so it shows as a heavier stroke and not as a
        // border.
        engine::Outline* outline = digit->node()->addComponent<engine::Outline>();
        outline->setEffectColor(engine::Color::kBlack);
        outline->setEffectDistance({2, -2});
    }
    // The typing goes to an input that is never seen; the digit boxes show it.
    engine::Node* hidden = makeNode(root, layout::kOTPInputValueContainer, {560, kDigitSize.y}, {0, 50});
    // The input is hidden by alpha and not by switching its node off, and it has the same size and
    // place as the row of digit boxes.
    hidden->addComponent<engine::CanvasGroup>()->setAlpha(0);
    auto* input = hidden->addComponent<engine::InputField>();
    input->setContentType(engine::ContentType::Pin);
    // The limit uses the same constant as the loop that makes the boxes, so no more characters are
    // accepted than there are boxes to show them.
    input->setCharacterLimit(CommonUiOTPPopup::kDigitCount);
    engine::Text* wrong = makeLabel(root, layout::kOTPWrongCode, {560, 40}, 22);
    wrong->setColor(engine::Color::kRed);
    wrong->node()->transform().localPosition = {0, -20};
    wrong->node()->setActive(false);
    engine::Text* requested = makeLabel(root, layout::kOTPResendRequested, {560, 40}, 22);
    // This notice has the same place as the wrong-code line. Both start hidden, and showing both
    // at once would print one over the other.
    requested->node()->transform().localPosition = {0, -20};
    requested->node()->setActive(false);
    engine::Text* resend = makeLabel(root, layout::kOTPResendCodeText, {360, 48}, 24);
    resend->setRichText(true);
    resend->node()->transform().localPosition = {0, -110};
    resend->node()->addComponent<engine::Button>();

    // The verifying view has the size and position of the main body, so the two are meant to
    // replace each other; it starts hidden with the body visible.
    engine::Node* verifying = makeNode(root, layout::kOTPVerifyingContainer, {kOTPBoxSize.x, 360}, {0, -40});
    makeNode(root, layout::kOTPVerifyingFrameImage, {160, 160})->addComponent<engine::Image>()->setSprite("otp_verifying_00");
    verifying->setActive(false);
    box->setActive(false);
}

// Needs the finished nodes and the CommonUiPopup component on the root, so it is the last step of
// build. It wires the message box and the password box, whose buttons all lead to that one
// component.
void CommonUiBuilder::connectControls(engine::Node* root)
{
    auto* box = root->getComponent<CommonUiPopup>();
    onClick(root, layout::kOneBtn, box, &CommonUiPopup::OnClickOneButton);
    onClick(root, layout::kTwoBtnLeft, box, &CommonUiPopup::OnClickTwoButtonLeft);
    onClick(root, layout::kTwoBtnRight, box, &CommonUiPopup::OnClickTwoButtonRight);
    onClick(root, layout::kPrivateContinueBtn, box, &CommonUiPopup::OnClickPrivateContinueBtn);
    onClick(root, layout::kPrivateCancelBtn, box, &CommonUiPopup::OnClickPrivateCancelBtn);
    popup_nodes::onLink(
        root, layout::kBodyText, box, [](CommonUiPopup& target, const std::string& linkId) { target.openBodyLink(linkId); });
    // The toggle's two images show its state.
    auto* toggle = componentAt<engine::Toggle>(root, layout::kCheckBox);
    engine::Image* onImage = componentAt<engine::Image>(root, layout::kCheckBtnOn);
    engine::Image* offImage = componentAt<engine::Image>(root, layout::kCheckBtnOff);
    if (toggle != nullptr && onImage != nullptr && offImage != nullptr) {
        // The images are looked up once and kept as weak references, because the toggle's signal
        // may still fire after an image is gone; a plain pointer would then dangle. Each image is
        // tested by itself, so one can vanish without stopping the other.
        toggle->onValueChanged.connect(
            [on = onImage->weakRef(onImage), off = offImage->weakRef(offImage)](bool isOn) {
                if (engine::Image* image = on.get()) {
                    image->node()->setActive(isOn);
                }
                if (engine::Image* image = off.get()) {
                    image->node()->setActive(!isOn);
                }
            });
    }
}
