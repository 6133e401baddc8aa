// The shared client slot.
#include "platform/http/HttpClient.h"

namespace engine {

namespace {

HttpClient* g_currentClient = nullptr;

} // namespace

HttpClient* HttpClient::current()
{
    return g_currentClient;
}

void HttpClient::setCurrent(HttpClient* client)
{
    g_currentClient = client;
}

} // namespace engine
