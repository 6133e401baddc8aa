// The message box's error-code map.
#include "popups/PopupErrorCodes.h"

#include "core/LanguageText.h"

#include <optional>

// Translates failure codes into the text of an error box. entries() holds the fixed pairs,
// makeMap() copies them into a JSON object, and message() looks a code up in whichever map the
// caller passes, then falls back to a login text or a generic one. Codes are compared as text,
// since the list also holds names such as "downTime" and negative numbers.
const std::vector<std::pair<std::string_view, std::string_view>>& PopupErrorCodes::entries()
{
    static const std::vector<std::pair<std::string_view, std::string_view>> codes = {
        {"520", "WL-connection-interrupted"},
        {"503", "WL-connection-interrupted"},
        {"451", "WL-denied-login"},
        {"461", "WL-ip-blocked"},
        {"462", "WL-logging-mobile-new-device"},
        {"463", "WL-loggin-error-on-suspend"},
        {"464", "WL-login429-OTP-error"},
        {"465", "WL-logging-mobile-new-device"},
        {"423", "ML-account-suspended"},
        {"401", "WL-login-incorrect"},
        {"610", "WL-unregister-time-over"},
        {"609", "ML-registration-period-fail"},
        {"614", "WL-buyin-pwd-incorrect"},
        {"628", "WL-alone-table-per-stake-alert"},
        {"632", "WL-alone-table-alert"},
        {"637", "WL-alone-table-per-stake-alert"},
        {"703", "GC-notice-another"},
        {"713", "ML-seat-taken"},
        {"608", "WL-already-registered-tournament"},
        {"605", "WL-transaction-cannot-be-completed"},
        {"639", "WL-639-error"},
        {"640", "WL-640-error"},
        {"809", "ML-staking-markup-verified-account-error"},
        {"751", "WL-not-enough-error"},
        {"753", "WL-game-restricted-error"},
        {"-10012", "WL-login-incorrect"},
        {"-10018", "WL-downtime"},
        {"-10019", "WL-connection-interrupted"},
        {"-10020", "WL-fleetor-max-alert"},
        {"-10101", "WL-maxgc-alert"},
        {"-10102", "GC-session-finished"},
        {"downTime", "WL-downtime"},
        {"defaultError", "WL-interrupted"},
    };
    return codes;
}

engine::Json PopupErrorCodes::makeMap()
{
    engine::Json map = engine::Json::object();
    for (const auto& [code, key] : entries()) {
        map.set(code, engine::Json(key));
    }
    return map;
}

std::string PopupErrorCodes::message(const engine::Json& errorCodeMap, const std::string& errorCode, bool isLoginError)
{
    // The map is asked before the login flag, so "401" shows its own mapped text even for a login
    // error, provided the tables have that text.
    if (errorCodeMap.has(errorCode)) {
        // A mapped key whose text the tables lack falls through to the texts with the code.
        if (std::optional<std::string> mapped = LanguageText::findCommonMessage(errorCodeMap[errorCode].asString())) {
            return *mapped;
        }
    }
    if (isLoginError) {
        if (std::optional<std::string> login = LanguageText::findCommonMessage("WL-specific-generic-login-error-msg")) {
            std::string text = *login;
            // The search resumes behind the inserted code, so a code that itself contained "%1"
            // would not be replaced again and the loop always ends. With "999", "Error %1" becomes
            // "Error 999".
            for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + errorCode.size())) {
                text.replace(at, 2, errorCode);
            }
            return text;
        }
    }
    // If even the generic text is missing, the code remains visible: "999" gives "(999)".
    return LanguageText::findCommonMessage("WL-interrupted").value_or("") + "(" + errorCode + ")";
}
