// Chinese typed through the window's text input, in a window under the test's own X server: the
// focused field takes it and shows it in the glyphs of a font that has its characters.
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/window/DesktopWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PixelInk.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int kSide = 200;

class DesktopWindowTextInputTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        screen = std::make_unique<testsupport::TestWindow>(engine, kSide, kSide);
        if (!screen->hasDisplay()) {
            GTEST_SKIP() << screen->reason();
        }
        desktop = screen->window();
        ASSERT_NE(desktop, nullptr);
        root->addComponent<Canvas>()->setReferenceResolution({kSide, kSide});
        Node* paper = root->createChild("Paper");
        paper->transform().size = {kSide, kSide};
        paper->addComponent<Image>()->setColor(Color::kWhite);
        Node* fieldNode = root->createChild("Field");
        fieldNode->transform().size = {180, 50};
        field = fieldNode->addComponent<InputField>();
        field->setTextColor(Color::kBlack);
        field->setFontSize(24);
    }

    void TearDown() override { screen.reset(); }

    static void type(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }

    // The horizontal extent of the dark ink, in pixels.
    int inkWidth()
    {
        desktop->drawFrame(true);
        return testsupport::inkWidth(desktop->scene().target().readPixels(), {0, kSide / 2 - 20, kSide, 40},
            [](Color seen) { return seen.r < 0.4F; });
    }

    std::unique_ptr<testsupport::TestWindow> screen;
    window::DesktopWindow* desktop = nullptr;
    InputField* field = nullptr;
};

TEST_F(DesktopWindowTextInputTest, TheFocusedFieldTakesAndShowsChineseText)
{
    field->select();
    type("德州");
    type("扑克 ok");
    desktop->pumpEvents();
    EXPECT_EQ(field->text(), "德州扑克 ok");
    EXPECT_EQ(field->caretPosition(), 7);

    // Four characters of about a font size each, a space and two Latin letters, all drawn.
    field->deselect();
    const int width = inkWidth();
    EXPECT_TRUE(desktop->scene().texts().missingGlyphs().empty());
    EXPECT_GT(width, 4 * 20 + 20);
    EXPECT_LT(width, 180);
}

} // namespace
} // namespace engine
