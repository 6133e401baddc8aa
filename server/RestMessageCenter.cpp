// The message-centre calls of the web back-end.
#include "server/RestMessageCenter.h"

#include "core/inc_path.h"
#include "server/RestRequest.h"

#include <utility>

RestMessageCenter* RestMessageCenter::restMessageCenter = nullptr;

void RestMessageCenter::awake()
{
    keepInstanceIn(restMessageCenter);
}

engine::Promise<engine::Json> RestMessageCenter::fetchMessage(const std::string& lastMessageNumber)
{
    return RestRequest::standardCall("message fetch",
        [&](CallbackFetchMessgae callback) { _fetchMessage(lastMessageNumber, std::move(callback)); });
}

void RestMessageCenter::_fetchMessage(const std::string& lastMessageNumber, CallbackFetchMessgae callback)
{
    std::string path(inc_path::messageCenterService::fetchMessage);
    if (!lastMessageNumber.empty()) {
        path += "?last_message_number=" + RestRequest::queryValue(lastMessageNumber);
    }
    RestRequest::send(RestRequest::build("GET", path, RestRequest::Authorization::Internal), "message fetch",
        std::move(callback));
}

engine::Promise<engine::Json> RestMessageCenter::readMessage(const std::string& readNumbers)
{
    return RestRequest::standardCall("message read mark",
        [&](CallbackFetchMessgae callback) { _readMessage(readNumbers, std::move(callback)); });
}

void RestMessageCenter::_readMessage(const std::string& readNumbers, CallbackFetchMessgae callback)
{
    std::string path(inc_path::messageCenterService::readMessage);
    const std::string placeholder = "{READ_MSG_NUMBERS}";
    path.replace(path.find(placeholder), placeholder.size(), RestRequest::queryList(readNumbers));
    RestRequest::send(RestRequest::build("PUT", path, RestRequest::Authorization::Internal), "message read mark",
        std::move(callback));
}
