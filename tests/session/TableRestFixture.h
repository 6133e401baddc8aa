// The session's table scene with the back-end clients answering from a scripted back-end.
#pragma once

#include "platform/http/FakeHttpClient.h"
#include "session/AccountApi.h"
#include "tests/session/TableSceneFixture.h"
#include "tests/support/FakeBackEnd.h"

#include <string>

namespace sessiontest {

class TableRestFixture : public TableSceneFixture {
protected:
    TableRestFixture()
        : backEnd(engine)
        , http(backEnd.http())
        , account(AccountApi::accountApi)
    {
        // The same host is used by address(), so requests the clients build from this
        // configuration match the scripted addresses.
        state->websiteConfig = Json::parse(std::string(R"({"apiHost": ")") + testsupport::FakeBackEnd::kApiHost + "\"}");
        state->internalToken = "internal-demo";
    }

    static std::string address(const std::string& path) { return testsupport::FakeBackEnd::url(path); }

    // Has to stay declared before http, which refers to the client inside it; members are
    // initialised in the order of their declaration.
    testsupport::FakeBackEnd backEnd;
    engine::FakeHttpClient& http;
    AccountApi* account = nullptr;
};

} // namespace sessiontest
