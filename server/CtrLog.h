// The table scene's front door to the client error reports.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Fills in the identity and play type of the table on a slot and queues the report with the
// error-report queue (`LogController`).
class CtrLog : public engine::Component {
public:
    static CtrLog* ctr;

    // Codes of the reports filed by table code.
    static constexpr int32_t kSetButtonsFailed = -1217;
    static constexpr int32_t kSelectionDequeuedLate = -1218;
    // The longest text `formatExceptionDetails` gives before its omission line.
    static constexpr std::size_t kExceptionTextLimit = 3000;
    static constexpr std::string_view kOmissionLine = "[...출력 생략됨: 로그 길이 제한 초과]";

    // Reports an error of the table on a slot; nothing for a negative slot or one without a table.
    void requestErrorLogToServer(int32_t channel, int32_t errorCode, const std::string& description);

    // "Jackpots", "Wendral", "SnG", "Scheduled", "Fleetor" or "Cash" for the table on a slot;
    // empty when the slot holds none.
    static std::string playType(int32_t channel);
    // The error's message, type and stack trace, then each inner error's, capped at 3000
    // characters.
    static std::string formatExceptionDetails(const std::exception& exception);

protected:
    void awake() override;
};
