// The application's quit request.
#include "platform/engine/Application.h"

#include "platform/log/Log.h"

namespace engine {

namespace {

bool s_quitRequested = false;

} // namespace

void Application::quit()
{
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

} // namespace engine
