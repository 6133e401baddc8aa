// The SDL window and its events.
#include "platform/window/DesktopWindow.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/window/DisplayDescriptor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine::window {

namespace {

// Opens an SDL window with its renderer and ties it to the engine: a hook in the input stage
// drains SDL's queue, and a wake source ends the frame loop's sleep when more events wait. Each
// event goes through handle, which passes mouse events to PointerInput, text and mapped keys to
// KeyInput, and turns resizes and exposures into a pending redraw. drawFrame presents only when
// the scene reports a drawn frame. The hook and the wake source capture the window, so the
// destructor unregisters them before tearing anything down.
std::optional<EditKey> editKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return EditKey::Escape;
    case SDLK_UP:
        return EditKey::Up;
    case SDLK_DOWN:
        return EditKey::Down;
    case SDLK_PAGEUP:
        return EditKey::PageUp;
    case SDLK_PAGEDOWN:
        return EditKey::PageDown;
    case SDLK_F1:
        return EditKey::F1;
    case SDLK_F2:
        return EditKey::F2;
    case SDLK_F3:
        return EditKey::F3;
    case SDLK_F4:
        return EditKey::F4;
    default:
        return std::nullopt;
    }
}

SDL_FPoint pointOf(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

// An empty name counts as invisible too: open passes one when SDL reports no current driver.
bool DesktopWindow::isInvisibleVideoDriver(std::string_view driver)
{
    return driver.empty() || driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(Engine& engine, const WindowSettings& settings)
{
    // Checked before SDL is touched, so this return has nothing to undo.
    if (settings.width <= 0 || settings.height <= 0) {
        log::error("window: a size of " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + " refused");
        return nullptr;
    }
    const auto opening = std::chrono::steady_clock::now();
    if (settings.softwareRendering) {
        // Keeps SDL from reaching for OpenGL to show a software-drawn window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // An input method (for Chinese, say) shows the text being composed and its candidates in its
    // own window beside the focused field; the field takes the text once it is chosen.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // SDL counts subsystem starts, so a successful one needs a matching SDL_QuitSubSystem: the
    // failure paths below call it themselves, and once the window exists its destructor does.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::info(std::string("window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL falls back to drivers that show nothing where no display answers; a window there
    // would never be seen nor closed, so they count as no display.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (isInvisibleVideoDriver(driver)) {
        log::info("window: no display (only the " + driver + " video driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    render::WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        settings.width, settings.height, SDL_WINDOW_RESIZABLE));
    render::RendererPtr renderer;
    if (window) {
        const Uint32 flags = settings.softwareRendering ? SDL_RENDERER_SOFTWARE : 0;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
        // A default renderer that cannot be created falls back to software; when software was
        // asked for in the first place, the same call is not repeated.
        if (!renderer && !settings.softwareRendering) {
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        }
    }
    if (!renderer) {
        log::error(std::string("window: cannot open a window: ") + SDL_GetError());
        // Released by hand, renderer before window, because the local handles would otherwise be
        // destroyed at the return, after video has been shut down.
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // The time the display connection, the window and its renderer took, for the start-up figures.
    char took[32];
    std::snprintf(took, sizeof took, "%.1f ms",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
    log::info(std::string("window: ") + std::to_string(settings.width) + "x" + std::to_string(settings.height) + " on "
        + SDL_GetCurrentVideoDriver() + " with the " + info.name + " renderer, opened in " + took);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(engine, std::move(window), std::move(renderer)));
}

DesktopWindow::DesktopWindow(Engine& engine, render::WindowPtr window, render::RendererPtr renderer)
    : m_engine(engine)
    , m_window(std::move(window))
    , m_renderer(std::move(renderer))
    , m_keys(engine)
{
    // PointerInput keeps a reference to the scene renderer, so the scene has to be made first.
    m_scene = std::make_unique<render::SceneRenderer>(engine, *this);
    m_pointer = std::make_unique<PointerInput>(engine, *m_scene);
    m_inputHook = engine.addStageHook(FrameStage::Input, [this](double) { pumpEvents(); });
    m_displayDescriptor = displayDescriptorOf(m_window.get());
    // Input wakes the frame loop: events already read from the display go at once, and a sleep
    // ends when the display connection has more. Without a descriptor to watch, the window
    // looks for events at the frame rate.
    m_wakeId = engine.addWakeSource([this](WakePlan& plan) {
        // Moves waiting events from the display into SDL's queue without removing any, so the
        // check below sees them and the input stage still gets them.
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
            plan.now();
        } else if (m_displayDescriptor >= 0) {
            plan.watch(m_displayDescriptor);
        } else {
            plan.nextFrame();
        }
    });
    SDL_StartTextInput();
    screenResized();
}

// The hook and the wake source go first, since both call into this object. The rest follows in
// order of dependence: the pointer refers to the scene, the scene to this window as its target,
// and the renderer belongs to the SDL window. Resetting them here, not leaving it to member
// destruction, keeps them ahead of SDL_QuitSubSystem.
DesktopWindow::~DesktopWindow()
{
    m_engine.removeStageHook(m_inputHook);
    m_engine.removeWakeSource(m_wakeId);
    SDL_StopTextInput();
    m_pointer.reset();
    m_scene.reset();
    m_renderer.reset();
    m_window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in the renderer's output pixels, which on a high-density display can differ from the
// window's own units.
SDL_Point DesktopWindow::size() const
{
    SDL_Point extent{0, 0};
    SDL_GetRendererOutputSize(m_renderer.get(), &extent.x, &extent.y);
    return extent;
}

void DesktopWindow::present()
{
    SDL_RenderPresent(m_renderer.get());
}

void DesktopWindow::drawFrame(bool force)
{
    // The redraw flag is cleared only once draw reports a frame, so a request made by a resize or
    // an exposure lasts until it is met.
    if (m_scene->draw(force || m_needsRedraw)) {
        m_needsRedraw = false;
        present();
        placeTextInput();
    }
}

void DesktopWindow::placeTextInput()
{
    const EventSystem* events = m_engine.services().findEvents();
    const InputField* field = events != nullptr ? events->focusedInputField() : nullptr;
    const std::optional<render::Affine> toTarget = field != nullptr ? m_scene->nodeToTarget(field->node()) : std::nullopt;
    if (!toTarget) {
        // Forgetting the last area means a field focused later is reported again, even at the same
        // spot.
        m_textInputArea.reset();
        return;
    }
    const RectTransform& rect = field->node()->transform();
    // Two opposite corners in node space, measured from the pivot with y up: a 320x68 field with a
    // centred pivot gives (-160, 34) and (160, -34). The min and abs below make a proper rectangle
    // whichever way the transform turns the axes.
    const Vec2 corner = toTarget->apply({-rect.pivot.x * rect.size.x, (1 - rect.pivot.y) * rect.size.y});
    const Vec2 opposite = toTarget->apply({(1 - rect.pivot.x) * rect.size.x, -rect.pivot.y * rect.size.y});
    SDL_Rect area{static_cast<int>(std::min(corner.x, opposite.x)), static_cast<int>(std::min(corner.y, opposite.y)),
        static_cast<int>(std::abs(opposite.x - corner.x)), static_cast<int>(std::abs(opposite.y - corner.y))};
    if (!m_textInputArea || !SDL_RectEquals(&area, &*m_textInputArea)) {
        SDL_SetTextInputRect(&area);
        m_textInputArea = area;
    }
}

void DesktopWindow::screenResized()
{
    const SDL_Point extent = size();
    m_engine.services().device().setScreenSize({extent.x, extent.y});
    m_engine.services().device().setSafeArea({0, 0, static_cast<float>(extent.x), static_cast<float>(extent.y)});
    m_needsRedraw = true;
}

void DesktopWindow::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

void DesktopWindow::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // Only sets a flag, which isCloseRequested reports; the window stays open until it is
        // destroyed.
        m_closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            screenResized();
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // What was on screen may be lost although the scene has not changed, so the next draw
            // has to be forced.
            m_needsRedraw = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_pointer->press(pointOf(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        m_pointer->move(pointOf(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_pointer->release(pointOf(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        // Flipped means the system reverses the wheel (natural scrolling); negating undoes that,
        // so positive steps keep one meaning. preciseY keeps the fractions of a step that smooth
        // wheels and touchpads send.
        const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        m_pointer->wheel(pointOf(x, y), steps);
        break;
    }
    case SDL_TEXTINPUT:
        m_keys.text(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Key repeats arrive here as well, so a held Backspace keeps deleting. Keys without an
        // EditKey are dropped; the characters they type come through SDL_TEXTINPUT.
        if (const auto key = editKeyOf(event.key.keysym.sym)) {
            m_keys.key(*key);
        }
        break;
    default:
        break;
    }
}

} // namespace engine::window
