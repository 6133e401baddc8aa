// The table scene's top bar.
#include "table/controls/TableInfoViewBuilder.h"

#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewController.h"

#include <string>

namespace {

// Reference units of the bar's canvas (1080 by 1920, y up from the centre): the button sits in
// the strip above the multi-table bar, at the right edge.
constexpr engine::Vec2 kButtonSize{220, 84};
constexpr int kFontSize = 34;

constexpr engine::Color kButtonColour = engine::Color::fromBytes(0x10, 0x25, 0x44);
constexpr engine::Color kOutlineColour = engine::Color::fromBytes(0x8A, 0x9B, 0xB4);

} // namespace

engine::Node* TableInfoViewBuilder::build(engine::Node* parent)
{
    engine::Node* bar = parent->createChild("TableInfoView");
    bar->addComponent<engine::Canvas>();

    engine::Node* button = bar->createChild(std::string(kSettingsButton));
    button->transform().size = kButtonSize;
    // The canvas is 1080 reference units wide.
    button->transform().localPosition = {1080.0F / 2 - kButtonInsetX, kButtonY};
    button->addComponent<engine::Image>()->setColor(kOutlineColour);
    engine::Node* face = button->createChild("Face");
    face->transform().size = kButtonSize - engine::Vec2{4, 4};
    auto* faceImage = face->addComponent<engine::Image>();
    faceImage->setColor(kButtonColour);
    faceImage->setRaycastTarget(false);

    auto* label = button->createChild("Text")->addComponent<engine::Text>();
    label->node()->transform().size = kButtonSize;
    label->setFontSize(kFontSize);
    label->setColor(engine::Color::kWhite);
    label->setAlignment(engine::TextAlignment::MiddleCenter);
    label->setRaycastTarget(false);
    label->setText(LanguageText::findWebsiteView2("header-menu", "options").value_or("Settings"));

    button->addComponent<engine::Button>()->onClick.connect([] {
        if (TableInfoViewController* topBar = TableInfoViewController::tableInfoViewController) {
            topBar->goSettings();
        }
    });
    return bar;
}
