// One request in flight, as its caller sees it: progress, answer headers and the completion.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/QelmWebResponse.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <string>

namespace engine {

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    const HttpRequest& request() const { return m_request; }

    // Resolves once with the record; it never rejects, failures are in the record. A cancelled
    // transfer never settles.
    Promise<QelmWebResponse> completion() const { return m_completion; }
    bool isDone() const { return m_done; }
    bool isCancelled() const { return m_cancelled; }

    // Body bytes received of the final answer so far.
    int64_t bytesReceived() const { return m_bytesReceived; }
    // The final answer's "Content-Length", -1 when none (or no usable one) was announced.
    int64_t contentLength() const { return m_contentLength; }
    // Received share of the announced size, 0 to 1; 0 while the size is unknown, 1 once done.
    double progress() const;

    // Headers of the final answer (after redirects).
    const HttpHeaders& responseHeaders() const { return m_responseHeaders; }
    // The address that gave the final answer.
    const std::string& finalUrl() const { return m_finalUrl; }
    // Why the request failed, for logs; empty on success.
    const std::string& errorText() const { return m_errorText; }

    // Stops the request; the completion then never settles, so nothing runs for an owner that
    // has gone. Idempotent.
    void cancel() { m_cancelled = true; }

    // Called by the clients while they run the request.
    void beginAnswer(std::string url);
    void setResponseHeaders(HttpHeaders headers, int64_t contentLength);
    void addBytes(int64_t count);
    void reportProgress();
    void finish(QelmWebResponse response, std::string errorText);

private:
    HttpRequest m_request;
    Promise<QelmWebResponse> m_completion;
    bool m_done = false;
    bool m_cancelled = false;
    int64_t m_bytesReceived = 0;
    int64_t m_reportedBytes = -1;
    int64_t m_contentLength = -1;
    HttpHeaders m_responseHeaders;
    std::string m_finalUrl;
    std::string m_errorText;
};

} // namespace engine
