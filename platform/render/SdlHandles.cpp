// Start and end of the SDL libraries the renderer uses.
#include "platform/render/SdlHandles.h"

#include "platform/log/Log.h"

#include <SDL2/SDL_image.h>

#include <string>

namespace engine::render {

// A shared count of live holders makes the first constructor start SDL_ttf and SDL_image and the
// last destructor shut them down.
int SdlLibraries::s_holders = 0;
bool SdlLibraries::s_fonts = false;

SdlLibraries::SdlLibraries()
{
    if (s_holders++ > 0) {
        return;
    }
    s_fonts = TTF_Init() == 0;
    if (!s_fonts) {
        log::error(std::string("render: SDL_ttf does not start (") + TTF_GetError() + "); text is drawn as boxes");
    }
    // IMG_Init returns a mask of ready formats, so the PNG bit itself is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        log::error(std::string("render: SDL_image has no PNG support (") + IMG_GetError()
            + "); sprites are drawn as stand-ins");
    }
}

SdlLibraries::~SdlLibraries()
{
    if (--s_holders > 0) {
        return;
    }
    IMG_Quit();
    // TTF_Quit must pair with a TTF_Init that succeeded.
    if (s_fonts) {
        TTF_Quit();
        s_fonts = false;
    }
}

bool SdlLibraries::hasFonts()
{
    return s_fonts;
}

} // namespace engine::render
