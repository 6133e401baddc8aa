// The real HTTP client: libcurl's multi interface, polled from the frame loop's network stage.
#pragma once

#include "platform/http/HttpClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class CurlHttpClient : public HttpClient {
public:
    struct Options {
        // Applies to requests that give no time-out of their own, except downloads.
        double defaultTimeoutSeconds = 60.0;
        // A download without a time-out of its own fails after this long without a byte.
        double stallTimeoutSeconds = 60.0;
        // Extra trust anchors (PEM file) beside the system's; certificates are always checked.
        std::string caFile;
        std::string userAgent = "poker-client";
        // Answers held in memory larger than this fail, so a hostile server cannot exhaust memory.
        int64_t maxTextBytes = 32 * 1024 * 1024;
    };

    // Polls itself in the engine's network stage until destroyed. Destroying the client drops
    // the transfers still running; their completions never settle.
    explicit CurlHttpClient(Engine& engine);
    CurlHttpClient(Engine& engine, Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpTransfer> start(HttpRequest request) override;
    std::size_t activeCount() const override;

    // Moves every transfer on as far as its sockets allow, without waiting, and delivers the
    // completions. Called once per frame; callable by hand.
    void poll();

private:
    struct Active;
    struct Finished;

    bool beginHop(Active& active, std::string& error);
    void releaseHandle(Active& active);
    void takeDone(std::vector<Finished>& finished);
    void checkDeadlines(std::vector<Finished>& finished);
    void completeTransfer(Active& active, int curlCode, std::vector<Finished>& finished);
    Finished failWith(Active& active, int32_t status, std::string error);
    std::unique_ptr<Active> detach(Active* active);

    Engine& m_engine;
    Options m_options;
    void* m_multi = nullptr;
    uint64_t m_hookId = 0;
    uint64_t m_wakeId = 0;
    std::vector<std::unique_ptr<Active>> m_active;
};

} // namespace engine
