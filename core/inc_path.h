// The web back-end's paths, grouped by service, and the update manifest's path on the skin host.
#pragma once

#include <string_view>

// A constant holder without instances. Placeholders in braces ("{AGENTKEY}", "{TOKEN}", ...) are
// filled by the request that uses the path; a path ending in "=" takes its first query value.
class inc_path {
public:
    inc_path() = delete;

    static constexpr std::string_view updapp__mobile_skin = "/updapp/mobile-skin.json";

    struct accountService {
        static constexpr std::string_view loginForST = "/agent/{AGENTKEY}/account/login";
        static constexpr std::string_view postVerifyOTP = "/agent/{AGENTKEY}/account/verify-otp";
        static constexpr std::string_view authorize = "/agent/{AGENTKEY}/authorize";
        // Only ever the target of the authorisation's redirect.
        static constexpr std::string_view login = "/frontend/login?agent_number=";
        static constexpr std::string_view getProfile = "/frontend/profile";
        static constexpr std::string_view setProfile = "/frontend/profile";
        static constexpr std::string_view logout = "/frontend/logout";
        static constexpr std::string_view postwTermsAndConditions = "/frontend/terms-and-conditions/{TOKEN}/confirm";
        static constexpr std::string_view changePassword = "/frontend/credential/change";
        static constexpr std::string_view changeUserInfo = "/api/profile";
        static constexpr std::string_view checkToSignup = "/agent/{AGENTKEY}/signup";
        static constexpr std::string_view forgotPassword = "/frontend/credential/forgot";
        static constexpr std::string_view getLegacyToken = "/agent/{AGENTKEY}/legacy-token";
        static constexpr std::string_view getSignUpCode = "/agent/{AGENTKEY}/signup";
        static constexpr std::string_view signUpPut = "/stub/stub-signup.json?signupcode={SIGNUP-CODE}";
        static constexpr std::string_view checkReCapcha = "/frontend/recaptcha/check";
        // The request adds "/" and the agent number.
        static constexpr std::string_view getAgentAttributes = "/frontend/attributes";
        static constexpr std::string_view postRunningProcessData = "/frontend/running-executables";
        static constexpr std::string_view getRestrictedApps = "/frontend/restricted-app";
    };

    struct cashService {
        static constexpr std::string_view cashBalance = "/frontend/balance";
        static constexpr std::string_view transactionHistory = "/frontend/histories/transactions";
    };

    struct nonCashService {
        static constexpr std::string_view getBonusDeposit = "/frontend/bonuses/first-deposit";
        static constexpr std::string_view playMoney = "/frontend/balance/charge-play-money";
    };

    struct jackpotService {
        static constexpr std::string_view winnerHistory = "/frontend/histories/recent-winners";
    };

    struct systemSettingService {
        static constexpr std::string_view getSupportedLanguages = "/config/language-config.json";
    };

    struct configurationService {
        static constexpr std::string_view getPreferenceAll = "/frontend/preference";
        static constexpr std::string_view setPreference = "/frontend/preference";
        static constexpr std::string_view getStatusConfig = "/status-config/status-config.json";
        static constexpr std::string_view pushLoginInfo = "/config/login-config.json?date=";
        static constexpr std::string_view getPlayRestriction = "/frontend/play-restriction";
        static constexpr std::string_view putPlayRestriction = "/frontend/play-restriction";
        static constexpr std::string_view deletePlayRestrictionAccount = "/frontend/play-restriction/account";
        static constexpr std::string_view banner = "/config/banner-config.json";
        static constexpr std::string_view gameMenu = "/lang/{LANGUAGECODE}/game-menu.json";
        static constexpr std::string_view postConfirm = "/frontend/individual-messaging/{TOKEN}/confirm";
    };

    struct handhistoryService {
        static constexpr std::string_view handList
            = "/frontend/histories/entries?from={FROMDATE}&to={ENDDATE}&play_types={PLAYTYPE}";
        static constexpr std::string_view handSave
            = "/frontend/histories/hands?save_as={SAVE_AS}&hand_numbers={HAND_NUMBERS}";
        static constexpr std::string_view handSaveByDate = "/frontend/histories/hands?save_as={SAVE_AS}&from={FROMDATE}"
                                                           "&to={ENDDATE}&play_types={PLAYTYPE}&attributes={ATTRIBUTES}";
        static constexpr std::string_view overviewWithHandNumber
            = "/frontend/histories/hands/overview?hand_numbers={HAND_NUMBERS}";
        static constexpr std::string_view detailsWithHandNumber
            = "/frontend/histories/hands/details?hand_numbers={HAND_NUMBERS}";
    };

    struct messageCenterService {
        static constexpr std::string_view fetchMessage = "/frontend/client-message";
        static constexpr std::string_view readMessage = "/frontend/client-message?read_numbers={READ_MSG_NUMBERS}";
    };

    struct common {
        static constexpr std::string_view postClientReport = "/frontend/client-report";
        static constexpr std::string_view block = "/api/block.php";
        static constexpr std::string_view monit = "/api/monit.json";
        static constexpr std::string_view systemWide = "/api/systemwide.json";
        static constexpr std::string_view recapchaResult = "/api/recapchaResult.php";
    };

    struct bcris {
        static constexpr std::string_view createAuthTicket = "/api/createAuthTicket.php";
    };
};
