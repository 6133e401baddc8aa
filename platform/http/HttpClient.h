// The HTTP client interface: start a request, follow it through its transfer handle.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpTransfer.h"
#include "platform/http/QelmWebResponse.h"
#include "platform/promise/Promise.h"

#include <cstddef>
#include <memory>

namespace engine {

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts the request; nothing completes before the next poll of the frame loop, so the caller
    // can attach its continuations first.
    virtual std::shared_ptr<HttpTransfer> start(HttpRequest request) = 0;

    // Requests started and not yet finished or cancelled.
    virtual std::size_t activeCount() const = 0;

    Promise<QelmWebResponse> send(HttpRequest request) { return start(std::move(request))->completion(); }
};

} // namespace engine
