// The connector page's reader of script calls: each line of the input is a script the bridge
// might evaluate; it is read as a call and evaluated by the page (which has no game-server
// address, so nothing leaves the process). String literals read back what quoting wrote.
#include "fuzz/FuzzInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/time/WallClock.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/ScriptCall.h"
#include "platform/webview/ScriptLiteral.h"

#include <memory>
#include <optional>
#include <string>

namespace {

void checkLiteralsRoundTrip(const engine::ScriptCall& call)
{
    for (const engine::ScriptValue& argument : call.arguments) {
        if (!argument.isString()) {
            continue;
        }
        const std::string quoted = engine::ScriptLiteral::quote(argument.text);
        std::size_t consumed = 0;
        const std::optional<std::string> read = engine::ScriptLiteral::unquote(quoted, consumed);
        if (!read || *read != argument.text || consumed != quoted.size()) {
            fuzz::fail("a quoted literal must read back as its text", quoted);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    engine::Engine engine(std::make_shared<engine::ManualWallClock>());
    engine::TestRunner runner(engine);
    engine::NativeWebView view(engine);
    view.registerPage(std::string(engine::ConnectorPage::kPagePath),
        [&engine]() { return std::make_unique<engine::ConnectorPage>(engine, engine::ConnectorPageSettings{}); });
    view.messageReceived.connect([&view](const engine::WebViewMessage&) { view.evaluateScript("window.pushPacket();"); });
    view.registerMessageScheme("mistvale");
    view.loadPage("local_www/webview.html");
    runner.frame();

    for (std::string_view line : fuzz::lines(fuzz::asText(data, size))) {
        std::optional<engine::ScriptCall> call = engine::ScriptCall::parse(line);
        if (call) {
            checkLiteralsRoundTrip(*call);
            // An address would make the page dial out.
            if (call->function == "setGsUrl") {
                continue;
            }
        }
        view.evaluateScript(std::string(line), [](const std::string&) {});
        runner.frame();
    }
    runner.frames(3);
    return 0;
}
