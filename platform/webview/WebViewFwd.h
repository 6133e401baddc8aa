// Forward declarations of the web view facility.
#pragma once

namespace engine {

struct WebViewMessage;
class WebView;
class FakeWebView;
class NativeWebView;
class SitePageView;
class NativePage;
class NativePageHost;
class ConnectorPage;
struct ConnectorPageSettings;
class ConnectorOutbox;
class GameSocket;
struct ScriptCall;
struct ScriptValue;
class ScriptLiteral;

} // namespace engine
