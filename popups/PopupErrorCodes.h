// The message box's error-code map and the text an error box shows for a failure code.
#pragma once

#include "platform/json/Json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PopupErrorCodes {
public:
    // Failure code text to common-message key, in the order the map is filled.
    static const std::vector<std::pair<std::string_view, std::string_view>>& entries();
    // The map as the message box keeps it.
    static engine::Json makeMap();
    // The body of an error box: the mapped text when the map holds the code (and the tables hold
    // its text), else the login text with the code for a login error, else the generic text
    // followed by the code in brackets.
    static std::string message(const engine::Json& errorCodeMap, const std::string& errorCode, bool isLoginError);
};
