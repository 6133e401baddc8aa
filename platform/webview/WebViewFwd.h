// Forward declarations of the web view facility.
#pragma once

namespace engine {

struct WebViewMessage;
class WebView;
class FakeWebView;
class NativeWebView;
class SitePageView;
class NativePage;
class ConnectorPage;
struct ConnectorPageSettings;
class ConnectorOutbox;
class GameConnection;
class GameSocket;
struct ScriptCall;
struct ScriptValue;
class ScriptLiteral;

} // namespace engine
