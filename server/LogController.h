// The client error reports: a first-in, first-out queue posted to the back-end by one pump.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// The first instance survives scene loads, so reports filed at a table are still sent from the
// lobby; an instance a later scene brings removes itself. Reports go out one at a time: 0.3 s
// after an accepted one, 15 s after a failed one (a record is dropped after its third failed
// send), every 10 s while the queue is empty and every 30 s while nobody is logged in. The queue
// is not stored: reports still queued when the application ends are lost.
class LogController : public engine::Component {
public:
    static LogController* logCtr;

    static constexpr double kNextAfterAcceptedSeconds = 0.3;
    static constexpr double kRetryAfterFailureSeconds = 15;
    static constexpr double kIdleSeconds = 10;
    static constexpr double kLoggedOutSeconds = 30;
    // Failed sends after which a record is dropped.
    static constexpr int32_t kMaxFailedSends = 3;

    // Pending report records, oldest first.
    std::deque<engine::Json> logQueue;

    // Builds the record and queues it; a record that arrives in an empty queue is sent at once.
    void requestErrorLogToServer(const std::string& date, const std::string& playType, int32_t gameNumber,
        int32_t tableNumber, int64_t handNumber, int32_t errorCode, const std::string& description);

    // The record of one report, as it is queued.
    static engine::Json buildRecord(const std::string& date, const std::string& playType, int32_t gameNumber,
        int32_t tableNumber, int64_t handNumber, int32_t errorCode, const std::string& description);
    // The request that posts one record.
    static engine::HttpRequest buildRequest(const engine::Json& record);
    // The request body: "dateTime", "playerId", "clientVersion", "platform", "errorCode",
    // "playType", "uniqueId" and, when there is one, "description".
    static engine::Json buildBody(const engine::Json& record);
    // The game number, then ":T" and the table number, then ":H" and the hand number, each only
    // when the record has it.
    static std::string uniqueId(const engine::Json& record);
    // The text with the session's tokens, and the value of every JSON member whose key ends in
    // "password" or "token", replaced, so no report carries a secret.
    static std::string withoutSecrets(std::string text);

    // Whether a pump wait is pending, and whether a send is in flight.
    bool isPumpWaiting() const;
    bool isSending() const { return m_isSending; }

protected:
    void awake() override;

private:
    // One pump step: drops a record that failed too often, then waits or sends.
    void pump();
    // Replaces the waiting pump by one after the delay.
    void waitAndPump(double seconds);
    void send(const engine::Json& record);
    void onSent(engine::Json record, bool isAccepted);

    bool m_isDuplicate = false;
    bool m_isSending = false;
};
