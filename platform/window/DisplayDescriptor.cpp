// Kept apart from the window's code: the system window header brings the display library's
// macros with it.
#include "platform/window/DisplayDescriptor.h"

#include <SDL2/SDL_syswm.h>

namespace engine::window {

int displayDescriptorOf(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    (void)window;
    return -1;
}

} // namespace engine::window
