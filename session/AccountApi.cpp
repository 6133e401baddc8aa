// The account packets and re-reads of a table session.
#include "session/AccountApi.h"

#include "platform/log/Log.h"

AccountApi* AccountApi::accountApi = nullptr;

void AccountApi::awake()
{
    accountApi = this;
}

void AccountApi::onDestroy()
{
    if (accountApi == this) {
        accountApi = nullptr;
    }
}

void AccountApi::requestGetPreference()
{
    engine::log::debug("session: requestGetPreference is not built yet");
}
