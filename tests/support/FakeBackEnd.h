// The web back-end as the client's REST clients reach it, scripted: a fake HTTP client in the
// engine's slot that answers paths under the back-end address of the packaged demonstration
// configuration ("apiHost").
#pragma once

#include "platform/engine/Engine.h"
#include "platform/http/FakeHttpClient.h"

#include <string>
#include <string_view>

namespace testsupport {

class FakeBackEnd {
public:
    static constexpr const char* kApiHost = "http://127.0.0.1:18080";

    explicit FakeBackEnd(engine::Engine& engine)
        : m_http(engine.services(), &engine)
    {
    }

    // The address the REST clients request for a back-end path ("/frontend/balance").
    static std::string url(std::string_view path) { return std::string(kApiHost) + std::string(path); }

    void answer(const std::string& method, std::string_view path, engine::FakeHttpClient::Answer answer)
    {
        m_http->answer(method, url(path), std::move(answer));
    }

    // The requests made and the full scripting of the fake client.
    engine::FakeHttpClient& http() const { return *m_http; }

private:
    engine::ScopedService<engine::HttpClient, engine::FakeHttpClient> m_http;
};

} // namespace testsupport
