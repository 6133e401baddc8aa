// The table scene with the back-end clients on a scripted HTTP client, and the account packets.
#pragma once

#include "platform/http/FakeHttpClient.h"
#include "server/RestConfiguration.h"
#include "server/restAccount.h"
#include "session/AccountApi.h"
#include "tests/session/TableSceneFixture.h"

#include <string>

namespace sessiontest {

class TableRestFixture : public TableSceneFixture {
protected:
    static constexpr const char* kApiHost = "http://127.0.0.1:18080";

    TableRestFixture()
        : http(&engine)
    {
        engine::HttpClient::setCurrent(&http);
        state->websiteConfig = Json::parse(std::string(R"({"apiHost": ")") + kApiHost + "\"}");
        state->internalToken = "internal-demo";
        engine::Node* services = engine.scenes().createRoot("Services");
        services->addComponent<RestConfiguration>();
        services->addComponent<restAccount>();
        account = services->addComponent<AccountApi>();
    }

    ~TableRestFixture() override
    {
        engine.scenes().destroyAll();
        engine::HttpClient::setCurrent(nullptr);
    }

    static std::string address(const std::string& path) { return std::string(kApiHost) + path; }

    engine::FakeHttpClient http;
    AccountApi* account = nullptr;
};

} // namespace sessiontest
