// A page that a native web view runs in place of script: it answers page-function calls and
// hands the view its messages when the view asks for them.
#pragma once

#include "platform/webview/ScriptCall.h"
#include "platform/webview/WebView.h"

#include <string>
#include <string_view>

namespace engine {

class WakePlan;

class NativePage {
public:
    virtual ~NativePage() = default;

    // Runs one call of a global page function and returns its result code.
    virtual std::string call(const ScriptCall& call) = 0;
    // Called from the frame loop's network stage before messages are delivered; true when
    // something moved (a frame came or left, a connection opened or closed).
    virtual bool poll() { return false; }
    // When the page needs its next poll: its deadlines, its connection, a message it has ready.
    virtual void planWake(WakePlan& /*plan*/) const {}
    // True for functions whose arguments carry secrets, so that their calls are never logged.
    virtual bool isSensitive(std::string_view /*function*/) const { return false; }

    // The scheme of the page's messages: each is what opening "scheme://path?arguments" from a
    // script page gives, and reaches the bridge only when the scheme is registered.
    virtual std::string_view messageScheme() const = 0;
    // Writes the page's next message into `message`, whose storage the view keeps from message
    // to message, with path and arguments as they are (nothing is percent-encoded only to be
    // decoded again); false when none is ready.
    virtual bool takeMessage(WebViewMessage& message) = 0;
};

} // namespace engine
