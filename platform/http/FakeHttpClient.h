// A scripted HTTP client for unit tests: answers by method and address, records every request,
// and completes on the next poll (or after an answer's delay in engine time).
#pragma once

#include "platform/http/HttpClient.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class FakeHttpClient : public HttpClient {
public:
    struct Answer {
        int32_t status = 200;
        std::string body;
        HttpHeaders headers;
        // No HTTP answer at all: the record says no success and status 0.
        bool connectionError = false;
        // Never answers; the request ends only by its time-out or a cancel.
        bool silent = false;
        // Seconds of engine time before the answer is delivered.
        double delaySeconds = 0;

        static Answer ok(std::string body) { return withStatus(200, std::move(body)); }
        static Answer withStatus(int32_t status, std::string body = {})
        {
            Answer answer;
            answer.status = status;
            answer.body = std::move(body);
            return answer;
        }
        static Answer unreachable()
        {
            Answer answer;
            answer.connectionError = true;
            return answer;
        }
        static Answer never()
        {
            Answer answer;
            answer.silent = true;
            return answer;
        }
    };

    // With an engine the fake polls itself in the network stage and measures delays and time-outs
    // in engine time; without one, tests call poll() and delays count as already passed.
    explicit FakeHttpClient(Engine* engine = nullptr);
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    // Queues an answer for a method and address. An address without "?" matches any query of that
    // address. Queued answers are used in order; the last one repeats.
    void answer(std::string method, std::string url, Answer answer);
    // The answer for requests that match nothing; by default a connection error, logged.
    void answerUnmatched(Answer answer) { m_unmatched = std::move(answer); }
    void clearAnswers();

    std::shared_ptr<HttpTransfer> start(HttpRequest request) override;
    std::size_t activeCount() const override;

    // Every request started, in order, as the caller built it (redirect hops are listed too).
    const std::vector<HttpRequest>& requests() const { return m_requests; }
    const HttpRequest* lastRequest() const { return m_requests.empty() ? nullptr : &m_requests.back(); }
    void clearRequests() { m_requests.clear(); }

    // Delivers every answer that is due.
    void poll();

private:
    struct Pending {
        std::shared_ptr<HttpTransfer> transfer;
        std::string method;
        std::string url;
        HttpHeaders headers;
        std::string body;
        int redirects = 0;
        Answer answer;
        int64_t dueMicros = 0;
        int64_t deadlineMicros = 0;
    };

    Answer pickAnswer(const std::string& method, const std::string& url);
    void schedule(Pending pending);
    bool deliver(Pending& pending);
    int64_t nowMicros() const;

    Engine* m_engine;
    uint64_t m_hookId = 0;
    uint64_t m_wakeId = 0;
    std::map<std::pair<std::string, std::string>, std::deque<Answer>> m_answers;
    Answer m_unmatched = Answer::unreachable();
    std::vector<HttpRequest> m_requests;
    std::vector<Pending> m_pending;
};

} // namespace engine
