// A page that a native web view runs in place of script: it answers page-function calls and
// sends its messages by opening URLs through its host.
#pragma once

#include "platform/webview/ScriptCall.h"

#include <string>
#include <string_view>

namespace engine {

class NativePageHost {
public:
    virtual ~NativePageHost() = default;
    // Opens a URL from the page; URLs of the registered scheme become messages to the bridge.
    virtual void openUrl(const std::string& url) = 0;
};

class NativePage {
public:
    virtual ~NativePage() = default;

    // Called once when the page is loaded into a host, before any call.
    virtual void attach(NativePageHost& host) = 0;
    // Runs one call of a global page function and returns its result code.
    virtual std::string call(const ScriptCall& call) = 0;
    // Called from the frame loop's network stage before messages are delivered.
    virtual void poll() {}
    // True for functions whose arguments carry secrets, so that their calls are never logged.
    virtual bool isSensitive(std::string_view /*function*/) const { return false; }
};

} // namespace engine
