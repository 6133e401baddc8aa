// State of one request in flight.
#include "platform/http/HttpTransfer.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

// The final address is copied from m_request, as the parameter has already been moved from; this
// relies on m_request being declared before m_finalUrl.
HttpTransfer::HttpTransfer(HttpRequest request)
    : m_request(std::move(request))
    , m_finalUrl(m_request.url)
{
}

double HttpTransfer::progress() const
{
    if (m_done && m_errorText.empty()) {
        return 1.0;
    }
    // Covers both the unknown size, -1, and an announced size of 0, which would otherwise divide
    // by zero.
    if (m_contentLength <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(m_bytesReceived) / static_cast<double>(m_contentLength), 0.0, 1.0);
}

void HttpTransfer::beginAnswer(std::string url)
{
    m_finalUrl = std::move(url);
    // Each answer counts from zero, so the body bytes of an earlier hop don't add to those of the
    // next.
    m_bytesReceived = 0;
    m_contentLength = -1;
    m_responseHeaders.clear();
}

void HttpTransfer::setResponseHeaders(HttpHeaders headers, int64_t contentLength)
{
    m_responseHeaders = std::move(headers);
    m_contentLength = contentLength;
}

void HttpTransfer::addBytes(int64_t count)
{
    m_bytesReceived += count;
}

void HttpTransfer::reportProgress()
{
    // The reported count starts at -1, so even a transfer of 0 bytes is reported once; after that,
    // an unchanged count is skipped.
    if (!m_request.onProgress || m_bytesReceived == m_reportedBytes || m_cancelled) {
        return;
    }
    m_reportedBytes = m_bytesReceived;
    try {
        m_request.onProgress(m_bytesReceived, m_contentLength);
    } catch (const std::exception& exception) {
        log::error(std::string("http: progress handler failed: ") + exception.what());
    }
}

void HttpTransfer::finish(QelmWebResponse response, std::string errorText)
{
    if (m_done || m_cancelled) {
        return;
    }
    // Set before the handlers run, so a second finish from inside one returns at the check above.
    m_done = true;
    m_errorText = std::move(errorText);
    reportProgress();
    // A failing continuation must not reach the client's poll loop.
    try {
        m_completion.resolve(std::move(response));
    } catch (const std::exception& exception) {
        log::error(std::string("http: completion handler failed: ") + exception.what());
    }
}

} // namespace engine
