// Forward declarations of the HTTP facility.
#pragma once

namespace engine {

struct HttpHeader;
struct HttpRequest;
struct QelmWebResponse;
class HttpTransfer;
class HttpClient;
class CurlHttpClient;
class FakeHttpClient;

} // namespace engine
