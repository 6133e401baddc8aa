// The application's own quit request: code asks to quit, the frame loop's owner ends the run.
#pragma once

namespace engine {

// A phone application ends when it asks to; here the runner's stop condition reads the request
// and the executable then runs its quitting steps. Only the main thread touches it.
class Application {
public:
    static void quit();
    static bool isQuitRequested();
    // For tests and a fresh run.
    static void clearQuitRequest();

    // Whether the application has the input focus; another application taking the screen (the
    // system installer, a browser) removes it. The desktop keeps it for the whole run.
    static bool isFocused();
    static void setFocused(bool focused);
};

} // namespace engine
