// The application's quit request.
#include "platform/engine/Application.h"

#include "platform/log/Log.h"

namespace engine {

namespace {

// Keeps the quit request and the focus state as process-wide flags behind static accessors.
bool s_quitRequested = false;
bool s_focused = true;

} // namespace

void Application::quit()
{
    // Repeated requests log only once, until clearQuitRequest() makes the next one count as new.
    if (!s_quitRequested) {
        log::info("application: quit requested");
    }
    s_quitRequested = true;
}

bool Application::isQuitRequested()
{
    return s_quitRequested;
}

void Application::clearQuitRequest()
{
    s_quitRequested = false;
}

bool Application::isFocused()
{
    return s_focused;
}

void Application::setFocused(bool focused)
{
    s_focused = focused;
}

} // namespace engine
