// Drawing the tree off-screen: transforms, order, active flags, groups, fills, canvases, clips,
// sprites, text and hit tests.
#include "platform/files/PackagedFiles.h"
#include "platform/log/LogCapture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/RenderFixture.h"
#include "tests/support/HeapFigures.h"
#include "tests/support/PixelInk.h"
#include "tests/support/ScratchFolder.h"

#include <fstream>
#include <functional>
#include <optional>

namespace engine {
namespace {

using render::PixelBuffer;
using testplatform::RenderFixture;

const std::string kBlack = "0,0,0";
const std::string kRed = "255,0,0";
const std::string kBlue = "0,0,255";
const std::string kWhite = "255,255,255";

class SceneRendererTest : public RenderFixture {
protected:
    // Dark pixels (a label's ink) inside a canvas rectangle.
    static int darkPixels(const PixelBuffer& pixels, Vec2 topLeft, Vec2 bottomRight)
    {
        int count = 0;
        const SDL_FPoint from = pixelOf(topLeft);
        const SDL_FPoint to = pixelOf(bottomRight);
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                count += pixels.pixel(x, y).r < 0.4F ? 1 : 0;
            }
        }
        return count;
    }

    // The horizontal extent, in pixels, of the dark ink between two heights of the canvas.
    static int inkExtent(const PixelBuffer& pixels, float top, float bottom)
    {
        const SDL_Rect rows{0, static_cast<int>(kSide / 2 - top), kSide, static_cast<int>(top - bottom)};
        return testsupport::inkWidth(pixels, rows, [](Color seen) { return seen.r < 0.4F; });
    }
};

TEST_F(SceneRendererTest, PlacesRectanglesThroughTheHierarchyOfTransforms)
{
    struct Case {
        const char* name;
        std::function<void(Node* parent, Node* child)> arrange;
        Vec2 inside;
        Vec2 outside;
    };
    // The child is a 20x10 red bar at (10, 10) under a parent at (40, 0) unless a case moves them.
    const Case cases[] = {
        {"position", [](Node*, Node*) {}, {50, 10}, {50, 18}},
        {"parent scale doubles offset and size",
            [](Node* parent, Node*) { parent->transform().scale = {2, 2}; }, {60, 20}, {60, 32}},
        {"pivot at the bottom left",
            [](Node*, Node* child) { child->transform().pivot = {0, 0}; }, {68, 18}, {48, 8}},
        {"child rotation stands the bar upright",
            [](Node*, Node* child) { child->transform().rotation = 90; }, {50, 18}, {58, 10}},
        {"parent rotation turns the offset", [](Node* parent, Node*) { parent->transform().rotation = 90; },
            {30, 10}, {50, 10}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Node* parent = root->createChild("Parent");
        parent->transform().localPosition = {40, 0};
        Image* bar = box(parent, "Bar", {10, 10}, {20, 10}, Color::kRed);
        row.arrange(parent, bar->node());
        const PixelBuffer pixels = drawn();
        EXPECT_EQ(at(pixels, row.inside), kRed);
        EXPECT_EQ(at(pixels, row.outside), kBlack);
        parent->destroy();
        runner.frame();
    }
}

TEST_F(SceneRendererTest, DrawsSiblingsInOrderAndSkipsWhatIsInactiveOrDisabled)
{
    box(root, "Under", {0, 0}, {40, 40}, Color::kRed);
    Image* over = box(root, "Over", {10, 0}, {40, 40}, Color::kBlue);
    PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {-15, 0}), kRed);
    EXPECT_EQ(at(pixels, {5, 0}), kBlue);

    over->node()->setSiblingIndex(0);
    EXPECT_EQ(at(drawn(), {5, 0}), kRed);

    // An inactive node hides its children too; a disabled picture draws nothing of its own.
    Node* hidden = root->createChild("Hidden");
    box(hidden, "Child", {-60, 60}, {20, 20}, Color::kRed);
    hidden->setActive(false);
    Image* disabled = box(root, "Disabled", {60, 60}, {20, 20}, Color::kRed);
    disabled->setEnabled(false);
    pixels = drawn();
    EXPECT_EQ(at(pixels, {-60, 60}), kBlack);
    EXPECT_EQ(at(pixels, {60, 60}), kBlack);
}

TEST_F(SceneRendererTest, OpaquePicturesCoverAndTranslucentOnesAfterThemStillBlend)
{
    // Opaque colours are filled without blending; whatever follows them must blend again, upright
    // or turned, and a translucent colour over an opaque one mixes the two.
    box(root, "Under", {-40, 0}, {60, 60}, Color::kRed);
    box(root, "Veil", {-40, 0}, {20, 20}, Color::kBlue.withAlpha(0.5F));
    box(root, "Cover", {40, 0}, {60, 60}, Color::kWhite);
    box(root, "Turned", {40, 0}, {20, 20}, Color::kBlack.withAlpha(0.5F))->node()->transform().rotation = 45;
    box(root, "Loose", {0, 60}, {20, 20}, Color::kWhite.withAlpha(0.5F));
    const PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {-60, 20}), kRed);
    EXPECT_EQ(at(pixels, {-40, 0}), "127,0,128");
    EXPECT_EQ(at(pixels, {60, 20}), kWhite);
    // A turned picture goes through the triangle rasteriser, which rounds its blend a little lower.
    EXPECT_EQ(at(pixels, {40, 0}), "126,126,126");
    EXPECT_EQ(at(pixels, {0, 60}), "128,128,128");
}

TEST_F(SceneRendererTest, GroupAlphasMultiplyIntoColoursBelowThem)
{
    struct Case {
        const char* name;
        float outer;
        float inner;
        bool innerIgnoresParents;
        Color color;
        std::string expected;
    };
    const Case cases[] = {
        {"outer group", 0.5F, 1, false, Color::kWhite, "128,128,128"},
        {"nested groups", 0.5F, 0.5F, false, Color::kWhite, "64,64,64"},
        {"inner group ignores the outer", 0.5F, 0.5F, true, Color::kWhite, "128,128,128"},
        {"picture alpha too", 0.5F, 1, false, Color::kWhite.withAlpha(0.5F), "64,64,64"},
        {"tinted", 1, 1, false, Color{1, 0.5F, 0, 1}, "255,128,0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Node* outer = root->createChild("Outer");
        outer->addComponent<CanvasGroup>()->setAlpha(row.outer);
        Node* inner = outer->createChild("Inner");
        auto* group = inner->addComponent<CanvasGroup>();
        group->setAlpha(row.inner);
        group->setIgnoreParentGroups(row.innerIgnoresParents);
        box(inner, "Picture", {0, 0}, {40, 40}, row.color);
        EXPECT_EQ(at(drawn(), {0, 0}), row.expected);
        outer->destroy();
        runner.frame();
    }
}

TEST_F(SceneRendererTest, FillAmountsCutThePicture)
{
    struct Case {
        FillMethod method;
        float amount;
        Vec2 filled;
        Vec2 empty;
    };
    // A 40x40 square at the origin.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5F, {-10, 0}, {10, 0}},
        {FillMethod::Vertical, 0.25F, {0, -15}, {0, 5}},
        {FillMethod::Radial360, 0.25F, {10, 10}, {-10, 10}},
        {FillMethod::Radial360, 0.75F, {-10, -10}, {-10, 10}},
    };
    Image* square = box(root, "Square", {0, 0}, {40, 40}, Color::kRed);
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.method)) + " " + std::to_string(row.amount));
        square->setFillMethod(row.method);
        square->setFillAmount(row.amount);
        const PixelBuffer pixels = drawn();
        EXPECT_EQ(at(pixels, row.filled), kRed);
        EXPECT_EQ(at(pixels, row.empty), kBlack);
    }
    square->setFillAmount(0);
    EXPECT_EQ(at(drawn(), {0, 0}), kBlack);
}

TEST_F(SceneRendererTest, ScalesCanvasesToTheTargetAndSortsThem)
{
    // A reference twice the target's size halves everything.
    canvas->setReferenceResolution({400, 400});
    box(root, "Square", {0, 0}, {100, 100}, Color::kRed);
    PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {20, 0}), kRed);
    EXPECT_EQ(at(pixels, {30, 0}), kBlack);

    // A second root canvas with a lower sorting order is drawn first, although it comes later.
    Node* backRoot = engine.scenes().createRoot("Back");
    auto* back = backRoot->addComponent<Canvas>();
    back->setReferenceResolution({200, 200});
    back->setSortingOrder(-1);
    box(backRoot, "Wide", {0, 0}, {100, 100}, Color::kBlue);
    pixels = drawn();
    EXPECT_EQ(at(pixels, {0, 0}), kRed);
    EXPECT_EQ(at(pixels, {40, 0}), kBlue);

    // Nodes under no canvas are not drawn at all.
    Node* loose = engine.scenes().createRoot("Loose");
    box(loose, "Square", {-80, 80}, {20, 20}, Color::kRed);
    EXPECT_EQ(at(drawn(), {-80, 80}), kBlack);
}

TEST_F(SceneRendererTest, ScrollViewsClipAndMoveTheirContent)
{
    Node* viewport = root->createChild("Viewport");
    viewport->transform().size = {40, 40};
    auto* scroll = viewport->addComponent<ScrollRect>();
    Node* content = viewport->createChild("Content");
    content->transform().size = {40, 200};
    box(content, "Top", {0, 80}, {40, 40}, Color::kRed);
    box(content, "Bottom", {0, -80}, {40, 40}, Color::kBlue);
    // The content's top row shows at first.
    content->transform().localPosition = {0, -80};
    scroll->setContentSize({40, 200});
    scroll->setContent("Content");
    PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {0, 0}), kRed);
    EXPECT_EQ(at(pixels, {0, 30}), kBlack);

    scroll->setVerticalNormalizedPosition(0);
    pixels = drawn();
    EXPECT_EQ(at(pixels, {0, 0}), kBlue);
    EXPECT_EQ(at(pixels, {0, -30}), kBlack);
}

TEST_F(SceneRendererTest, SpritesComeFromPackagedFilesOrStandIns)
{
    testsupport::ScratchFolder scratch;
    engine.services().packagedFiles().setRoot(scratch.path());
    std::filesystem::create_directories(scratch / "sprites");
    // A real picture: a 4x4 blue square, tinted by the image colour.
    PixelBuffer(4, 4, std::vector<uint32_t>(16, 0xFF0000FFU)).savePng(scratch / "sprites/blue.png");
    std::ofstream(scratch / "sprites/broken.png") << "not a png";
    renderer.sprites().setFolder("sprites");

    Image* real = box(root, "Real", {-50, 50}, {40, 40}, Color::kWhite);
    real->setSprite("blue");
    Image* card = box(root, "Card", {50, 50}, {60, 80}, Color::kWhite);
    card->setSprite("cards/Ah");
    Image* broken = box(root, "Broken", {-50, -50}, {60, 60}, Color::kWhite);
    broken->setSprite("broken");
    Image* chip = box(root, "Chip", {50, -50}, {60, 60}, Color::kWhite);
    chip->setSprite("chip_25");

    log::LogCapture logs;
    const PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {-50, 50}), kBlue);
    // The card face stand-in is white with red ink in its middle.
    EXPECT_EQ(at(pixels, {50 - 25, 50 - 35}), kWhite);
    int redInk = 0;
    for (int dx = -15; dx <= 15; ++dx) {
        redInk += at(pixels, {50.0F + static_cast<float>(dx), 50}) == "208,24,24" ? 1 : 0;
    }
    EXPECT_GT(redInk, 0);
    // A broken file is logged and drawn as a framed panel; a chip is a disc, transparent at its corner.
    EXPECT_TRUE(logs.contains(log::Level::Error, "sprite \"broken\": cannot read sprites/broken.png"));
    EXPECT_EQ(at(pixels, {-50 - 29, -50}), "184,192,202");
    EXPECT_TRUE(logs.contains(log::Level::Info, "sprite \"chip_25\": no image sprites/chip_25.png"));
    EXPECT_EQ(at(pixels, {50 - 28, -50 + 28}), kBlack);
    EXPECT_EQ(at(pixels, {50 - 27, -50}), "32,144,64");

    // A name that would leave the folder is refused.
    real->setSprite("../blue");
    logs.clear();
    drawn();
    EXPECT_TRUE(logs.contains(log::Level::Error, "sprite \"../blue\": refused"));
}

// Only PNG is decoded, and only once its header's size is within the limits: 25 bytes of a
// portable pixmap that claims 25000 x 25000 pixels made a decoder that sniffs the format take
// 1.9 GB before it found the file short.
TEST_F(SceneRendererTest, ASpriteFileOfAnotherFormatIsNeverDecoded)
{
    testsupport::ScratchFolder scratch;
    engine.services().packagedFiles().setRoot(scratch.path());
    const std::string pixmap = "P6\n25000 25000\n255\n" + std::string(6, '\x7f');
    ASSERT_EQ(pixmap.size(), 25U);
    scratch.write("sprites/huge.png", pixmap);
    renderer.sprites().setFolder("sprites");
    box(root, "Huge", {0, 0}, {60, 60}, Color::kWhite)->setSprite("huge");

    log::LogCapture logs;
    const testsupport::LargestAllocation largest;
    const PixelBuffer pixels = drawn();
    EXPECT_TRUE(logs.contains(log::Level::Error, "sprite \"huge\": cannot read sprites/huge.png (not a PNG)"));
    // Drawn as the framed stand-in panel.
    EXPECT_EQ(at(pixels, {-29, 0}), "184,192,202");
    if (const std::optional<size_t> bytes = largest.bytes()) {
        EXPECT_LT(*bytes, size_t {16} << 20);
    }
}

TEST_F(SceneRendererTest, DrawsTextInsideItsRectangleAndBoxesWithoutAFont)
{
    box(root, "Paper", {0, 0}, {200, 200}, Color::kWhite);
    Node* labelNode = root->createChild("Label");
    labelNode->transform().size = {120, 40};
    auto* label = labelNode->addComponent<Text>();
    label->setColor(Color::kBlack);
    label->setFontSize(20);
    label->setAlignment(TextAlignment::MiddleCenter);
    label->setText("Hello");
    PixelBuffer pixels = drawn();
    EXPECT_GT(darkPixels(pixels, {-60, 20}, {60, -20}), 40);
    EXPECT_EQ(darkPixels(pixels, {-100, 100}, {100, 25}), 0);

    // Rich colour tags colour their characters.
    label->setText("<color=#FF0000>Hello</color>");
    pixels = drawn();
    EXPECT_EQ(darkPixels(pixels, {-60, 20}, {60, -20}), 0);

    // A missing font is logged once and the text still takes its room, as boxes.
    log::LogCapture logs;
    renderer.fonts().setFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    label->setText("Hello");
    pixels = drawn();
    drawn();
    EXPECT_TRUE(logs.contains(log::Level::Error, "cannot open the font /nonexistent/Regular.ttf"));
    EXPECT_EQ(logs.lines().size(), 1U);
    EXPECT_GT(darkPixels(pixels, {-60, 20}, {60, -20}), 40);
}

TEST_F(SceneRendererTest, DrawsCharactersTheFontLacksWithAFallbackFontOrOneReplacementMark)
{
    box(root, "Paper", {0, 0}, {200, 200}, Color::kWhite);
    Node* labelNode = root->createChild("Label");
    labelNode->transform().size = {200, 40};
    auto* label = labelNode->addComponent<Text>();
    label->setColor(Color::kBlack);
    label->setFontSize(20);
    label->setAlignment(TextAlignment::MiddleLeft);
    log::LogCapture logs;

    // Chinese characters come from a font that has them, each about one font size wide.
    label->setText("德州扑克");
    PixelBuffer pixels = drawn();
    EXPECT_TRUE(renderer.texts().missingGlyphs().empty());
    EXPECT_GT(inkExtent(pixels, 20, -20), 70);
    EXPECT_FALSE(logs.contains(log::Level::Warn, "replacement mark"));

    // A wrapped mixed line breaks between Chinese characters and keeps to the rectangle.
    labelNode->transform().size = {100, 80};
    label->setWordWrap(true);
    label->setText("Play 德州扑克 now");
    pixels = drawn();
    EXPECT_LE(inkExtent(pixels, 40, -40), 100);
    EXPECT_GT(darkPixels(pixels, {-50, 0}, {50, -40}), 20);

    // A character no font has (U+0378 is unassigned) is one hollow mark, reported once with the
    // text it stood in.
    labelNode->transform().size = {200, 40};
    label->setWordWrap(false);
    label->setText("ab");
    const int plain = inkExtent(drawn(), 20, -20);
    label->setText("a\u0378b");
    const int marked = inkExtent(drawn(), 20, -20);
    label->setText("\u0378\u0378");
    drawn();
    ASSERT_EQ(renderer.texts().missingGlyphs().size(), 1U);
    EXPECT_EQ(renderer.texts().missingGlyphs()[0].codePoint, U'\u0378');
    EXPECT_EQ(renderer.texts().missingGlyphs()[0].text, "a\u0378b");
    int warnings = 0;
    for (const log::LogCapture::Line& line : logs.lines()) {
        warnings += line.text.find("U+0378") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(logs.contains(log::Level::Warn, "of the text \"a\u0378b\""));
    // The mark takes a little more than half the font size.
    EXPECT_GE(marked - plain, 9);
    EXPECT_LE(marked - plain, 15);
}

TEST_F(SceneRendererTest, ShowsAFocusedInputFieldsCaretBlinking)
{
    box(root, "Paper", {0, 0}, {200, 200}, Color::kWhite);
    Node* fieldNode = root->createChild("Field");
    fieldNode->transform().size = {160, 40};
    auto* field = fieldNode->addComponent<InputField>();
    field->setContentType(ContentType::Password);
    field->setText("abc");
    const int idle = darkPixels(drawn(), {-80, 20}, {80, -20});
    EXPECT_GT(idle, 20);
    field->select();
    const int withCaret = darkPixels(drawn(), {-80, 20}, {80, -20});
    EXPECT_GT(withCaret, idle);
    runner.advance(0.5);
    EXPECT_EQ(darkPixels(drawn(), {-80, 20}, {80, -20}), idle);
}

TEST_F(SceneRendererTest, HitTestsTheTopmostTargetThatTakesTaps)
{
    Image* back = box(root, "Back", {0, 0}, {100, 100}, Color::kRed);
    Image* front = box(root, "Front", {0, 0}, {40, 40}, Color::kBlue);
    Node* buttonNode = root->createChild("Button");
    buttonNode->transform().localPosition = {70, 70};
    buttonNode->transform().size = {20, 20};
    buttonNode->addComponent<Button>();
    drawn();
    auto nodeAt = [&](Vec2 point) {
        const auto hit = renderer.hitTest(pixelOf(point));
        return hit ? hit->node->name() : std::string("none");
    };
    EXPECT_EQ(nodeAt({0, 0}), "Front");
    EXPECT_EQ(nodeAt({30, 30}), "Back");
    EXPECT_EQ(nodeAt({70, 70}), "Button");
    EXPECT_EQ(nodeAt({-90, 90}), "none");
    const auto hit = renderer.hitTest(pixelOf({30, 30}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->rootPosition.x, 30, 1);
    EXPECT_NEAR(hit->rootPosition.y, 30, 1);

    front->setRaycastTarget(false);
    back->node()->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    drawn();
    EXPECT_EQ(nodeAt({0, 0}), "none");
    // The frame drawn last answers: a node destroyed since is not hit.
    buttonNode->destroy();
    runner.frame();
    EXPECT_EQ(nodeAt({70, 70}), "none");
}

TEST_F(SceneRendererTest, DrawsWorldCanvasesThroughTheCameraBehindTheScreen)
{
    // The fixture's screen canvas keeps one box in the top left corner.
    box(root, "Overlay", {-80, 80}, {20, 20}, Color::kWhite);
    Node* world = engine.scenes().createRoot("World");
    auto* worldCanvas = world->addComponent<Canvas>();
    worldCanvas->setRenderMode(RenderMode::WorldSpace);
    // Sorting above the screen canvas still draws behind it.
    worldCanvas->setSortingOrder(50);
    world->transform().localPosition = {1, 0};
    Image* red = box(world, "Red", {0, 0}, {1, 1}, Color::kRed);
    box(world, "Under", {-0.8F, 0.8F}, {0.5F, 0.5F}, Color::kBlue);
    // A screen canvas inside the world draws over the screen.
    Node* popups = world->createChild("Popups");
    popups->addComponent<Canvas>()->setReferenceResolution({kSide, kSide});
    box(popups, "Box", {80, -80}, {20, 20}, Color::kBlue);

    // Without a camera the world is not drawn.
    PixelBuffer pixels = drawn();
    EXPECT_EQ(at(pixels, {20, 0}), kBlack);
    EXPECT_EQ(at(pixels, {80, -80}), kBlack);

    // A camera of size 2 at (1, 0): 50 pixels a unit, the red box in the middle.
    Node* cameraNode = engine.scenes().createRoot("Camera");
    auto* camera = cameraNode->addComponent<Camera>();
    camera->setOrthographicSize(2);
    cameraNode->transform().localPosition = {1, 0};
    pixels = drawn();
    EXPECT_EQ(at(pixels, {0, 0}), kRed);
    EXPECT_EQ(at(pixels, {24, 0}), kRed);
    EXPECT_EQ(at(pixels, {27, 0}), kBlack);
    EXPECT_EQ(at(pixels, {80, -80}), kBlue);
    EXPECT_EQ(at(pixels, {-80, 80}), kWhite);
    const auto hitWorld = renderer.hitTest(pixelOf({0, 0}));
    ASSERT_TRUE(hitWorld);
    EXPECT_EQ(hitWorld->node, red->node());
    EXPECT_FALSE(hitWorld->isInterface);
    EXPECT_NEAR(hitWorld->rootPosition.x, 1, 0.02);
    const auto hitBox = renderer.hitTest(pixelOf({80, -80}));
    ASSERT_TRUE(hitBox);
    EXPECT_EQ(hitBox->node->name(), "Box");
    EXPECT_TRUE(hitBox->isInterface);
    // Under the blue world box the overlay's white box is drawn on top.
    box(world, "Corner", {-1.6F, 1.6F}, {1, 1}, Color::kBlue);
    EXPECT_EQ(at(drawn(), {-60, 80}), kBlue);
    EXPECT_EQ(at(drawn(), {-80, 80}), kWhite);

    // Moving the camera moves the world, not the screen.
    cameraNode->transform().localPosition = {1.5F, 0};
    pixels = drawn();
    EXPECT_EQ(at(pixels, {-20, 0}), kRed);
    EXPECT_EQ(at(pixels, {10, 0}), kBlack);
    EXPECT_EQ(at(pixels, {80, -80}), kBlue);
    const auto centre = renderer.centreOf(red->node());
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, kSide / 2.0F - 25, 0.5F);
}

TEST_F(SceneRendererTest, TheCameraConvertsScreenPointsToTheWorld)
{
    Node* cameraNode = engine.scenes().createRoot("Camera");
    auto* camera = cameraNode->addComponent<Camera>();
    cameraNode->transform().localPosition = {6, 0};
    const Vec2 screen{500, 1000};
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(screen), 100);
    const Vec2 world = camera->screenToWorldPoint({320, 990}, screen);
    EXPECT_FLOAT_EQ(world.x, 6.7F);
    EXPECT_FLOAT_EQ(world.y, 4.9F);
    const Vec2 back = camera->worldToScreenPoint(world, screen);
    EXPECT_FLOAT_EQ(back.x, 320);
    EXPECT_FLOAT_EQ(back.y, 990);
    camera->setOrthographicSize(0);
    camera->setOrthographicSize(-3);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), Camera::kDefaultOrthographicSize);
    EXPECT_EQ(Camera::main(engine), camera);
    cameraNode->setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST_F(SceneRendererTest, ReportsWhetherAFrameChanged)
{
    Image* square = box(root, "Square", {0, 0}, {40, 40}, Color::kRed);
    EXPECT_TRUE(renderer.draw(false));
    EXPECT_FALSE(renderer.draw(false));
    square->node()->transform().localPosition = {1, 0};
    EXPECT_TRUE(renderer.draw(false));
    square->setColor(Color::kBlue);
    EXPECT_TRUE(renderer.draw(false));
    EXPECT_FALSE(renderer.draw(false));
    EXPECT_TRUE(renderer.draw(true));
}

} // namespace
} // namespace engine
