// The node tree of the buy-in sheet.
#include "popups/BuyInSheetLayout.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUiLayout.h"
#include "popups/PopupComponent.h"
#include "popups/PopupNodes.h"

#include <algorithm>

namespace buyin_sheet {

namespace {

using namespace popup_nodes;

// Builds the node tree of the buy-in sheet under a screen panel and positions its parts. build
// creates the nodes, several of them at the origin for now, then calls arrange to stack header,
// body and footer, and alignLimits to set the Min and Max captions beside their values. Both find
// their nodes by path and skip missing ones, so they have an effect only once the tree exists;
// they can run again when heights or texts change. Positions are centres relative to the parent,
// with y growing upwards.
constexpr float kWidth = 800;
constexpr float kHeaderHeight = 150;
constexpr float kRowHeight = 56;
constexpr engine::Vec2 kFieldSize{320, 68};
constexpr float kLimitGroupWidth = 340;
constexpr float kLimitCaptionWidth = 120;
constexpr float kLimitValueWidth = 220;
constexpr float kLimitGap = 16;

// The string is a function-local static, built at the first call and kept for the run, so the
// returned reference stays valid.
const std::string& sheetRoot()
{
    static const std::string root = std::string(commonui_layout::kBuyInPopupPanel) + "/Anchor/Sheet";
    return root;
}

// The background image and the InputField share one node. The name is relative to the sheet,
// unlike the full paths the other helpers take.
engine::InputField* makeField(engine::Node* root, std::string_view name, engine::Vec2 position)
{
    engine::Node* field = makeImage(root, path(name), kFieldSize, position, engine::Color::kWhite)->node();
    auto* input = field->addComponent<engine::InputField>();
    // Standard content: the amounts it shows carry thousands commas, which a decimal field
    // refuses; what does not read as a number is left alone by the sheet.
    input->setContentType(engine::ContentType::Standard);
    input->setCharacterLimit(16);
    input->setTextColor(Format::ParseColor("#102544"));
    input->setFontSize(32);
    return input;
}

} // namespace

std::string anchorPath()
{
    return std::string(commonui_layout::kBuyInPopupPanel) + "/Anchor";
}

// An empty name gives the sheet itself, without the trailing slash that would make it a different
// path.
std::string path(std::string_view name)
{
    return name.empty() ? sheetRoot() : sheetRoot() + "/" + std::string(name);
}

void build(engine::Node* root)
{
    const engine::Color white = engine::Color::kWhite;
    const engine::Color muted = Format::ParseColor("#C9D3E0");
    const engine::Color field = Format::ParseColor("#2E4A6E");
    const auto left = engine::TextAlignment::MiddleLeft;
    const auto right = engine::TextAlignment::MiddleRight;

    makeScreenPanel(root, commonui_layout::kBuyInPopupPanel);
    makeNode(root, anchorPath(), {kWidth, 0});
    // The anchor has no height, so a centre at -380, half of the sheet's 760, puts the sheet's top
    // edge on the anchor.
    makeNode(root, path(kSheet), {kWidth, 760}, {0, -380});
    makeImage(root, path(kBg), {kWidth, 760}, {}, Format::ParseColor("#102544"));

    makeNode(root, path(kHeader), {kWidth, kHeaderHeight});
    makeNode(root, path(kInfoBox), {64, 64}, {-350, 0});
    makeButton(root, path(kInfoBtn), {56, 56}, {}, field, 30);
    // makeButton keeps its label in a child called Text, so captions are set through that path.
    PopupComponent::setLabel(componentAt<engine::Text>(root, path(kInfoBtn) + "/Text"), "i");
    makeNode(root, path(kBalanceBox), {380, 110}, {-110, 0});
    makeLabel(root, path(kBalanceLabel), {380, 40}, {0, 24}, 24, muted, left);
    makeLabel(root, path(kBalanceValue), {380, 50}, {0, -22}, 34, white, left)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, path(kGameInfoTitle), {640, 60}, {-60, 0}, 32, white, left)->setFontStyle(engine::FontStyle::Bold);
    makeButton(root, path(kCloseBtn), {64, 64}, {350, 20}, field, 30);
    PopupComponent::setLabel(componentAt<engine::Text>(root, path(kCloseBtn) + "/Text"), "X");

    makeNode(root, path(kBody), {kWidth, 430});
    makeNode(root, path(kBuyInInfoPanel), {kWidth, 200});
    makeLabel(root, path(kTableValue), {720, kRowHeight}, {}, 34, white, left)->setFontStyle(engine::FontStyle::Bold);
    makeLabel(root, path(kStakesLabel), {300, kRowHeight}, {}, 26, muted, left);
    makeLabel(root, path(kStakesValue), {420, kRowHeight}, {}, 28, white, right);
    makeLabel(root, path(kYourMoneyLabel), {300, kRowHeight}, {}, 26, muted, left);
    makeLabel(root, path(kYourMoneyValue), {420, kRowHeight}, {}, 28, white, right);

    makeNode(root, path(kSliderPanel), {kWidth, 120});
    // The clear image gives the button the whole 340x44 group without drawing anything visible, so
    // a click beside the caption or the value counts too.
    makeImage(root, path(kMinBtn), {kLimitGroupWidth, 44}, {}, engine::Color::kClear)->node()->addComponent<engine::Button>();
    makeLabel(root, path(kSliderMinLabel), {kLimitCaptionWidth, 44}, {}, 24, muted, left);
    makeLabel(root, path(kMinValue), {kLimitValueWidth, 44}, {}, 26, white, left);
    makeImage(root, path(kMaxBtn), {kLimitGroupWidth, 44}, {}, engine::Color::kClear)->node()->addComponent<engine::Button>();
    makeLabel(root, path(kSliderMaxLabel), {kLimitCaptionWidth, 44}, {}, 24, muted, right);
    makeLabel(root, path(kMaxValue), {kLimitValueWidth, 44}, {}, 26, white, right);
    engine::Image* track = makeImage(root, path(kBetSlider), {700, 20}, {}, field);
    track->node()->addComponent<engine::Slider>();
    // Covers the same 700x20 as the track. Neither it nor the handle is a raycast target, so
    // presses reach the track, whose node holds the Slider. The empty fill agrees with the
    // handle's start at -350, the track's left end.
    engine::Image* fill = makeImage(root, path(kSlideColor), {700, 20}, {}, Format::ParseColor("#ff0000"));
    fill->setFillMethod(engine::FillMethod::Horizontal);
    fill->setFillAmount(0);
    fill->setRaycastTarget(false);
    makeImage(root, path(kSliderHandle), {44, 44}, {-350, 0}, white)->setRaycastTarget(false);

    makeNode(root, path(kBuyInAmountPanel), {kWidth, 110});
    makeLabel(root, path(kBuyInAmountLabel), {360, kRowHeight}, {-190, 0}, 28, muted, left);
    makeLabel(root, path(kCurrencyText), {40, kRowHeight}, {10, 0}, 32, white, right);
    PopupComponent::setLabel(componentAt<engine::Text>(root, path(kCurrencyText)), "$");
    makeField(root, kBuyInAmountInput, {200, 0});

    makeNode(root, path(kNumberOfTablePanel), {kWidth, 150});
    makeLabel(root, path(kNumberOfTableLabel), {380, kRowHeight}, {-180, 0}, 28, muted, left);
    makeButton(root, path(kMinusTableCntBtn), {72, 72}, {110, 0}, field, 36);
    PopupComponent::setLabel(componentAt<engine::Text>(root, path(kMinusTableCntBtn) + "/Text"), "-");
    makeLabel(root, path(kTableEntryValue), {90, 72}, {200, 0}, 36, white)->setFontStyle(engine::FontStyle::Bold);
    makeButton(root, path(kPlusTableCntBtn), {72, 72}, {290, 0}, field, 36);
    PopupComponent::setLabel(componentAt<engine::Text>(root, path(kPlusTableCntBtn) + "/Text"), "+");

    makeNode(root, path(kReduceAOFLPanel), {kWidth, 220});
    // toggle takes a parent node and a plain name, so the last part of the path is cut out.
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. The
    // parent has to exist by now, hence the panel made just before.
    engine::UiBuilder::toggle(root->find(path(kReduceAOFLPanel), engine::Lookup::IncludeInactive),
        std::string(kAlwaysReduceToggle.substr(kAlwaysReduceToggle.rfind('/') + 1)), 48, {-350, 50}, white,
        Format::ParseColor("#102544"));
    makeLabel(root, path(kAlwaysReduceLabel), {640, kRowHeight}, {10, 50}, 26, white, left);
    makeLabel(root, path(kReduceOnceLabel), {360, kRowHeight}, {-190, -40}, 26, muted, left);
    makeField(root, kReduceStackInput, {200, -40});

    makeNode(root, path(kFooter), {kWidth, 180});
    makeButton(root, path(kBuyInBtn), {600, 100}, {}, Format::ParseColor("#ff0000"), 36)
        ->node()
        ->addComponent<engine::CanvasGroup>();

    // Runs after the nodes are made, as they are looked up by path. The header gets what is left,
    // 760 - 430 - 180 = 150, which has to agree with kHeaderHeight.
    arrange(root, 760, 430, 180);
    alignLimits(root);
}

// Puts the Min value right after its caption's text and the Max caption right before its value's
// text. The places come from measured text widths, so they hold only until one of those texts
// changes. If any of the four labels is missing, none is moved.
void alignLimits(engine::Node* root)
{
    const auto text = [root](std::string_view name) -> engine::Text* {
        engine::Node* found = root->find(path(name), engine::Lookup::IncludeInactive);
        return found != nullptr ? found->getComponent<engine::Text>() : nullptr;
    };
    engine::Text* minCaption = text(kSliderMinLabel);
    engine::Text* minValue = text(kMinValue);
    engine::Text* maxCaption = text(kSliderMaxLabel);
    engine::Text* maxValue = text(kMaxValue);
    if (minCaption == nullptr || minValue == nullptr || maxCaption == nullptr || maxValue == nullptr) {
        return;
    }
    const float edge = kLimitGroupWidth / 2;
    minCaption->node()->transform().localPosition = {-edge + kLimitCaptionWidth / 2, 0};
    // The measured width is capped at the label's own. A caption 60 wide starts the value at -170
    // + 60 + 16 = -94, so its 220 wide label is centred at 16.
    const float minValueLeft = -edge + std::min(minCaption->preferredWidth(), kLimitCaptionWidth) + kLimitGap;
    minValue->node()->transform().localPosition = {minValueLeft + kLimitValueWidth / 2, 0};
    maxValue->node()->transform().localPosition = {edge - kLimitValueWidth / 2, 0};
    // The mirror image, from the right edge: a value 100 wide ends the caption at 170 - 100 - 16 =
    // 54, which centres its 120 wide label at -6.
    const float maxCaptionRight = edge - std::min(maxValue->preferredWidth(), kLimitValueWidth) - kLimitGap;
    maxCaption->node()->transform().localPosition = {maxCaptionRight - kLimitCaptionWidth / 2, 0};
}

// Stacks header, body and footer from the top down without gaps; it changes positions, not sizes.
// For 760, 430 and 180 the top is 380 and the centres are 305, 15 and -290.
void arrange(engine::Node* root, float sheetHeight, float bodyHeight, float footerHeight)
{
    const auto place = [root](std::string_view name, engine::Vec2 position) {
        if (engine::Node* part = root->find(path(name), engine::Lookup::IncludeInactive)) {
            part->transform().localPosition = position;
        }
    };
    const float top = sheetHeight / 2;
    const float headerHeight = sheetHeight - bodyHeight - footerHeight;
    place(kHeader, {0, top - headerHeight / 2});
    place(kBody, {0, top - headerHeight - bodyHeight / 2});
    place(kFooter, {0, -top + footerHeight / 2});

    // The information rows from the panel's top; the slider's limits above its track.
    const engine::Node* info = root->find(path(kBuyInInfoPanel), engine::Lookup::IncludeInactive);
    // The fallback of 100 is half the height of 200 that build gives this panel; the 60 for the
    // slider panel is likewise half of 120.
    const float infoTop = info != nullptr ? info->transform().size.y / 2 : 100;
    // Leaves a margin of 40 on both sides: a 300 wide label centred at rowX + 150 starts at -360,
    // and a 420 wide value centred at 150 ends at 360. The two meet at -60, so neither can widen
    // without overlapping the other.
    const float rowX = -kWidth / 2 + 40;
    place(kTableValue, {0, infoTop - 40});
    place(kStakesLabel, {rowX + 150, infoTop - 110});
    place(kStakesValue, {kWidth / 2 - 40 - 210, infoTop - 110});
    place(kYourMoneyLabel, {rowX + 150, infoTop - 180});
    place(kYourMoneyValue, {kWidth / 2 - 40 - 210, infoTop - 180});
    const engine::Node* slider = root->find(path(kSliderPanel), engine::Lookup::IncludeInactive);
    const float sliderTop = slider != nullptr ? slider->transform().size.y / 2 : 60;
    // Each group is 340 wide, so they cover -370 to -30 and 30 to 370, with 60 units between them.
    place(kMinBtn, {-200, sliderTop - 30});
    place(kMaxBtn, {200, sliderTop - 30});
    place(kBetSlider, {0, sliderTop - 85});
}

} // namespace buyin_sheet
