// The descriptor a window's events arrive on, for a frame loop that sleeps until input comes.
#pragma once

#include <SDL2/SDL.h>

namespace engine::window {

// The descriptor of the window's display connection, or -1 where the video driver has none.
int displayDescriptorOf(SDL_Window* window);

} // namespace engine::window
